// The board's two ways of naming a point and a row, beside the data model they index:
// a point's index 0..255 and its column and row 1..16, and a puzzle's row text as the set file
// stores it and the cells of that row.
#pragma once

#include <string>

#include "store/game_data.h"

namespace pebron {

// The point index counts row by row from the top-left point, left to right within a row: the
// circles and click targets of the board are numbered this way.
constexpr int PointIndex(int x, int y) { return (y - 1) * BoardSize + (x - 1); }
constexpr int PointColumn(int index) { return index % BoardSize + 1; }
constexpr int PointRow(int index) { return index / BoardSize + 1; }

// One puzzle's cells, [x][y].
using PuzzleBoard = PerLine<PerLine<Cell>>;

// Row y of a puzzle as the set file stores it: character x - 1 is "1" where column x holds a
// stone, "0" elsewhere.
std::string RowText(const PuzzleBoard& cells, int y);
// The cells of row y from its stored text: each digit as it stands (only 1 counts as a stone).
// The text has been checked to hold 16 digits.
void SetRowCells(PuzzleBoard& cells, int y, const std::string& row);

}  // namespace pebron
