// Showing a puzzle: the board from the stored puzzle, its number, level, stone count and clear
// status, and a fresh play.
#include <gtest/gtest.h>

#include "support/play_harness.h"

namespace pebron {
namespace {

using testing::DrawnPuzzle;
using testing::PlayHarness;

TEST(ShowPuzzle, ShowsNumberLevelCountAndStatus) {
  std::vector<DrawnPuzzle> set(100, DrawnPuzzle{2, {"o.o"}});
  set[0] = {6, {"ooo"}};   // a classic
  set[1] = {1, {}};        // no stones
  PlayHarness game(set, [] {
    std::string records = "1\n0,\"\",0\n,0\n,0\n,0\n0,\"\",0\n";
    // Puzzles 3 to 100 have two stones each. Puzzle 100 is cleared with length 2 along (1,1) and
    // (3,1), and the others get a header plus two ",0" lines.
    for (int p = 3; p <= 100; ++p) records += p == 100 ? "1,\"07-08-16\",2\n1,1\n3,1\n" : "0,\"\",0\n,0\n,0\n";
    return records;
  }());
  struct Expect {
    int puzzle;
    const char* number;
    const char* level;
    const char* stones;
    const char* status;
  };
  // Level 6 is shown as 古典 rather than a number; a cleared puzzle's status shows its record date.
  const Expect cases[] = {
      {1, "1", "古典", "3", "---"},
      {2, "2", "1", "0", "---"},
      {100, "100", "2", "2", "07-08-16 ｸﾘｱ"},
  };
  for (const Expect& c : cases) {
    SCOPED_TRACE(c.puzzle);
    game.GoTo(c.puzzle);
    EXPECT_EQ(game.Caption(PanelText::PuzzleNumber), c.number);
    EXPECT_EQ(game.Caption(PanelText::Level), c.level);
    EXPECT_EQ(game.Caption(PanelText::StoneCount), c.stones);
    EXPECT_EQ(game.Caption(PanelText::Status), c.status);
    EXPECT_EQ(game.screen().Buttons(), PanelButtons::Play);
  }
  game.GoTo(2);
  // Puzzle 2 has no stones, so all 256 circles are hidden.
  for (int i = 0; i < 256; ++i) EXPECT_EQ(game.screen().Circle(i), CircleLook::Hidden);
}

TEST(ShowPuzzle, InTheMiddleOfAPlayBringsEverythingBack) {
  PlayHarness game({{1, {"o..o", "", "...o", "", "", "o"}}});
  game.ClickAll({{1, 1}, {4, 1}, {4, 3}});
  game.Give(Command::Restart);
  EXPECT_EQ(game.Look(1, 1), CircleLook::Stone);
  EXPECT_EQ(game.Look(4, 3), CircleLook::Stone);
  EXPECT_EQ(game.Look(2, 2), CircleLook::Hidden);
  EXPECT_EQ(game.Mark(4, 1), "");
  EXPECT_EQ(game.Mark(4, 3), "");
  EXPECT_EQ(game.play().Length(), 0);
  EXPECT_EQ(game.play().Path().size(), 0u);
  EXPECT_FALSE(game.play().CanRedo()) << "a fresh play: nothing to take again";
}

// The window repaints only what changed: one point for a take, the board for a new puzzle.
TEST(ShowPuzzle, ReportsOnlyWhatChanged) {
  PlayHarness game({{1, {"o..o", "", "...o"}}, {1, {"", "oo"}}});
  // This first take throws away the changes made by starting, so the checks below see only what
  // each step changed.
  game.TakeScreenChanges();
  game.Click(1, 1);
  ScreenChanges changes = game.TakeScreenChanges();
  EXPECT_EQ(changes.points.count(), 1u);
  // (1,1) is point 0.
  EXPECT_TRUE(changes.points.test(0));
  EXPECT_FALSE(changes.panel);

  game.Click(4, 1);
  changes = game.TakeScreenChanges();
  EXPECT_EQ(changes.points.count(), 1u) << "ring and arrow on the same point";

  game.Give(Command::NextPuzzle);
  changes = game.TakeScreenChanges();
  EXPECT_TRUE(changes.panel);
  EXPECT_EQ(changes.points.count(), 5u) << "three stones gone, two new ones shown";
}

}  // namespace
}  // namespace pebron
