// Listing the recorded path of a cleared puzzle around the board.
#include <gtest/gtest.h>

#include "support/play_harness.h"

namespace pebron {
namespace {

using testing::PlayHarness;

// One puzzle of `stones` stones in the top rows, with a record whose steps are given.
struct Recorded {
  // The harness behind each case holds one level 1 puzzle whose stones come from Rows and whose
  // record text comes from Records.
  PlayHarness game;
  Recorded(int stones, int length, std::vector<std::pair<int, int>> steps)
      : game({{1, Rows(stones)}}, Records(stones, length, steps)) {}

  // Lays the stones out 16 to a row, with the last row holding the rest. For example, 50 stones
  // give rows of 16, 16, 16 and 2.
  static std::vector<std::string> Rows(int stones) {
    std::vector<std::string> rows;
    for (int n = 0; n < stones; n += 16) rows.push_back(std::string(std::min(16, stones - n), 'o'));
    return rows;
  }
  static std::string Records(int stones, int length, std::vector<std::pair<int, int>> steps) {
    // The first line is the count of cleared puzzles. Then comes the one puzzle's entry: its
    // cleared flag, a date and the record length, followed by one x,y line per stone.
    std::string text = "1\n1,\"07-08-16\"," + std::to_string(length) + "\n";
    for (int k = 0; k < stones; ++k) {
      // A step that is not given falls back to the point of stone k. ShowsOneCellPerStepUpToFifty
      // relies on that point being column k % 16 + 1, row k / 16 + 1, where Rows put the stone.
      auto [x, y] = k < static_cast<int>(steps.size()) ? steps[k] : std::pair{PointColumn(k), PointRow(k)};
      text += std::to_string(x) + "," + std::to_string(y) + "\n";
    }
    return text;
  }
  LabelState Cell(int i) const { return game.screen().PathCell(i); }
};

TEST(RecordPath, CellAndLengthTexts) {
  struct Case {
    std::pair<int, int> step;
    const char* cell;
    int length;
    const char* lengthText;
  };
  // Cell captions are two fields of width two. Lengths below 100 get one leading blank, and longer
  // lengths are shown without one.
  const Case cases[] = {
      {{3, 12}, " 3,12", 8, " 8"},
      {{10, 4}, "10, 4", 45, " 45"},
      {{5, 9}, " 5, 9", 100, "100"},
      {{16, 16}, "16,16", 1234, "1234"},  // shown whole rather than cut to 234
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    // Only step 0 is given; the two other steps take their defaults.
    Recorded r(3, c.length, {c.step});
    r.game.Give(Command::ShowRecordPath);
    EXPECT_EQ(r.Cell(0).caption, c.cell);
    EXPECT_TRUE(r.Cell(0).visible);
    EXPECT_EQ(r.game.Caption(PanelText::RecordLength), c.lengthText);
  }
}

TEST(RecordPath, ShowsOneCellPerStepUpToFifty) {
  for (int stones : {12, 50, 51, 100}) {
    SCOPED_TRACE(stones);
    Recorded r(stones, 99, {});
    r.game.Give(Command::ShowRecordPath);
    // There are 50 path cells, so the 51 and 100 stone records show only their first 50 steps.
    const int shown = std::min(stones, 50);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(r.Cell(i).visible, i < shown) << i;
    // The last cell shown is step `shown`, at column (shown - 1) % 16 + 1, row (shown - 1) / 16 + 1.
    char expected[32];
    // For 50 shown, (49 % 16 + 1, 49 / 16 + 1) gives " 2, 4". For 12 shown, it gives "12, 1".
    std::snprintf(expected, sizeof expected, "%2d,%2d", (shown - 1) % 16 + 1, (shown - 1) / 16 + 1);
    EXPECT_EQ(r.Cell(shown - 1).caption, expected);
  }
}

TEST(RecordPath, NothingForAnUnclearedPuzzle) {
  PlayHarness game({{1, {"oo"}}});
  // Drains the start-up changes, so only the two commands below are measured.
  game.TakeScreenChanges();
  game.Give(Command::ShowRecordPath);
  game.Give(Command::ShowRecordPath);
  EXPECT_FALSE(game.TakeScreenChanges().Any());
}

TEST(RecordPath, IsEmptiedByShowingAPuzzle) {
  Recorded r(12, 20, {});
  r.game.Give(Command::ShowRecordPath);
  ASSERT_TRUE(r.Cell(11).visible);
  // Taking a stone keeps the list, while Restart on the next line empties both it and the length
  // caption.
  r.game.Click(1, 1);
  ASSERT_TRUE(r.Cell(11).visible) << "a take leaves it";
  r.game.Give(Command::Restart);
  EXPECT_FALSE(r.Cell(0).visible);
  EXPECT_EQ(r.Cell(0).caption, "");
  EXPECT_EQ(r.game.Caption(PanelText::RecordLength), "");

  // The list is shown again first, so the check after StartFromFirst proves that this command
  // empties it too.
  r.game.Give(Command::ShowRecordPath);
  r.game.Give(Command::StartFromFirst);
  EXPECT_FALSE(r.Cell(11).visible);
}

// A new record set while the list is shown appears only at the next click.
TEST(RecordPath, StaysAsItWasUntilClickedAgain) {
  // The board has stones at (1,1), (4,1), (1,2) and (4,2). The old record has length 5, and its
  // first step is 4,2.
  PlayHarness game({{1, {"o..o", "o..o"}}}, "1\n1,\"07-08-16\",5\n4,2\n4,1\n1,1\n1,2\n");
  game.Give(Command::ShowRecordPath);
  game.ClickAll({{1, 1}, {4, 1}, {4, 2}, {1, 2}});
  // Clearing with these four clicks replaces the stored record with one of length 7.
  ASSERT_EQ(game.RecordOf(1).length, 7);
  EXPECT_EQ(game.screen().PathCell(0).caption, " 4, 2");
  EXPECT_EQ(game.Caption(PanelText::RecordLength), " 5");
  // Only this second show redraws the list from the new record.
  game.Give(Command::ShowRecordPath);
  EXPECT_EQ(game.screen().PathCell(0).caption, " 1, 1");
  EXPECT_EQ(game.Caption(PanelText::RecordLength), " 7");
}

}  // namespace
}  // namespace pebron
