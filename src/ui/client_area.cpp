#include "ui/client_area.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/form1_layout.h"

namespace pebron::ui {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ClientArea"));
  setFixedSize(ClientWidth, ClientHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), QColor::fromRgb(WindowBackground));
  const QColor border = palette().color(QPalette::WindowText);
  // From the bottom up; a border is centred on the rectangle's outline, like the grid lines.
  const auto& shapes = Form1Shapes();
  for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {
    const QRect r = shape->rect;
    const int w = shape->borderWidth;
    painter.fillRect(r, QColor::fromRgb(shape->fill));
    painter.fillRect(QRect(r.x() - w / 2, r.y() - w / 2, w, r.height() + w), border);
    painter.fillRect(QRect(r.x() + r.width() - w / 2, r.y() - w / 2, w, r.height() + w), border);
    painter.fillRect(QRect(r.x() - w / 2, r.y() - w / 2, r.width() + w, w), border);
    painter.fillRect(QRect(r.x() - w / 2, r.y() + r.height() - w / 2, r.width() + w, w), border);
  }
}

}  // namespace pebron::ui
