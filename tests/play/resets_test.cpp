// The two reset commands as the player gives them from the menu.
#include <gtest/gtest.h>

#include "support/play_harness.h"

namespace pebron {
namespace {

using testing::PlayHarness;

const char* const kClearedFirst = "1\n1,\"07-08-16\",1\n1,1\n2,1\n0,\"\",0\n,0\n";

TEST(ResetCommands, RecordsResetLeavesTheStatusLineUntilThePuzzleIsShownAgain) {
  PlayHarness game({{1, {"oo"}}, {1, {"o"}}}, kClearedFirst);
  game.play.StartFromFirst();
  ASSERT_EQ(game.Caption(PanelLabel::Status), "07-08-16 ｸﾘｱ");
  game.play.ResetRecords();
  EXPECT_EQ(game.Caption(PanelLabel::Status), "07-08-16 ｸﾘｱ");
  EXPECT_EQ(game.folder.Read("MYDATA.txt"), testing::Crlf("0\n0,\"\",0\n0,0\n0,0\n0,\"\",0\n0,0\n"));
  game.play.Restart();
  EXPECT_EQ(game.Caption(PanelLabel::Status), "---");
  game.play.StartFromFirstUncleared();
  EXPECT_EQ(game.data.CurrentPuzzle, 1) << "puzzle 1 is the first uncleared one now";
}

TEST(ResetCommands, StageDataResetShowsTheEmptySetAsTheNextStartWould) {
  PlayHarness game({{1, {"oo"}}, {1, {"o"}}}, kClearedFirst);
  game.play.NextPuzzle();
  game.Click(1, 1);
  game.play.ResetStageData();
  EXPECT_EQ(game.folder.Read("MENDATA.txt"), "0\r\n");
  EXPECT_EQ(game.folder.Read("MYDATA.txt"), "0\r\n");
  EXPECT_EQ(game.data.CurrentPuzzle, 1);
  EXPECT_EQ(game.data.LevelFilter, 0);
  EXPECT_EQ(game.data.ClearFilter, 0);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(game.game.screen.Circle(i), CircleLook::Hidden);
  EXPECT_EQ(game.Caption(PanelLabel::StoneCount), "0");
  EXPECT_EQ(game.Caption(PanelLabel::Status), "---");
  game.play.NextPuzzle();
  game.Click(1, 1);
  EXPECT_EQ(game.view.beeps, 1) << "nothing of the old set can be played";
}

}  // namespace
}  // namespace pebron
