// Where the board's parts lie in the window, in pixels of the client area, and which point a
// pixel belongs to.
//
// The point in column c and row r (both 0..15, index 16r + c) lies on the crossing of the grid
// lines at x = 100 + 32c, y = 133 + 32r. Its circle and its click target share the 25 × 25
// rectangle at (88 + 32c, 120 + 32r), centred on that crossing to within a pixel; between two
// such rectangles lies a gap of 7 pixels that belongs to no point.
#pragma once

#include <optional>

#include "store/point.h"

namespace pebron::ui {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

inline constexpr int BoardLines = BoardSize;  // grid lines in each direction, border included
inline constexpr int PointPitch = 32;         // from one grid line to the next
inline constexpr int PointSize = 25;          // a circle and its click target
inline constexpr int FirstLineX = 100;        // the left border of the board
inline constexpr int FirstLineY = 133;        // its top border
inline constexpr int LineWidth = 2;           // the grid lines and the board's border
inline constexpr int FirstPointX = 88;        // the rectangle of the top-left point
inline constexpr int FirstPointY = 120;

// The yellow board: from the first grid line to the last.
inline constexpr PixelRect BoardRect{FirstLineX, FirstLineY, (BoardLines - 1) * PointPitch,
                                     (BoardLines - 1) * PointPitch};

// Everything the board draws: the board itself and the 256 point rectangles, which stand out
// over its border by half a circle.
inline constexpr PixelRect BoardArea{FirstPointX, FirstPointY,
                                     (BoardLines - 1) * PointPitch + PointSize,
                                     (BoardLines - 1) * PointPitch + PointSize};

// The rectangle of the circle and the path mark of a point.
constexpr PixelRect PointRect(int index) {
  return {FirstPointX + PointPitch * (index % BoardLines), FirstPointY + PointPitch * (index / BoardLines),
          PointSize, PointSize};
}

// The coordinate labels lie one pitch outside the outermost points, each the size of a point's
// rectangle: column number i holds the number of column i % 16, above the board for i < 16 and
// below it for the rest; row number i that of row i % 16, left of the board for i < 16 and right
// of it for the rest.
constexpr PixelRect ColumnNumberRect(int i) {
  const int y = i < BoardLines ? FirstPointY - PointPitch : FirstPointY + BoardLines * PointPitch;
  return {PointRect(i % BoardLines).x, y, PointSize, PointSize};
}
constexpr PixelRect RowNumberRect(int i) {
  const int x = i < BoardLines ? FirstPointX - PointPitch : FirstPointX + BoardLines * PointPitch;
  return {x, PointRect(i % BoardLines * BoardLines).y, PointSize, PointSize};
}

// The grid line k = 0..15 (0 and 15 are the board's border), as the band of pixels it covers:
// a line at coordinate v covers the pixels v − 1 and v, and runs from border to border.
constexpr PixelRect VerticalLine(int k) {
  return {FirstLineX + PointPitch * k - 1, FirstLineY - 1, LineWidth, BoardRect.height + LineWidth};
}
constexpr PixelRect HorizontalLine(int k) {
  return {FirstLineX - 1, FirstLineY + PointPitch * k - 1, BoardRect.width + LineWidth, LineWidth};
}

// The point whose rectangle holds the pixel (x, y) of the client area, or nothing for a pixel
// in a gap, beside the board or outside it. The sign is tested before dividing: division
// rounds toward zero, and a pixel just left of the board must not fall into column 0.
constexpr std::optional<int> PointAt(int x, int y) {
  const int dx = x - FirstPointX;
  const int dy = y - FirstPointY;
  if (dx < 0 || dy < 0) return std::nullopt;
  const int column = dx / PointPitch;
  const int row = dy / PointPitch;
  if (column >= BoardLines || row >= BoardLines) return std::nullopt;
  if (dx % PointPitch >= PointSize || dy % PointPitch >= PointSize) return std::nullopt;
  return row * BoardLines + column;
}

}  // namespace pebron::ui
