// The two marks on the board that show only when the player asks for them: the keyboard
// cursor, a frame around the point it stands on, and the hint, a mark on the stone to take
// next. Each lies inside its point's rectangle, over everything else the board draws, and the
// two differ in shape and colour so that both can be told apart on one point.
#pragma once

#include <optional>

class QPainter;

namespace pebron::ui {

struct BoardMarks {
  std::optional<int> cursor;  // by point index 0..255; nothing until the first arrow key
  std::optional<int> hint;    // nothing unless a hint is shown
  bool operator==(const BoardMarks&) const = default;
};

// Draws the marks with `painter` in the coordinates of the window's client area, as the board
// lays out its points.
void DrawBoardMarks(QPainter& painter, const BoardMarks& marks);

}  // namespace pebron::ui
