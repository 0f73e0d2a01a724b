/*
 * Paints the window's ground and its panel shapes, and keeps the scale that the labels and the
 * board share. Each resize fits the design's client size into the new size and passes that scale
 * to every label and board child, so they can place themselves. Painting then fills the dirty
 * rectangle with the background and draws the shapes in design coordinates through the same scale.
 */
#include "ui/client_area.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/board_widget.h"
#include "ui/label_widget.h"
#include "ui/main_window_layout.h"
#include "ui/shape_painter.h"

namespace pebron::ui {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ClientArea"));
  setMinimumSize(MainWindowDesign.client / 2);
  resize(MainWindowDesign.client);
  // The opaque flag is right because paintEvent fills every pixel of the rectangle it is given
  // before it draws anything else.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize ClientArea::sizeHint() const { return MainWindowDesign.client; }

void ClientArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  scale_ = DesignScale::Fitting(MainWindowDesign.client, size());
  // Only the direct children that are labels or the board get the new scale.
  for (QObject* child : children()) {
    if (auto* label = qobject_cast<LabelWidget*>(child)) label->SetScale(scale_);
    if (auto* board = qobject_cast<BoardWidget*>(child)) board->SetScale(scale_);
  }
  update();
}

void ClientArea::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), QColor::fromRgb(MainWindowDesign.background));
  painter.setTransform(scale_.Painting(QPoint(0, 0)));
  const QColor border = palette().color(QPalette::WindowText);
  // From the bottom up.
  const auto& shapes = MainWindowShapes();
  for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) PaintShape(painter, *shape, border);
}

}  // namespace pebron::ui
