// A point of the board, in the one place the game names it: by its column and row, both 1..16
// as the board's numbers show them (column 1 at the left, row 1 at the top), or by its index
// 0..255, which counts row by row from the top-left point, left to right within a row. The
// board's circles and click targets are numbered by the index; everything the game keeps (a
// path, a stone) is a column and a row.
#pragma once

namespace pebron {

inline constexpr int BoardSize = 16;  // columns and rows
inline constexpr int PointCount = BoardSize * BoardSize;

struct Point {
  int x = 0;  // the column, 1..16
  int y = 0;  // the row, 1..16
  bool operator==(const Point&) const = default;
};

constexpr bool OnBoard(Point p) { return p.x >= 1 && p.x <= BoardSize && p.y >= 1 && p.y <= BoardSize; }

constexpr int PointIndex(int x, int y) { return (y - 1) * BoardSize + (x - 1); }
constexpr int PointIndex(Point p) { return PointIndex(p.x, p.y); }
constexpr int PointColumn(int index) { return index % BoardSize + 1; }
constexpr int PointRow(int index) { return index / BoardSize + 1; }
constexpr Point PointOfIndex(int index) { return {PointColumn(index), PointRow(index)}; }

}  // namespace pebron
