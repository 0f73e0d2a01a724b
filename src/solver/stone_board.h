// The stones of one puzzle as sixteen 16-bit rows: the compact form the solver, the puzzle tools
// and their tests share. Bit x − 1 of row y − 1 is the point at column x, row y (both 1..16, as
// the board numbers them: store/point.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/point.h"
#include "store/puzzle.h"

namespace pebron::solver {

// A board point, column x and row y, both 1..16: the game's own.
using Point = pebron::Point;

class StoneBoard {
 public:
  StoneBoard() = default;

  // The stones of a puzzle: only the digit 1 is a stone.
  static StoneBoard FromPuzzle(const Puzzle& puzzle);
  // A drawing, one text per row from the top: 'o' is a stone, any other character an empty
  // point. Rows and columns beyond 16 are ignored.
  static StoneBoard FromPicture(const std::vector<std::string>& picture);

  bool Has(Point p) const { return (rows_[p.y - 1] >> (p.x - 1)) & 1u; }
  void Put(Point p) { rows_[p.y - 1] = static_cast<uint16_t>(rows_[p.y - 1] | (1u << (p.x - 1))); }
  void Remove(Point p) {
    rows_[p.y - 1] = static_cast<uint16_t>(rows_[p.y - 1] & ~(1u << (p.x - 1)));
  }

  int Count() const;
  std::vector<Point> Stones() const;  // row by row from the top-left, as the point index runs

  // Row y (1..16): bit x − 1 set where column x holds a stone.
  uint16_t Row(int y) const { return rows_[y - 1]; }

  // A puzzle of `level` with these stones, stating their count.
  Puzzle ToPuzzle(int level) const;
  // Sixteen lines of 'o' and '.', for looking at a puzzle in a terminal.
  std::string ToPicture() const;

  bool operator==(const StoneBoard&) const = default;

 private:
  std::array<uint16_t, BoardSize> rows_{};
};

}  // namespace pebron::solver
