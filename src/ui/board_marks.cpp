#include "ui/board_marks.h"

#include <QPainter>

#include "ui/main_window_layout.h"

namespace pebron::ui {

namespace {

// Blue on the yellow board, around a stone, a ring or an empty point alike.
constexpr QRgb CursorColour = 0xFF0000FF;
constexpr int CursorWidth = 2;
// A bright dot with a white rim in the middle of the black stone.
constexpr QRgb HintColour = 0xFF00E0FF;
constexpr QRgb HintRim = 0xFFFFFFFF;
constexpr int HintDiameter = 13;

}  // namespace

void DrawBoardMarks(QPainter& painter, const BoardMarks& marks) {
  painter.save();
  if (marks.hint) {
    const QRect point = ToQRect(PointRect(*marks.hint));
    const QRect dot((point.width() - HintDiameter) / 2, (point.height() - HintDiameter) / 2, HintDiameter,
                    HintDiameter);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor::fromRgb(HintRim), 2));
    painter.setBrush(QColor::fromRgb(HintColour));
    painter.drawEllipse(dot.translated(point.topLeft()));
    painter.setRenderHint(QPainter::Antialiasing, false);
  }
  if (marks.cursor) {
    // The frame runs along the inside of the point's rectangle, where the circle leaves its
    // corners free: a square around a round stone.
    const QRect point = ToQRect(PointRect(*marks.cursor));
    const QColor colour = QColor::fromRgb(CursorColour);
    painter.fillRect(QRect(point.left(), point.top(), point.width(), CursorWidth), colour);
    painter.fillRect(QRect(point.left(), point.bottom() - CursorWidth + 1, point.width(), CursorWidth), colour);
    painter.fillRect(QRect(point.left(), point.top(), CursorWidth, point.height()), colour);
    painter.fillRect(QRect(point.right() - CursorWidth + 1, point.top(), CursorWidth, point.height()), colour);
  }
  painter.restore();
}

}  // namespace pebron::ui
