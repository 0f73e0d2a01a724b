// Paints a rectangle of a window's design: its solid fill and its border, the border centred on
// the rectangle's outline as the board's grid lines are, so that a 2-pixel border reaches one
// pixel outside the rectangle and one inside.
#pragma once

#include <QColor>
#include <QPainter>

#include "ui/main_window_layout.h"

namespace pebron::ui {

void PaintShape(QPainter& painter, const ShapeDesign& shape, const QColor& border);

}  // namespace pebron::ui
