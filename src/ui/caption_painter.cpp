#include "ui/caption_painter.h"

#include <QFontInfo>
#include <QFontMetricsF>

namespace pebron::ui {
namespace {

// The brush face that stands in here draws "-" as a wedge, which turns the status "---" and
// the hyphens of a clear date into arrowheads. Its en dash is the plain stroke the design
// shows, so that is what a hyphen is drawn with in that face. En dashes touch each other, so a
// thin space keeps each dash of a run apart: the status of an uncleared puzzle reads as three
// dashes, not as one bar.
QString DrawnText(const QFont& font, const QString& caption) {
  if (!caption.contains(u'-') || QFontInfo(font).family() != QStringLiteral("Reggae One")) return caption;
  constexpr QChar EnDash(0x2013);
  constexpr QChar ThinSpace(0x2009);
  QString text;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] != u'-') {
      text += caption[i];
      continue;
    }
    if (i > 0 && caption[i - 1] == u'-') text += ThinSpace;
    text += EnDash;
  }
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
