#include "solver/stone_board.h"

#include <bit>

namespace pebron::solver {

StoneBoard StoneBoard::FromCells(const PuzzleBoard& cells) {
  StoneBoard board;
  for (int x = 1; x <= BoardSize; ++x)
    for (int y = 1; y <= BoardSize; ++y)
      if (cells[x][y] == 1) board.Put({x, y});
  return board;
}

StoneBoard StoneBoard::FromPicture(const std::vector<std::string>& picture) {
  StoneBoard board;
  for (size_t y = 0; y < picture.size() && y < BoardSize; ++y)
    for (size_t x = 0; x < picture[y].size() && x < BoardSize; ++x)
      if (picture[y][x] == 'o') board.Put({static_cast<int>(x) + 1, static_cast<int>(y) + 1});
  return board;
}

int StoneBoard::Count() const {
  int count = 0;
  for (uint16_t row : rows_) count += std::popcount(row);
  return count;
}

std::vector<Point> StoneBoard::Stones() const {
  std::vector<Point> stones;
  for (int y = 1; y <= BoardSize; ++y)
    for (int x = 1; x <= BoardSize; ++x)
      if (Has({x, y})) stones.push_back({x, y});
  return stones;
}

PuzzleBoard StoneBoard::ToCells() const {
  PuzzleBoard cells{};
  for (int y = 1; y <= BoardSize; ++y)
    for (int x = 1; x <= BoardSize; ++x) cells[x][y] = Has({x, y}) ? 1 : 0;
  return cells;
}

PerLine<std::string> StoneBoard::ToRows() const {
  const PuzzleBoard cells = ToCells();
  PerLine<std::string> rows{};
  for (int y = 1; y <= BoardSize; ++y) rows[y] = RowText(cells, y);
  return rows;
}

std::string StoneBoard::ToPicture() const {
  std::string picture;
  for (int y = 1; y <= BoardSize; ++y) {
    for (int x = 1; x <= BoardSize; ++x) picture += Has({x, y}) ? 'o' : '.';
    picture += '\n';
  }
  return picture;
}

}  // namespace pebron::solver
