/*
 * Steps the board cursor, clamping column and row separately at the edges.
 */
#include "ui/keyboard_play.h"

#include <algorithm>

#include "store/point.h"

namespace pebron::ui {

int MoveCursor(std::optional<int> cursor, int dx, int dy) {
  // An unshown cursor appears at point 0, whatever the direction.
  if (!cursor) return 0;
  const int column = std::clamp(*cursor % BoardSize + dx, 0, BoardSize - 1);
  const int row = std::clamp(*cursor / BoardSize + dy, 0, BoardSize - 1);
  return row * BoardSize + column;
}

}  // namespace pebron::ui
