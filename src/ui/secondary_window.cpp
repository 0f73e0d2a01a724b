#include "ui/secondary_window.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

#include "ui/secondary_layouts.h"
#include "ui/shape_painter.h"

namespace pebron::ui {

SecondaryWindow::SecondaryWindow(const WindowDesign& design, QWidget* parent)
    : QDialog(parent), background_(QColor::fromRgb(design.background)) {
  setObjectName(QString::fromUtf8(design.name));
  setWindowTitle(QString::fromUtf8(design.caption));
  // A close box only: neither the minimise and maximise buttons nor the dialog's help button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(design.client);
  setModal(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SecondaryWindow::AddShape(const ShapeDesign& shape) {
  shapes_.push_back(&shape);
}

void SecondaryWindow::AddPicture(const PictureDesign& design) {
  auto* picture = new QLabel(this);
  picture->setObjectName(QString::fromUtf8(design.name));
  picture->setGeometry(design.rect);
  picture->setPixmap(QPixmap(QString::fromUtf8(design.resource)));
}

void SecondaryWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), background_);
  const QColor border = palette().color(QPalette::WindowText);
  for (const ShapeDesign* shape : shapes_) PaintShape(painter, *shape, border);
}

}  // namespace pebron::ui
