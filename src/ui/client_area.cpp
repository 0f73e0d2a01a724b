#include "ui/client_area.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/main_window_layout.h"
#include "ui/shape_painter.h"

namespace pebron::ui {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ClientArea"));
  setFixedSize(MainWindowDesign.client);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), QColor::fromRgb(MainWindowDesign.background));
  const QColor border = palette().color(QPalette::WindowText);
  // From the bottom up.
  const auto& shapes = MainWindowShapes();
  for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) PaintShape(painter, *shape, border);
}

}  // namespace pebron::ui
