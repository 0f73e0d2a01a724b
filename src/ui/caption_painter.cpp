#include "ui/caption_painter.h"

#include <QFontInfo>
#include <QFontMetricsF>

namespace pebron::ui {
namespace {

// The brush face that stands in here draws "-" as a wedge, which turns the status "---" and
// the hyphens of a clear date into arrowheads. Its en dash is the plain stroke the design
// shows, so that is what a hyphen is drawn with in that face.
QString DrawnText(const QFont& font, const QString& caption) {
  if (!caption.contains(u'-') || QFontInfo(font).family() != QStringLiteral("Reggae One")) return caption;
  QString text = caption;
  text.replace(u'-', QChar(0x2013));
  return text;
}

}  // namespace

void DrawCaption(QPainter& painter, const QRectF& box, const QFont& font, double baseline, Align align,
                 const QString& caption) {
  if (caption.isEmpty()) return;
  const QString text = DrawnText(font, caption);
  const double advance = QFontMetricsF(font).horizontalAdvance(text);
  const double scale = advance > box.width() ? box.width() / advance : 1.0;
  const double left = align == Align::Centre ? box.left() + (box.width() - advance * scale) / 2 : box.left();

  painter.save();
  painter.setFont(font);
  // A caption scaled down keeps its baseline, so it still lines up with its neighbours.
  painter.translate(left, box.top() + baseline);
  painter.scale(scale, scale);
  painter.drawText(QPointF(0, 0), text);
  painter.restore();
}

}  // namespace pebron::ui
