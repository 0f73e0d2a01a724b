/*
 * Fills the rectangle, then paints four border bands w wide, each starting w/2 before the edge it
 * lies on.
 */
#include "ui/shape_painter.h"

namespace pebron::ui {

void PaintShape(QPainter& painter, const ShapeDesign& shape, const QColor& border) {
  const QRect r = shape.rect;
  const int w = shape.borderWidth;
  painter.fillRect(r, QColor::fromRgb(shape.fill));
  // With w = 2 and x = 16, the left band covers columns 15 and 16.
  painter.fillRect(QRect(r.x() - w / 2, r.y() - w / 2, w, r.height() + w), border);
  painter.fillRect(QRect(r.x() + r.width() - w / 2, r.y() - w / 2, w, r.height() + w), border);
  painter.fillRect(QRect(r.x() - w / 2, r.y() - w / 2, r.width() + w, w), border);
  painter.fillRect(QRect(r.x() - w / 2, r.y() + r.height() - w / 2, r.width() + w, w), border);
}

}  // namespace pebron::ui
