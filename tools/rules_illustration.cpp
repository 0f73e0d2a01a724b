#include "rules_illustration.h"

#include <QLineF>
#include <QPainter>

#include "picture_drawing.h"

namespace pebron::pictures {

namespace {

// The piece shows five columns and six rows of points, as far apart as on the real board.
constexpr double Pitch = 32;
constexpr double FirstX = 16;
constexpr double FirstY = 18;
constexpr int Columns = 5;
constexpr int Rows = 6;
constexpr double StoneRadius = 10.5;

const QColor Board(0xFF, 0xFF, 0x00);
const QColor Line(0, 0, 0);
const QColor Allowed(0xE0, 0x00, 0x00);
const QColor Forbidden(0x00, 0x3C, 0xE6);

QPointF Point(double column, double row) { return {FirstX + Pitch * column, FirstY + Pitch * row}; }

// The scene, in points of the piece (column, row): the path came up from below to the taken
// stone in the middle, and goes on from there.
const QPointF Previous(2, 5);  // where the path came from
const QPointF Taken(2, 3);     // the stone just taken
const QPointF Ahead(2, 1);     // straight on
const QPointF Beyond(2, 0);    // behind the stone ahead
const QPointF Left(0, 3);      // to the left
const QPointF Diagonal(4, 5);  // down and to the right, diagonally
const QPointF Corner(0, 0);
const QPointF Stones[] = {Previous, Taken, Ahead, Beyond, Left, Diagonal, Corner};
const QPointF Empty(4, 3);     // to the right: no stone

QPointF At(QPointF point) { return Point(point.x(), point.y()); }

void DrawBoard(QPainter& painter) {
  painter.fillRect(QRect(0, 0, RulesIllustrationWidth, RulesIllustrationHeight), Board);
  for (int c = 0; c < Columns; ++c)
    painter.fillRect(QRectF(Point(c, 0).x() - 1, 0, 2, RulesIllustrationHeight), Line);
  for (int r = 0; r < Rows; ++r)
    painter.fillRect(QRectF(0, Point(0, r).y() - 1, RulesIllustrationWidth, 2), Line);
  painter.setPen(QPen(Line, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRect(0, 0, RulesIllustrationWidth - 1, RulesIllustrationHeight - 1));
}

void DrawStones(QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  for (QPointF stone : Stones) painter.drawEllipse(At(stone), StoneRadius, StoneRadius);
  painter.restore();
}

// A straight move from one point to another, its ends kept clear of the stones.
QPainterPath Move(QPointF from, QPointF to, double startGap, double endGap) {
  const QPointF a = At(from);
  const QPointF b = At(to);
  const QPointF d = (b - a) / QLineF(a, b).length();
  return Straight(a + d * startGap, b - d * endGap);
}

}  // namespace

QImage DrawRulesIllustration() {
  QImage image(RulesIllustrationWidth, RulesIllustrationHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  DrawBoard(painter);
  DrawStones(painter);

  constexpr double Width = 3;
  constexpr double Head = 9;
  constexpr double Clear = StoneRadius + 3;

  // The way the path came: up from below to the taken stone.
  DrawArrow(painter, Move(Previous, Taken, 0, Clear), Allowed, Width, Head);
  // Allowed: straight on, and turning left.
  DrawArrow(painter, Move(Taken, Ahead, Clear, Clear), Allowed, Width, Head);
  DrawArrow(painter, Move(Taken, Left, Clear, Clear), Allowed, Width, Head);

  // Forbidden: over the stone ahead, in an arc round it.
  QPainterPath over(At(Taken) + QPointF(-Clear * 0.7, -Clear * 0.7));
  over.cubicTo(At(Taken) + QPointF(-30, -40), At(Beyond) + QPointF(-30, 40), At(Beyond) + QPointF(-Clear * 0.75, Clear * 0.7));
  DrawArrow(painter, over, Forbidden, Width, Head);
  // Diagonally, onto the empty point, and back the way it came.
  DrawArrow(painter, Move(Taken, Diagonal, Clear, Clear), Forbidden, Width, Head);
  DrawArrow(painter, Move(Taken, Empty, Clear, 2), Forbidden, Width, Head);
  const QPointF aside(-9, 0);
  DrawArrow(painter, Straight(At(Taken) + aside + QPointF(0, Clear), At(Previous) + aside - QPointF(0, Clear)),
            Forbidden, Width, Head);

  // The marks, on top of everything.
  DrawApproval(painter, At(Taken) + QPointF(16, -44), 6.5, Allowed, Board);   // straight on
  DrawApproval(painter, At(Taken) + QPointF(-44, 16), 6.5, Allowed, Board);   // turning
  DrawCross(painter, At(Taken) + QPointF(-44, -50), 5, Forbidden, Board);     // over a stone
  DrawCross(painter, At(Taken) + QPointF(46, -16), 5, Forbidden, Board);      // no stone
  DrawCross(painter, At(Taken) + QPointF(22, 50), 5, Forbidden, Board);       // diagonally
  DrawCross(painter, At(Taken) + QPointF(-28, 48), 5, Forbidden, Board);      // back
  return image;
}

}  // namespace pebron::pictures
