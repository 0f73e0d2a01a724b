#include "ui/label_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/caption_painter.h"
#include "ui/design_fonts.h"
#include "ui/main_window_layout.h"

namespace pebron::ui {

LabelWidget::LabelWidget(const LabelDesign& design, QWidget* parent)
    : QWidget(parent), design_(design), caption_(design.caption), textColour_(design.text) {
  setObjectName(design.name);
  setGeometry(design.rect);
  setFont(DesignFont(design.font));
  setFocusPolicy(Qt::NoFocus);
  // Not marked opaque, though a label with a background covers its rectangle: the window
  // below then paints its whole area at once. With the window's hundred-odd labels cut out of
  // it, its area would be a region of thousands of pieces, which Qt turns into a large table of
  // spans to fill the window's background; painting the background under a label is cheaper.
}

void LabelWidget::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
}

void LabelWidget::SetTextColour(const Colour& colour) {
  if (colour == textColour_) return;
  textColour_ = colour;
  update();
}

void LabelWidget::SetScale(const DesignScale& scale) {
  scale_ = scale;
  setGeometry(scale.Rect(design_.rect));
  update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (design_.background.kind != Colour::Kind::Transparent)
    painter.fillRect(rect(), ResolveColour(design_.background, palette()));
  // The border and the caption are drawn in the label's design coordinates.
  painter.setTransform(scale_.Painting(pos()).translate(design_.rect.x(), design_.rect.y()));
  const QRect designed(QPoint(0, 0), design_.rect.size());
  QRectF box = designed;
  if (design_.border) {
    painter.setPen(QPen(ResolveColour(WindowText, palette()), 1));
    painter.drawRect(designed.adjusted(0, 0, -1, -1));
    box.adjust(1, 1, -1, -1);
  }
  painter.setPen(TextColour());
  painter.setRenderHint(QPainter::TextAntialiasing);
  DrawCaption(painter, box, font(), DesignBaseline(design_.font), design_.align, caption_);
}

// The second press of a double click arrives as a double click, which QWidget hands on here as
// a press: every click of a quick player counts.
void LabelWidget::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
}

}  // namespace pebron::ui
