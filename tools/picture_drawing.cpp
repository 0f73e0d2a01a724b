/*
 * Draws the marks used in the rules pictures with a QPainter: arrows along a path, approval rings,
 * crosses, and text notes with pointers. Each drawing function wraps its work in save and restore,
 * so the caller gets the painter's pen, brush and render hints back unchanged. NoteBox and
 * DrawNote measure with the same font metrics and padding, so a box sized by NoteBox fits the text
 * that DrawNote lays into it. DrawPointer builds a straight path with Straight and hands it to
 * DrawArrow.
 */
#include "picture_drawing.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QtMath>
#include <algorithm>

namespace pebron::pictures {

void DrawArrow(QPainter& painter, const QPainterPath& path, const QColor& colour, double width, double headLength) {
  const QPointF tip = path.pointAtPercent(1.0);
  // The head follows the direction of the path's last stretch.
  const double angle = qDegreesToRadians(path.angleAtPercent(1.0));
  // Qt gives angles in degrees, counterclockwise, with y pointing down. The path's heading is
  // therefore (cos, −sin), and back is its reverse; side is back turned a quarter turn, across the
  // head.
  const QPointF back(-qCos(angle), qSin(angle));  // from the tip back along the path
  const QPointF side(-back.y(), back.x());
  // The head is about 1.1 times as wide as it is long: with headLength 9 its base is 9.9 across.
  const double halfWidth = headLength * 0.55;
  const QPointF base = tip + back * headLength;

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The stroke stops inside the head, so that its square end never shows past the tip.
  QPainterPath shaft = path;
  // A path no longer than the head is stroked whole. Otherwise the stroke ends 0.6 of a head
  // length short of the tip (5.4 units for a head of 9), well inside the filled head. The
  // shortened stroke is rebuilt from 48 straight segments sampled along the original, so curves
  // become polylines.
  const double length = path.length();
  if (length > headLength) {
    const double stop = path.percentAtLength(length - headLength * 0.6);
    QPainterPath cut;
    cut.moveTo(path.pointAtPercent(0));
    const int steps = 48;
    for (int i = 1; i <= steps; ++i) cut.lineTo(path.pointAtPercent(stop * i / steps));
    shaft = cut;
  }
  painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(shaft);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  // The head is filled after the shaft and with no pen, so it covers the shaft's rounded end.
  painter.drawPolygon(QPolygonF({tip, base + side * halfWidth, base - side * halfWidth}));
  painter.restore();
}

QPainterPath Straight(QPointF from, QPointF to) {
  QPainterPath path(from);
  path.lineTo(to);
  return path;
}

void DrawApproval(QPainter& painter, QPointF centre, double radius, const QColor& colour, const QColor& ground) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  // The wide ground ring goes first and the thin coloured ring over it, leaving a band of ground
  // 1.5 units wide on each side of the colour.
  painter.setPen(QPen(ground, 5.5));
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(QPen(colour, 2.5));
  painter.drawEllipse(centre, radius, radius);
  painter.restore();
}

void DrawCross(QPainter& painter, QPointF centre, double halfSize, const QColor& colour, const QColor& ground) {
  const QPointF a(halfSize, halfSize);
  const QPointF b(halfSize, -halfSize);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Each pass draws both diagonals of a square of side 2 × halfSize: ground at width 6 first, then
  // colour at width 3 on top.
  for (const auto& [pen, w] : {std::pair{ground, 6.0}, std::pair{colour, 3.0}}) {
    painter.setPen(QPen(pen, w, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre - a, centre + a);
    painter.drawLine(centre - b, centre + b);
  }
  painter.restore();
}

QRectF NoteBox(const NoteStyle& style, QPointF topLeft, const QString& text) {
  const QFontMetricsF metrics(style.font);
  double width = 0;
  const QStringList lines = text.split(u'\n');
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  const double height = metrics.lineSpacing() * lines.size();
  // The last line needs no leading below it. With two lines, lineSpacing 16, leading 1 and padding
  // 6, the height is 32 + 12 − 1 = 43. Empty text still splits into one empty line.
  return {topLeft, QSizeF(width + 2 * style.padding, height + 2 * style.padding - metrics.leading())};
}

void DrawNote(QPainter& painter, const NoteStyle& style, const QRectF& box, const QString& text) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(style.border, 1.6));
  painter.setBrush(style.fill);
  painter.drawRoundedRect(box, 4, 4);
  painter.setFont(style.font);
  painter.setPen(style.text);
  const QFontMetricsF metrics(style.font);
  // The baselines step by lineSpacing from one ascent below the padding, the same measures NoteBox
  // used.
  double baseline = box.top() + style.padding + metrics.ascent();
  for (const QString& line : text.split(u'\n')) {
    painter.drawText(QPointF(box.left() + style.padding, baseline), line);
    baseline += metrics.lineSpacing();
  }
  painter.restore();
}

void DrawPointer(QPainter& painter, const NoteStyle& style, const QRectF& box, QPointF target) {
  QPointF start;
  // A target beside the box gets a start on that side, its y kept 6 units inside the corners.
  // Otherwise the start is on the top edge, or on the bottom edge, which is also used for a target
  // inside the box, at the target's x.
  if (target.x() < box.left()) start = {box.left(), std::clamp(target.y(), box.top() + 6, box.bottom() - 6)};
  else if (target.x() > box.right()) start = {box.right(), std::clamp(target.y(), box.top() + 6, box.bottom() - 6)};
  else if (target.y() < box.top()) start = {target.x(), box.top()};
  else start = {target.x(), box.bottom()};
  DrawArrow(painter, Straight(start, target), style.border, 2.0, 9.0);
}

}  // namespace pebron::pictures
