// Taking back the last stone, and starting the puzzle again.
#include <gtest/gtest.h>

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
  EXPECT_EQ(game.view.beeps, 0);
  EXPECT_EQ(game.Look(1, 1), CircleLook::Stone);
}

TEST(Undo, GivesBackOneStoneAtATime) {
  PlayHarness game(kBoard);
  game.ClickAll({{1, 1}, {4, 1}, {4, 3}});
  ASSERT_EQ(game.play().Length(), 5);
  const size_t sounds = game.view.sounds.size();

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
  EXPECT_EQ(game.view.sounds.size(), sounds) << "undo plays no sound";
  EXPECT_EQ(game.view.beeps, 0);
}

TEST(Undo, OfATurnLetsThePathGoStraightOn) {
  PlayHarness game(kBoard);
  game.ClickAll({{1, 1}, {4, 1}, {4, 3}});
  game.Click(7, 1);
  EXPECT_EQ(game.view.beeps, 1) << "(7,1) is off the line of (4,3)";
  game.Give(Command::Undo);
  game.Click(7, 1);
  EXPECT_EQ(game.view.beeps, 1) << "after the undo, (7,1) lies straight on from (4,1)";
  EXPECT_EQ(game.Mark(7, 1), "→");
  EXPECT_EQ(game.play().Length(), 6);
}

TEST(Undo, BackToTheStartAfterARefusedClickAcceptsAnyFirstStone) {
  PlayHarness game(kBoard);
  game.ClickAll({{1, 1}, {4, 3}});  // the second is off the line: refused
  EXPECT_EQ(game.view.beeps, 1);
  game.Give(Command::Undo);
  game.Click(4, 3);
  EXPECT_EQ(game.view.beeps, 1);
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
  EXPECT_EQ(two.view.beeps, 0);
}

}  // namespace
}  // namespace pebron
