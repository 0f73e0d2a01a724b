#include "ui/caption_painter.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QTextLayout>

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

// A caption laid out on one line: its glyphs, face by face, placed from the line's top left.
struct ShapedCaption {
  QList<QGlyphRun> glyphs;
  double advance = 0;  // from the start of the caption to where the next letter would go
  double ascent = 0;   // from the line's top to its baseline
};

const ShapedCaption& Shaped(const QFont& font, const QString& text) {
  // The window's captions are a few hundred texts at most; the bound only keeps a caption
  // that keeps changing (a clear date, a count) from growing the cache without end.
  constexpr qsizetype MostCaptions = 2048;
  static QHash<QString, ShapedCaption> shaped;
  const QString key = font.key() + QChar(0x1F) + text;
  if (const auto found = shaped.constFind(key); found != shaped.constEnd()) return *found;
  if (shaped.size() >= MostCaptions) shaped.clear();

  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  ShapedCaption caption;
  if (line.isValid()) {
    caption.glyphs = line.glyphRuns();
    caption.advance = line.horizontalAdvance();
    caption.ascent = line.ascent();
  }
  return *shaped.insert(key, caption);
}

double ScaleToFit(double advance, double width) { return advance > width ? width / advance : 1.0; }

}  // namespace

double CaptionScale(const QFont& font, const QString& caption, double width) {
  return ScaleToFit(Shaped(font, caption).advance, width);
}

void DrawCaption(QPainter& painter, const QRectF& box, const QFont& font, double baseline, Align align,
                 const QString& caption) {
  if (caption.isEmpty()) return;
  const ShapedCaption& shaped = Shaped(font, DrawnText(font, caption));
  const double scale = ScaleToFit(shaped.advance, box.width());
  const double left = align == Align::Centre ? box.left() + (box.width() - shaped.advance * scale) / 2 : box.left();

  painter.save();
  // A caption scaled down keeps its baseline, so it still lines up with its neighbours.
  painter.translate(left, box.top() + baseline);
  painter.scale(scale, scale);
  for (const QGlyphRun& glyphs : shaped.glyphs) painter.drawGlyphRun(QPointF(0, -shaped.ascent), glyphs);
  painter.restore();
}

}  // namespace pebron::ui
