// Taking back the last stone, taking it again, and starting the puzzle again; taking back after a
// clear.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/play_harness.h"

namespace pebron {
namespace {

using testing::PlayHarness;

// (1,1) → (4,1) → (4,3) has length 5; (7,1) lies straight on from (4,1), and (1,9) is never
// reached, so no play here ends in a clear.
const std::vector<testing::DrawnPuzzle> kBoard = {
    {1, {"o..o..o", "", "...o", "", "", "", "", "", "o"}}};

TEST(Undo, BeforeAnyTakeDoesNothing) {
  PlayHarness game(kBoard);
  game.Give(Command::Undo);
  EXPECT_EQ(game.play().Path().size(), 0u);
  EXPECT_EQ(game.player.beeps, 0);
  EXPECT_EQ(game.Look(1, 1), CircleLook::Stone);
}

TEST(Undo, GivesBackOneStoneAtATime) {
  PlayHarness game(kBoard);
  game.ClickAll({{1, 1}, {4, 1}, {4, 3}});
  ASSERT_EQ(game.play().Length(), 5);
  const size_t sounds = game.player.sounds.size();

  struct Expect {
    int x, y;      // the stone given back
    int length;    // the path length afterwards
  };
  const Expect undos[] = {{4, 3, 3}, {4, 1, 0}, {1, 1, 0}};
  for (const Expect& undo : undos) {
    game.Give(Command::Undo);
    EXPECT_EQ(game.Look(undo.x, undo.y), CircleLook::Stone);
    EXPECT_EQ(game.Mark(undo.x, undo.y), "");
    EXPECT_EQ(game.play().StoneLeft({undo.x, undo.y}), true);
    EXPECT_EQ(game.play().Length(), undo.length);
  }
  EXPECT_EQ(game.play().Path().size(), 0u);
  EXPECT_EQ(game.player.sounds.size(), sounds) << "undo plays no sound";
  EXPECT_EQ(game.player.beeps, 0);
}

TEST(Undo, OfATurnLetsThePathGoStraightOn) {
  PlayHarness game(kBoard);
  game.ClickAll({{1, 1}, {4, 1}, {4, 3}});
  game.Click(7, 1);
  EXPECT_EQ(game.player.beeps, 1) << "(7,1) is off the line of (4,3)";
  game.Give(Command::Undo);
  game.Click(7, 1);
  EXPECT_EQ(game.player.beeps, 1) << "after the undo, (7,1) lies straight on from (4,1)";
  EXPECT_EQ(game.Mark(7, 1), "→");
  EXPECT_EQ(game.play().Length(), 6);
}

TEST(Undo, BackToTheStartAfterARefusedClickAcceptsAnyFirstStone) {
  PlayHarness game(kBoard);
  game.ClickAll({{1, 1}, {4, 3}});  // the second is off the line: refused
  EXPECT_EQ(game.player.beeps, 1);
  game.Give(Command::Undo);
  game.Click(4, 3);
  EXPECT_EQ(game.player.beeps, 1);
  EXPECT_EQ(game.Look(4, 3), CircleLook::Ring);
  EXPECT_EQ(game.Mark(4, 3), "");
}

TEST(Restart, BringsEveryStoneBackAtAnyMoment) {
  PlayHarness game(kBoard);
  game.ClickAll({{1, 1}, {4, 1}, {4, 3}});
  game.Give(Command::Restart);
  for (auto [x, y] : {std::pair{1, 1}, {4, 1}, {4, 3}}) {
    EXPECT_EQ(game.Look(x, y), CircleLook::Stone);
    EXPECT_EQ(game.Mark(x, y), "");
  }
  EXPECT_EQ(game.play().Path().size(), 0u);
  EXPECT_EQ(game.play().Length(), 0);
  EXPECT_TRUE(game.play().Path().empty());
  EXPECT_EQ(game.Caption(PanelText::Status), "---");

  // After a clear too: a puzzle of two stones.
  PlayHarness two({{1, {"oo"}}});
  two.ClickAll({{1, 1}, {2, 1}});
  ASSERT_TRUE(two.play().Cleared());
  two.Give(Command::Restart);
  EXPECT_FALSE(two.play().Cleared());
  EXPECT_EQ(two.Caption(PanelText::Status), "07-08-16 ｸﾘｱ");
  two.Click(2, 1);
  EXPECT_EQ(two.player.beeps, 0);
}

TEST(Redo, TakesAgainWhatUndoGaveBackAsATakeDoes) {
  PlayHarness game(kBoard);
  game.ClickAll({{1, 1}, {4, 1}, {4, 3}});
  EXPECT_FALSE(game.game.CanRedo());
  game.Give(Command::Undo);
  game.Give(Command::Undo);
  ASSERT_TRUE(game.game.CanRedo());
  const size_t sounds = game.player.sounds.size();

  game.Give(Command::Redo);
  EXPECT_EQ(game.Look(4, 1), CircleLook::Ring);
  EXPECT_EQ(game.Mark(4, 1), "→");
  EXPECT_EQ(game.play().Length(), 3);
  game.Give(Command::Redo);
  EXPECT_EQ(game.Look(4, 3), CircleLook::Ring);
  EXPECT_EQ(game.Mark(4, 3), "↓");
  EXPECT_EQ(game.play().Length(), 5);
  EXPECT_EQ(game.player.sounds.size(), sounds + 2) << "each stone taken again sounds as a take";
  EXPECT_FALSE(game.game.CanRedo());

  game.TakeScreenChanges();
  game.Give(Command::Redo);  // nothing left to take again
  EXPECT_FALSE(game.TakeScreenChanges().Any());
  EXPECT_EQ(game.player.beeps, 0);
}

TEST(Redo, ARefusedClickKeepsWhatCanBeTakenAgainAndANewTakeDropsIt) {
  PlayHarness game(kBoard);
  game.ClickAll({{1, 1}, {4, 1}, {4, 3}});
  game.Give(Command::Undo);
  game.Click(1, 9);  // off the line of (4,1): refused
  EXPECT_EQ(game.player.beeps, 1);
  ASSERT_TRUE(game.game.CanRedo());
  game.Give(Command::Redo);
  EXPECT_EQ(game.play().Path().back(), (Point{4, 3}));

  game.Give(Command::Undo);
  game.Give(Command::Undo);
  game.Click(1, 9);  // down from (1,1): another way
  EXPECT_EQ(game.player.beeps, 1);
  EXPECT_FALSE(game.game.CanRedo());
  game.Give(Command::Redo);
  EXPECT_EQ(game.play().Path(), (std::vector<Point>{{1, 1}, {1, 9}}));
  EXPECT_EQ(game.Look(4, 1), CircleLook::Stone) << "the stone given back stays on the board";

  // Restart and a new puzzle begin a play with no history.
  game.Give(Command::Undo);
  game.Give(Command::Restart);
  EXPECT_FALSE(game.game.CanUndo());
  EXPECT_FALSE(game.game.CanRedo());
}

// A rectangle of four stones, cleared around its short sides (length 5) or its long ones (7).
TEST(UndoAfterAClear, KeepsTheRecordAndALongerClearImprovesIt) {
  PlayHarness game({{1, {"o..o", "o..o"}}});
  game.player.today = "2026-01-01";
  game.ClickAll({{4, 2}, {4, 1}, {1, 1}, {1, 2}});
  ASSERT_TRUE(game.play().Cleared());
  ASSERT_EQ(game.RecordOf(1).length, 5);
  const std::string recordsAfterTheClear = game.folder.Read("MYDATA.txt");

  game.player.today = "2026-01-02";
  game.Give(Command::Undo);
  EXPECT_FALSE(game.play().Cleared());
  EXPECT_EQ(game.Look(1, 2), CircleLook::Stone);
  EXPECT_EQ(game.Caption(PanelText::Status), "26-01-01 ｸﾘｱ") << "the record the clear made";
  EXPECT_EQ(game.RecordOf(1).length, 5);
  EXPECT_EQ(game.folder.Read("MYDATA.txt"), recordsAfterTheClear) << "taking back writes nothing";

  // Taken again: a clear of the same length, which changes no record.
  game.Give(Command::Redo);
  EXPECT_TRUE(game.play().Cleared());
  EXPECT_EQ(game.Caption(PanelText::Status), "ｸﾘｱ! おめでとう");
  EXPECT_EQ(game.RecordOf(1).date, "26-01-01");
  EXPECT_EQ(game.folder.Read("MYDATA.txt"), recordsAfterTheClear);

  // Back to the first stone and round the long way: a better record.
  game.Give(Command::Undo);
  game.Give(Command::Undo);
  game.Give(Command::Undo);
  game.Give(Command::Undo);
  game.ClickAll({{1, 1}, {4, 1}, {4, 2}, {1, 2}});
  EXPECT_EQ(game.player.beeps, 0);
  EXPECT_EQ(game.Caption(PanelText::Status), "ｸﾘｱ! 記録更新");
  EXPECT_EQ(game.RecordOf(1).length, 7);
  EXPECT_EQ(game.RecordOf(1).date, "26-01-02");
  EXPECT_EQ(game.folder.Read("MYDATA.txt"), testing::Crlf("1\n1,\"26-01-02\",7\n1,1\n4,1\n4,2\n1,2\n"));
  EXPECT_EQ(std::count(game.player.sounds.begin(), game.player.sounds.end(), GameSound::Cleared), 3);
}

}  // namespace
}  // namespace pebron
