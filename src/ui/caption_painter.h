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

// Draws `caption` in `font` with the painter's pen, its baseline `baseline` below the top of
// `box` (DesignBaseline of the font's design). `box` is the room inside the label's border.
void DrawCaption(QPainter& painter, const QRectF& box, const QFont& font, double baseline, Align align,
                 const QString& caption);

}  // namespace pebron::ui
