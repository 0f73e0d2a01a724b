// Play from the keyboard: the cursor the arrow keys move over the 256 points.
//
// The arrow keys move the cursor one point a press and stop at the board's edges; the first
// one only shows it, at column 1, row 1. Space and Enter click the point under the cursor. The
// keys themselves, and those of the other commands, are rows of the command table
// (command_table.h).
#pragma once

#include <optional>

namespace pebron::ui {

// Where the cursor at `cursor` (a point index; nothing: not shown yet) stands after a move by
// (dx, dy).
int MoveCursor(std::optional<int> cursor, int dx, int dy);

}  // namespace pebron::ui
