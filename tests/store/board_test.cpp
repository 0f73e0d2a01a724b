// The board's point index against its column and row, a puzzle's stones against the digits of
// its rows, and the number text.
#include <gtest/gtest.h>

#include <set>

#include "store/point.h"
#include "store/puzzle_set_file.h"
#include "store/number_text.h"

namespace pebron {
namespace {

// The index counts columns first along each row, 1-based in both: (16,1) is 15 and (1,2) is 16, so
// each row adds 16.
TEST(PointIndex, CountsRowByRowFromTheTopLeftAndRoundTrips) {
  EXPECT_EQ(PointIndex(1, 1), 0);
  EXPECT_EQ(PointIndex(16, 1), 15);
  EXPECT_EQ(PointIndex(1, 2), 16);
  EXPECT_EQ(PointIndex(16, 16), 255);
  // The set holds every index: a size of PointCount shows that no two points share one, and a
  // first element of 0 fixes where the range starts.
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

TEST(PuzzleRows, OnlyAOneIsAStoneAndEveryStoredDigitIsWrittenBack) {
  // Three lines come before sixteen quoted rows of sixteen digits, each ending CRLF; row 3 holds
  // 1, 2, 1 at columns 1, 15 and 16.
  std::string set = "1\r\n1\r\n2\r\n";
  for (int y = 1; y <= BoardSize; ++y) set += y == 3 ? "\"1000000000000021\"\r\n" : "\"0000000000000000\"\r\n";
  PuzzleSet parsed;
  // A false result is a parse without error.
  ASSERT_FALSE(ParsePuzzleSet(set, "MENDATA.txt", parsed));
  const Puzzle& puzzle = parsed.puzzles[0];
  EXPECT_EQ(puzzle.Stones(), (std::vector<Point>{{1, 3}, {16, 3}}));
  EXPECT_FALSE(puzzle.HasStone({15, 3})) << "a digit other than 0 and 1 is no stone";
  EXPECT_EQ(puzzle.digits[PointIndex(15, 3)], 2) << "but it is kept as stored";
  // Writing the parsed set must give back the same text, so the stored 2 survives.
  EXPECT_EQ(FormatPuzzleSet(parsed), set);

  Puzzle other = puzzle;
  other.digits[PointIndex(15, 3)] = 0;
  EXPECT_TRUE(other.SameStones(puzzle)) << "the same stones, whatever the other digits";
  other.SetStone({2, 2}, true);
  EXPECT_FALSE(other.SameStones(puzzle));
}

TEST(NumberText, IsABlankAndTheDigitsOfWhichFieldsKeepTheLast) {
  struct Case {
    int n;
    size_t width;
    const char* last;
  };
  // LastOfNumberText keeps the last width characters of the blank-led text: 1234 with width 3
  // gives " 1234", then "234".
  const Case cases[] = {{0, 2, " 0"}, {5, 2, " 5"}, {16, 2, "16"}, {45, 3, " 45"}, {100, 3, "100"}, {1234, 3, "234"}};
  for (const Case& c : cases) {
    EXPECT_EQ(NumberText(c.n), " " + std::to_string(c.n));
    EXPECT_EQ(LastOfNumberText(c.n, c.width), c.last) << c.n;
  }
  // PanelNumber has no blank and keeps the first three digits: 1234 gives "123".
  EXPECT_EQ(PanelNumber(7), "7");
  EXPECT_EQ(PanelNumber(1234), "123");
}

}  // namespace
}  // namespace pebron
