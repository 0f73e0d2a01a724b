/*
 * Fits a design into an area and maps design rectangles and coordinates onto the area's pixels.
 */
#include "ui/design_scale.h"

#include <QtMath>
#include <algorithm>

namespace pebron::ui {

double FittingFactor(QSize design, QSize room) {
  return std::min(static_cast<double>(room.width()) / design.width(),
                  static_cast<double>(room.height()) / design.height());
}

QSize ScaledSize(QSize design, double factor) {
  return {qRound(design.width() * factor), qRound(design.height() * factor)};
}

DesignScale DesignScale::Fitting(QSize design, QSize area) {
  DesignScale scale;
  scale.factor = FittingFactor(design, area);
  const QSize drawn = ScaledSize(design, scale.factor);
  // For example, a 640 × 480 design in a 1000 × 600 area gets the factor min(1.5625, 1.25) = 1.25
  // and is drawn at 800 × 600, so its origin is (100, 0).
  scale.origin = QPoint((area.width() - drawn.width()) / 2, (area.height() - drawn.height()) / 2);
  return scale;
}

QRect DesignScale::Rect(const QRect& design) const {
  const int left = origin.x() + qRound(design.x() * factor);
  const int top = origin.y() + qRound(design.y() * factor);
  // Rounding the right edge from the design's right edge, not from the width, makes neighbours
  // meet: at 1.5, a rectangle at x 10 of width 5 ends at qRound(22.5) = 23, exactly where its
  // neighbour at x 15 begins.
  const int right = origin.x() + qRound((design.x() + design.width()) * factor);
  const int bottom = origin.y() + qRound((design.y() + design.height()) * factor);
  return {left, top, right - left, bottom - top};
}

QTransform DesignScale::Painting(QPoint position) const {
  // Taking away the control's position moves the design's origin into the control's own pixels.
  return {factor, 0, 0, factor, static_cast<double>(origin.x() - position.x()),
          static_cast<double>(origin.y() - position.y())};
}

}  // namespace pebron::ui
