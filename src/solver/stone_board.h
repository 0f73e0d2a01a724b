// The stones of one puzzle as sixteen 16-bit rows: the compact form the solver, the puzzle tools
// and their tests share. Bit x − 1 of row y − 1 is the point at column x, row y (both 1..16).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/board.h"

namespace pebron::solver {

// A board point, column x and row y, both 1..16 as the game counts them.
struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

class StoneBoard {
 public:
  StoneBoard() = default;

  // The stones of one puzzle of the game data: only the cell value 1 is a stone.
  static StoneBoard FromCells(const PuzzleBoard& cells);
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

  // The stones as a puzzle's cells, and as the 16 row texts of the puzzle set file, rows[1..16]
  // (rows[0] stays empty).
  PuzzleBoard ToCells() const;
  PerLine<std::string> ToRows() const;
  // Sixteen lines of 'o' and '.', for looking at a puzzle in a terminal.
  std::string ToPicture() const;

  bool operator==(const StoneBoard&) const = default;

 private:
  std::array<uint16_t, BoardSize> rows_{};
};

}  // namespace pebron::solver
