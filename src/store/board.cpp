/*
 * Converts one row of a puzzle's [x][y] cells to and from its 16-digit text, with character x − 1
 * holding column x.
 */
#include "store/board.h"

namespace pebron {

std::string RowText(const PuzzleBoard& cells, int y) {
  std::string row(BoardSize, '0');
  for (int x = 1; x <= BoardSize; ++x)
    if (cells[x][y] == 1) row[x - 1] = '1';
  return row;
}

void SetRowCells(PuzzleBoard& cells, int y, const std::string& row) {
  for (int x = 1; x <= BoardSize; ++x) cells[x][y] = static_cast<Cell>(row[x - 1] - '0');
}

}  // namespace pebron
