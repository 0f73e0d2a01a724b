// The stage editor: entering and leaving, placing stones, the level, saving, erasing and
// going on to the next stage.
#include <gtest/gtest.h>

#include "support/play_harness.h"

namespace pebron {
namespace {

using testing::Crlf;
using testing::DrawnPuzzle;
using testing::PlayHarness;
using testing::SetFileOf;

std::vector<DrawnPuzzle> SetOf(int count) { return std::vector<DrawnPuzzle>(count, DrawnPuzzle{1, {"oo"}}); }

std::string NoRecordsFor(int count) {
  std::string text = "0\n";
  for (int p = 1; p <= count; ++p) text += "0,\"\",0\n,0\n,0\n";
  return text;
}

struct EditorGame : PlayHarness {
  explicit EditorGame(int puzzles) : PlayHarness(SetOf(puzzles), NoRecordsFor(puzzles)) {}
  Editor& editor = game.editor;
  void Enter() { editor.メニューエディタ_Click(); }
  bool MenuEnabled(Menu menu) const { return game.screen.MenuEnabled(menu); }
};

const PanelLabel kPlayButtons[] = {PanelLabel::Label10, PanelLabel::Label11, PanelLabel::Label12_0,
                                   PanelLabel::Label12_1};
const Menu kGreyedInEditor[] = {Menu::パズル, Menu::ヘルプ, Menu::エディタ, Menu::記録表示,
                                Menu::記録初期化, Menu::面データ初期化};

TEST(EditorMode, EnteringShowsAnEmptyStageAfterTheLastPuzzle) {
  EditorGame game(20);
  game.Click(1, 1);  // a play in progress
  game.Enter();
  EXPECT_EQ(game.data.EditorMode, 1);
  EXPECT_EQ(game.data.CurrentPuzzle, 21);
  EXPECT_EQ(game.Caption(PanelLabel::Label7), "21");
  EXPECT_EQ(game.Caption(PanelLabel::Label9), "1");
  EXPECT_EQ(game.Caption(PanelLabel::Label14), "0");
  EXPECT_EQ(game.Caption(PanelLabel::Label16), "面エディタ");
  for (PanelLabel label : {PanelLabel::Label5_0, PanelLabel::Label5_1, PanelLabel::Label7,
                           PanelLabel::Label9, PanelLabel::Label14, PanelLabel::Label16})
    EXPECT_TRUE(game.Visible(label));
  for (PanelLabel label : kPlayButtons) EXPECT_FALSE(game.Visible(label));
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(game.game.screen.Shape1(i), CircleLook::Ring);
    EXPECT_EQ(game.game.screen.Label15(i), "");
  }
  for (Menu menu : kGreyedInEditor) EXPECT_FALSE(game.MenuEnabled(menu));
}

TEST(EditorMode, LeavingDropsWhatWasNotSavedAndStartsAsAtProgramStart) {
  EditorGame game(20);
  const std::string setBefore = game.folder.Read("MENDATA.txt");
  game.data.LevelFilter = 3;
  game.Enter();
  game.Click(5, 5);
  game.editor.Label9_Click();
  game.editor.Label16_Click();

  EXPECT_EQ(game.data.EditorMode, 0);
  EXPECT_EQ(game.data.PuzzleCount, 20);
  EXPECT_EQ(game.data.CurrentPuzzle, 1);
  EXPECT_EQ(game.data.LevelFilter, 0);
  EXPECT_EQ(game.data.ClearFilter, 1);
  EXPECT_EQ(game.folder.Read("MENDATA.txt"), setBefore);
  EXPECT_EQ(game.Look(1, 1), CircleLook::Stone);
  EXPECT_EQ(game.Look(5, 5), CircleLook::Hidden);
  EXPECT_FALSE(game.Visible(PanelLabel::Label5_0));
  for (PanelLabel label : kPlayButtons) EXPECT_TRUE(game.Visible(label));
  for (Menu menu : kGreyedInEditor) EXPECT_TRUE(game.MenuEnabled(menu));
  EXPECT_EQ(game.Caption(PanelLabel::Label16), "---");
}

TEST(EditorMode, StatusLineClickInPlayAndEditorButtonsInPlayDoNothing) {
  EditorGame game(3);
  game.game.screen.TakeChanges();
  game.editor.Label16_Click();
  game.editor.Label7_Click();
  game.editor.Label9_Click();
  EXPECT_FALSE(game.game.screen.TakeChanges().Any());
  EXPECT_EQ(game.data.PuzzleLevel[1], 1);
  EXPECT_EQ(game.data.CurrentPuzzle, 1);
}

TEST(EditorMode, AFullSetRefusesEntry) {
  EditorGame game(100);
  game.Enter();
  EXPECT_EQ(game.view.messages, std::vector<std::string>{"これ以上面を作れません"});
  EXPECT_EQ(game.data.EditorMode, 0);
  for (Menu menu : kGreyedInEditor) EXPECT_TRUE(game.MenuEnabled(menu));
  game.Click(1, 1);
  EXPECT_EQ(game.Look(1, 1), CircleLook::Ring) << "play goes on";
}

TEST(EditorMode, AnEmptySetStartsAtStageOne) {
  EditorGame game(0);
  game.Enter();
  EXPECT_EQ(game.data.CurrentPuzzle, 1);
  EXPECT_EQ(game.data.ClearFlag[1], 0);
}

TEST(EditStones, AClickTogglesAStoneAndTheCountFollows) {
  EditorGame game(0);
  game.Enter();
  game.Click(3, 5);
  EXPECT_EQ(game.Look(3, 5), CircleLook::Stone);
  EXPECT_EQ(game.data.PuzzleCells[1][3][5], 1);
  EXPECT_EQ(game.Caption(PanelLabel::Label14), "1");
  game.Click(4, 5);
  EXPECT_EQ(game.Caption(PanelLabel::Label14), "2");
  game.Click(3, 5);
  EXPECT_EQ(game.Look(3, 5), CircleLook::Ring);
  EXPECT_EQ(game.data.PuzzleCells[1][3][5], 0);
  EXPECT_EQ(game.Caption(PanelLabel::Label14), "1");
  EXPECT_EQ(game.data.StoneTotal[1], 1);
  EXPECT_EQ(game.view.beeps, 0);
}

TEST(EditStones, TheHundredthStoneIsTheLast) {
  EditorGame game(0);
  game.Enter();
  for (int i = 0; i < 100; ++i) game.game.play.Label15_Click(i);
  EXPECT_EQ(game.Caption(PanelLabel::Label14), "100");
  EXPECT_TRUE(game.view.messages.empty());

  game.game.play.Label15_Click(100);
  EXPECT_EQ(game.view.messages, std::vector<std::string>{"これ以上石を置けません"});
  EXPECT_EQ(game.game.screen.Shape1(100), CircleLook::Ring);
  EXPECT_EQ(game.editor.EditorStoneCount, 100);

  game.game.play.Label15_Click(7);
  EXPECT_EQ(game.Caption(PanelLabel::Label14), "99") << "a placed stone can still be removed";
}

TEST(EditStones, TheLevelCyclesOneToFive) {
  EditorGame game(0);
  game.Enter();
  std::vector<std::string> shown;
  for (int i = 0; i < 6; ++i) {
    game.editor.Label9_Click();
    shown.push_back(game.Caption(PanelLabel::Label9));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "3", "4", "5", "1", "2"}));
}

TEST(SaveStage, AnEmptyBoardWritesNothing) {
  EditorGame game(20);
  std::filesystem::remove(game.folder.File("MYDATA.txt"));
  game.Enter();
  game.editor.Label5_Click(1);
  EXPECT_EQ(game.data.PuzzleCount, 20);
  EXPECT_FALSE(game.folder.Exists("MYDATA.txt"));
}

TEST(SaveStage, AppendsTheStageAndRewritesBothFiles) {
  EditorGame game(20);
  game.Enter();
  game.editor.Label9_Click();  // level 2
  game.Click(3, 5);
  game.Click(16, 5);
  game.editor.Label5_Click(1);

  EXPECT_EQ(game.data.PuzzleCount, 21);
  std::vector<DrawnPuzzle> expected = SetOf(20);
  expected.push_back({2, {"", "", "", "", "..o............o"}});
  EXPECT_EQ(game.folder.Read("MENDATA.txt"), SetFileOf(expected));
  EXPECT_EQ(game.data.PuzzleRows[21][5], "0010000000000001");
  EXPECT_EQ(game.folder.Read("MYDATA.txt"), Crlf(NoRecordsFor(20) + "0,\"\",0\n,0\n,0\n"));
  EXPECT_EQ(game.Caption(PanelLabel::Label7), "21") << "the stage stays on the board";
  EXPECT_EQ(game.Look(3, 5), CircleLook::Stone);
}

// "面の消去" and the number label both begin a new stage: the same number while the stage is
// unsaved, the next one once it is saved.
TEST(NewStage, EraseAndNextBeforeAndAfterASave) {
  struct Case {
    const char* name;
    bool saveFirst;
    bool useNumberLabel;
    int expectedStage;
  };
  const Case cases[] = {
      {"erase, unsaved", false, false, 21},
      {"next, unsaved", false, true, 21},
      {"erase, saved", true, false, 22},
      {"next, saved", true, true, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorGame game(20);
    game.Enter();
    game.editor.Label9_Click();
    game.Click(2, 2);
    if (c.saveFirst) game.editor.Label5_Click(1);
    if (c.useNumberLabel) game.editor.Label7_Click();
    else game.editor.Label5_Click(0);

    EXPECT_EQ(game.data.CurrentPuzzle, c.expectedStage);
    EXPECT_EQ(game.data.PuzzleCount, c.saveFirst ? 21 : 20);
    EXPECT_EQ(game.Caption(PanelLabel::Label7), std::to_string(c.expectedStage));
    EXPECT_EQ(game.Caption(PanelLabel::Label9), "1");
    EXPECT_EQ(game.Caption(PanelLabel::Label14), "0");
    EXPECT_EQ(game.Look(2, 2), CircleLook::Ring);
    EXPECT_EQ(game.editor.EditorStoneCount, 0);
  }
}

TEST(NewStage, AfterStageHundredIsRefusedButTheStageCanStillBeSaved) {
  EditorGame game(99);
  game.Enter();
  game.Click(1, 1);
  game.editor.Label5_Click(1);
  ASSERT_EQ(game.data.PuzzleCount, 100);

  game.editor.Label7_Click();
  game.editor.Label5_Click(0);
  EXPECT_EQ(game.view.messages, (std::vector<std::string>(2, "これ以上面を作れません")));
  EXPECT_EQ(game.data.CurrentPuzzle, 100);
  EXPECT_EQ(game.Look(1, 1), CircleLook::Stone);

  game.Click(2, 1);
  game.editor.Label5_Click(1);
  EXPECT_EQ(game.data.PuzzleCount, 100);
  EXPECT_EQ(game.data.PuzzleRows[100][1], "1100000000000000");
}

// A saved stage changed afterwards and left without saving again must not end up in the file
// with a stone count that disagrees with its stored rows, nor with a level that was never saved.
TEST(NewStage, ASavedStageChangedButNotSavedKeepsItsSavedStonesAndLevel) {
  for (bool useNumberLabel : {false, true}) {
    SCOPED_TRACE(useNumberLabel ? "next" : "erase");
    EditorGame game(20);
    game.Enter();
    game.ClickAll({{1, 1}, {2, 1}});
    game.editor.Label9_Click();
    game.editor.Label5_Click(1);  // stage 21: two stones, level 2
    game.ClickAll({{3, 1}, {4, 1}, {5, 1}});  // changed, not saved
    game.editor.Label9_Click();
    game.editor.Label9_Click();
    if (useNumberLabel) game.editor.Label7_Click();
    else game.editor.Label5_Click(0);
    game.Click(9, 9);
    game.editor.Label5_Click(1);  // stage 22

    std::vector<DrawnPuzzle> expected = SetOf(20);
    expected.push_back({2, {"oo"}});
    expected.push_back({1, {"", "", "", "", "", "", "", "", "........o"}});
    EXPECT_EQ(game.folder.Read("MENDATA.txt"), SetFileOf(expected));
    EXPECT_EQ(game.folder.Read("MYDATA.txt"), Crlf(NoRecordsFor(21) + "0,\"\",0\n,0\n"));

    auto reloaded = std::make_unique<GameData>();
    Store store(*reloaded, game.folder.Path());
    ASSERT_FALSE(store.LoadData());
  }
}

TEST(SaveStage, AFailedWriteIsReportedAndTheStageStaysUnsaved) {
  EditorGame game(20);
  const std::string setBefore = game.folder.Read("MENDATA.txt");
  game.Enter();
  game.Click(4, 4);
  std::filesystem::remove(game.folder.File("MYDATA.txt"));
  std::filesystem::create_directory(game.folder.File("MYDATA.txt"));
  game.editor.Label5_Click(1);

  ASSERT_EQ(game.view.saveErrors.size(), 1u);
  EXPECT_EQ(game.data.PuzzleCount, 20);
  EXPECT_EQ(game.folder.Read("MENDATA.txt"), setBefore);

  // Once the folder is writable again, the same stage saves as stage 21.
  std::filesystem::remove(game.folder.File("MYDATA.txt"));
  game.editor.Label5_Click(1);
  EXPECT_EQ(game.data.PuzzleCount, 21);
}

TEST(EditorMode, TheRecordPathButtonsActOnTheStageNumber) {
  PlayHarness game({{1, {"oo"}}}, "1\n1,\"07-08-16\",1\n1,1\n2,1\n");
  game.play.Label6_Click(0);
  ASSERT_TRUE(game.game.screen.Label17(0).visible);
  game.game.editor.メニューエディタ_Click();
  EXPECT_TRUE(game.game.screen.Label17(0).visible) << "a list shown before stays while editing";
  game.game.screen.TakeChanges();
  game.play.Label6_Click(1);
  EXPECT_FALSE(game.game.screen.TakeChanges().Any()) << "stage 2 has no record";
}

}  // namespace
}  // namespace pebron
