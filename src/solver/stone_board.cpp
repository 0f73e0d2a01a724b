/*
 * Builds a StoneBoard from a puzzle's digits or from a text drawing, and turns it back into a
 * puzzle or a drawing; every walk goes row by row from the top-left, so Stones() and ToPicture()
 * follow the point index order.
 */
#include "solver/stone_board.h"

#include <bit>

namespace pebron::solver {

StoneBoard StoneBoard::FromPuzzle(const Puzzle& puzzle) {
  StoneBoard board;
  for (int i = 0; i < PointCount; ++i)
    if (puzzle.digits[i] == 1) board.Put(PointOfIndex(i));
  return board;
}

StoneBoard StoneBoard::FromPicture(const std::vector<std::string>& picture) {
  StoneBoard board;
  // Drawing indexes start at 0 and points at 1: an 'o' at picture[0][2] puts a stone at column 3,
  // row 1.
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

Puzzle StoneBoard::ToPuzzle(int level) const {
  Puzzle puzzle;
  puzzle.level = level;
  for (int y = 1; y <= BoardSize; ++y)
    for (int x = 1; x <= BoardSize; ++x) puzzle.SetStone({x, y}, Has({x, y}));
  // The stated total is counted from the bits themselves, so it agrees with the stones just set.
  puzzle.stoneTotal = Count();
  return puzzle;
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
