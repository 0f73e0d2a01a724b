// Draws the caption of a label the way the design lays it out: on one line, left-aligned or
// centred, with its baseline where the design face put it, and scaled down to fit, never cut,
// when a substitute face makes it wider than its label.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "ui/control_look.h"

namespace pebron::ui {

// The share of the caption's natural size at which it is drawn: 1 when it fits `width`.
double CaptionScale(const QFont& font, const QString& caption, double width);

// Draws `caption` in `font` with the painter's pen, its baseline `baseline` below the top of
// `box` (DesignBaseline of the font's design). `box` is the room inside the label's border.
// A caption is shaped (its letters looked up in the faces that draw them, and placed) once per
// font: labels repaint their captions often, and measuring and then drawing a caption would
// otherwise shape it twice each time.
void DrawCaption(QPainter& painter, const QRectF& box, const QFont& font, double baseline, Align align,
                 const QString& caption);

}  // namespace pebron::ui
