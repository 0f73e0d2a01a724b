#include "ui/frame_box.h"

#include <QFontMetricsF>
#include <QPainter>

#include "ui/caption_painter.h"

namespace pebron::ui {

namespace {

// The caption starts this far right of the frame's left edge, with a little of the ground
// cleared on either side of it.
constexpr int CaptionLeft = 8;
constexpr int CaptionPadding = 2;

}  // namespace

FrameBox::FrameBox(const QString& caption, const FontSpec& font, QWidget* parent)
    : QGroupBox(caption, parent), font_(font) {
  setFont(DesignFont(font));
}

void FrameBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The font may be scaled from its design size, with the window.
  const int size = font().pixelSize();
  const int lineY = size / 2;
  const double baseline = DesignBaseline(font_) * (static_cast<double>(size) / PointsToPixels(font_.points));
  // The etched line: a shadow, and a highlight one pixel below and right of it.
  const QRect outline(0, lineY, width() - 1, height() - lineY - 1);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(outline.adjusted(1, 1, 0, 0));
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(outline.adjusted(0, 0, -1, -1));

  if (title().isEmpty()) return;
  const double captionWidth = QFontMetricsF(font()).horizontalAdvance(title());
  const double room = width() - 2 * CaptionLeft;
  const double drawnWidth = captionWidth < room ? captionWidth : room;
  painter.fillRect(QRectF(CaptionLeft - CaptionPadding, 0, drawnWidth + 2 * CaptionPadding, size),
                   palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setRenderHint(QPainter::TextAntialiasing);
  DrawCaption(painter, QRectF(CaptionLeft, 0, room, size), font(), baseline, Align::Left, title());
}

}  // namespace pebron::ui
