// A window's design drawn at one factor of its size: the factor, and where the design's top-left
// corner lies in the area that shows it. Every control keeps its design rectangle and paints in
// the design's own coordinates through the scale; only its place on the screen is scaled. At the
// factor 1 with the design filling its area, every pixel lies where the design puts it.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QTransform>

namespace pebron::ui {

struct DesignScale {
  double factor = 1.0;
  QPoint origin;  // the design's (0, 0), in pixels of the area

  // The largest scale at which `design` fits `area`, centred in it; any spare width or height is
  // shared out on both sides.
  static DesignScale Fitting(QSize design, QSize area);

  bool AtDesignSize() const { return factor == 1.0; }

  // The pixels of the area that show a rectangle of the design. Each edge is rounded on its
  // own, so that controls that touch in the design touch on the screen.
  QRect Rect(const QRect& design) const;
  // The design's coordinates of a pixel of the area.
  QPointF ToDesign(QPointF pixel) const { return (pixel - QPointF(origin)) / factor; }
  // The painter's transform for a control placed at `position` in the area: from the design's
  // coordinates to the control's own pixels.
  QTransform Painting(QPoint position) const;
};

// The largest factor at which `design` fits in `room`.
double FittingFactor(QSize design, QSize room);

// `design` scaled by `factor`, each side rounded.
QSize ScaledSize(QSize design, double factor);

}  // namespace pebron::ui
