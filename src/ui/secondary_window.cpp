/*
 * Gives every secondary window its shared frame. The constructor fixes the flags, the size and the
 * scale once, and controls added later are placed at that scale. Shapes are only referenced, not
 * copied. paintEvent fills the background and then paints the shapes in design coordinates under
 * the painter's scaling transform.
 */
#include "ui/secondary_window.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

#include "ui/label_widget.h"
#include "ui/secondary_layouts.h"
#include "ui/shape_painter.h"
#include "ui/window_fit.h"

namespace pebron::ui {

SecondaryWindow::SecondaryWindow(const WindowDesign& design, QWidget* parent)
    : QDialog(parent), background_(QColor::fromRgb(design.background)) {
  setObjectName(QString::fromUtf8(design.name));
  setWindowTitle(QString::fromUtf8(design.caption));
  // A close box only: neither the minimise and maximise buttons nor the dialog's help button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Every later placement and every scaled font reads this factor, so it is set here before any
  // control can be added.
  scale_.factor = FittingFactor(design.client, parent);
  setFixedSize(ScaledSize(design.client, scale_.factor));
  setModal(true);
  // paintEvent fills every exposed rectangle itself, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SecondaryWindow::AddShape(const ShapeDesign& shape) {
  shapes_.push_back(&shape);
}

void SecondaryWindow::AddPicture(const PictureDesign& design) {
  auto* picture = new QLabel(this);
  picture->setObjectName(QString::fromUtf8(design.name));
  const QRect rect = scale_.Rect(design.rect);
  picture->setGeometry(rect);
  const QPixmap pixmap(QString::fromUtf8(design.resource));
  // At design size the picture is shown as loaded. Otherwise it is shrunk into the scaled box and
  // keeps its aspect ratio.
  picture->setPixmap(scale_.AtDesignSize() ? pixmap
                                           : pixmap.scaled(rect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

LabelWidget* SecondaryWindow::AddLabel(const LabelDesign& design) {
  auto* label = new LabelWidget(design, this);
  if (!scale_.AtDesignSize()) label->SetScale(scale_);
  return label;
}

void SecondaryWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), background_);
  const QColor border = palette().color(QPalette::WindowText);
  painter.setTransform(scale_.Painting(QPoint(0, 0)));
  for (const ShapeDesign* shape : shapes_) PaintShape(painter, *shape, border);
}

}  // namespace pebron::ui
