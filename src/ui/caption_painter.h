// Draws the caption of a label the way the design lays it out: on one line, left-aligned or
// centred, with its baseline where the design face put it, and scaled down to fit, never cut,
// when a substitute face makes it wider than its label.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

#include "ui/design_fonts.h"
#include "ui/form1_layout.h"

namespace pebron::ui {

// The share of the caption's natural size at which it is drawn: 1 when it fits `width`.
double CaptionScale(const QFont& font, const QString& caption, double width);

// Draws `caption` in `box` with the painter's pen. `box` is the room inside the label's border.
// A caption is shaped (its letters looked up in the faces that draw them, and placed) once per
// font: labels repaint their captions often, and measuring and then drawing a caption would
// otherwise shape it twice each time.
void DrawCaption(QPainter& painter, const QRectF& box, const FontSpec& design, Align align, const QString& caption);

}  // namespace pebron::ui
