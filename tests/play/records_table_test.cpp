// The rows and the width of the records window.
#include <gtest/gtest.h>

#include "play/records_table.h"

namespace pebron {
namespace {

TEST(RecordsTable, RowTexts) {
  struct Case {
    int p, level, flag;
    const char* date;
    int length;
    const char* row;
  };
  const Case cases[] = {
      {7, 3, 1, "07-08-16", 25, "第 7問 3 07-08-16 25"},
      {42, 5, 0, "", 0, "第42問 5 -------- --"},
      {1, 1, 1, "26-12-13", 5, "第 1問 1 26-12-13 5"},  // a blank and the digit
      {9, 2, 1, "26-12-13", 100, "第 9問 2 26-12-13100"},
      {12, 6, 0, "", 0, "第12問 6 -------- --"},       // level 6 shows its digit here
      {100, 4, 1, "26-12-13", 14, "第100問 4 26-12-13 14"},  // shown whole, not "00"
      {33, 4, 1, "26-12-13", 999, "第33問 4 26-12-13999"},
      {34, 4, 1, "26-12-13", 1234, "第34問 4 26-12-13 1234"},  // whole, and apart from the date
  };
  for (const Case& c : cases) {
    Puzzle puzzle;
    puzzle.level = c.level;
    const Record record{c.flag == 1, c.date, c.length, {}};
    EXPECT_EQ(RecordRowText(c.p, puzzle, record), c.row);
  }
}

TEST(RecordsTable, ColumnsFollowThePuzzleCount) {
  const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {20, 1}, {25, 1}, {26, 2},
                                       {50, 2}, {51, 3}, {75, 3}, {76, 4}, {100, 4}};
  for (auto [count, columns] : cases) {
    EXPECT_EQ(RecordsColumns(count), columns) << count << " puzzles";
    EXPECT_EQ(RecordsColumns(count) * RecordsColumnWidth, columns * 200);
  }
}

}  // namespace
}  // namespace pebron
