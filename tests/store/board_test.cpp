// The board's point index against its column and row, a puzzle's row text against its cells,
// and the number text.
#include <gtest/gtest.h>

#include <set>

#include "store/board.h"
#include "store/number_text.h"

namespace pebron {
namespace {

TEST(PointIndex, CountsRowByRowFromTheTopLeftAndRoundTrips) {
  EXPECT_EQ(PointIndex(1, 1), 0);
  EXPECT_EQ(PointIndex(16, 1), 15);
  EXPECT_EQ(PointIndex(1, 2), 16);
  EXPECT_EQ(PointIndex(16, 16), 255);
  std::set<int> seen;
  for (int y = 1; y <= BoardSize; ++y)
    for (int x = 1; x <= BoardSize; ++x) {
      const int i = PointIndex(x, y);
      EXPECT_EQ(PointColumn(i), x);
      EXPECT_EQ(PointRow(i), y);
      seen.insert(i);
    }
  EXPECT_EQ(seen.size(), static_cast<size_t>(PointCount));
  EXPECT_EQ(*seen.begin(), 0);
}

TEST(RowText, WritesStonesAsOnesAndReadsBackEveryStoredDigit) {
  PuzzleBoard cells{};
  SetRowCells(cells, 3, "1000000000000021");
  EXPECT_EQ(cells[1][3], 1);
  EXPECT_EQ(cells[15][3], 2) << "a digit other than 0 and 1 is kept as stored";
  EXPECT_EQ(cells[16][3], 1);
  EXPECT_EQ(cells[1][2], 0) << "other rows are untouched";
  EXPECT_EQ(RowText(cells, 3), "1000000000000001") << "only a 1 is a stone";
  EXPECT_EQ(RowText(cells, 4), "0000000000000000");
}

TEST(NumberText, IsABlankAndTheDigitsOfWhichFieldsKeepTheLast) {
  struct Case {
    int n;
    size_t width;
    const char* last;
  };
  const Case cases[] = {{0, 2, " 0"}, {5, 2, " 5"}, {16, 2, "16"}, {45, 3, " 45"}, {100, 3, "100"}, {1234, 3, "234"}};
  for (const Case& c : cases) {
    EXPECT_EQ(NumberText(c.n), " " + std::to_string(c.n));
    EXPECT_EQ(LastOfNumberText(c.n, c.width), c.last) << c.n;
  }
  EXPECT_EQ(PanelNumber(7), "7");
  EXPECT_EQ(PanelNumber(1234), "123");
}

}  // namespace
}  // namespace pebron
