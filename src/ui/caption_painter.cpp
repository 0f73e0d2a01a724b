#include "ui/caption_painter.h"

#include <QFontMetricsF>

namespace pebron::ui {

double CaptionScale(const QFont& font, const QString& caption, double width) {
  const double advance = QFontMetricsF(font).horizontalAdvance(caption);
  return advance > width ? width / advance : 1.0;
}

void DrawCaption(QPainter& painter, const QRectF& box, const FontSpec& spec, Align align, const QString& caption) {
  if (caption.isEmpty()) return;
  const QFont font = DesignFont(spec);
  const double advance = QFontMetricsF(font).horizontalAdvance(caption);
  const double scale = CaptionScale(font, caption, box.width());
  const double left = align == Align::Centre ? box.left() + (box.width() - advance * scale) / 2 : box.left();
  // A caption scaled down keeps its baseline, so it still lines up with its neighbours.
  const double baseline = box.top() + DesignBaseline(spec);

  painter.save();
  painter.setFont(font);
  painter.translate(left, baseline);
  painter.scale(scale, scale);
  painter.drawText(QPointF(0, 0), caption);
  painter.restore();
}

}  // namespace pebron::ui
