// The stage editor: entering and leaving, placing stones, the level, saving, erasing and
// going on to the next stage.
#include <gtest/gtest.h>

#include <functional>

#include "play/game_texts.h"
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
  void Enter() { editor.EnterEditor(); }
  bool MenuEnabled(Menu menu) const { return game.screen.MenuEnabled(menu); }
};

const PanelLabel kPlayButtons[] = {PanelLabel::UndoButton, PanelLabel::RestartButton, PanelLabel::PreviousButton,
                                   PanelLabel::NextButton};
const Menu kGreyedInEditor[] = {Menu::PuzzleMenu, Menu::HelpMenu, Menu::EditorItem, Menu::ShowRecordsItem,
                                Menu::ResetRecordsItem, Menu::ResetStageDataItem};

TEST(EditorMode, EnteringShowsAnEmptyStageAfterTheLastPuzzle) {
  EditorGame game(20);
  game.Click(1, 1);  // a play in progress
  game.Enter();
  EXPECT_EQ(game.data.EditorMode, 1);
  EXPECT_EQ(game.data.CurrentPuzzle, 21);
  EXPECT_EQ(game.Caption(PanelLabel::PuzzleNumber), "21");
  EXPECT_EQ(game.Caption(PanelLabel::Level), "1");
  EXPECT_EQ(game.Caption(PanelLabel::StoneCount), "0");
  EXPECT_EQ(game.Caption(PanelLabel::Status), "面エディタ");
  for (PanelLabel label : {PanelLabel::ClearStageButton, PanelLabel::SaveStageButton, PanelLabel::PuzzleNumber,
                           PanelLabel::Level, PanelLabel::StoneCount, PanelLabel::Status})
    EXPECT_TRUE(game.Visible(label));
  for (PanelLabel label : kPlayButtons) EXPECT_FALSE(game.Visible(label));
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(game.game.screen.Circle(i), CircleLook::Ring);
    EXPECT_EQ(game.game.screen.PathMark(i), "");
  }
  for (Menu menu : kGreyedInEditor) EXPECT_FALSE(game.MenuEnabled(menu));
}

TEST(EditorMode, LeavingDropsWhatWasNotSavedAndStartsAsAtProgramStart) {
  EditorGame game(20);
  const std::string setBefore = game.folder.Read("MENDATA.txt");
  game.data.LevelFilter = 3;
  game.Enter();
  game.Click(5, 5);
  game.editor.RaiseLevel();
  game.view.answers = {"はい"};
  game.editor.LeaveEditor();

  EXPECT_EQ(game.data.EditorMode, 0);
  EXPECT_EQ(game.data.PuzzleCount, 20);
  EXPECT_EQ(game.data.CurrentPuzzle, 1);
  EXPECT_EQ(game.data.LevelFilter, 0);
  EXPECT_EQ(game.data.ClearFilter, 1);
  EXPECT_EQ(game.folder.Read("MENDATA.txt"), setBefore);
  EXPECT_EQ(game.Look(1, 1), CircleLook::Stone);
  EXPECT_EQ(game.Look(5, 5), CircleLook::Hidden);
  EXPECT_FALSE(game.Visible(PanelLabel::ClearStageButton));
  for (PanelLabel label : kPlayButtons) EXPECT_TRUE(game.Visible(label));
  for (Menu menu : kGreyedInEditor) EXPECT_TRUE(game.MenuEnabled(menu));
  EXPECT_EQ(game.Caption(PanelLabel::Status), "---");
}

TEST(EditorMode, StatusLineClickInPlayAndEditorButtonsInPlayDoNothing) {
  EditorGame game(3);
  game.game.screen.TakeChanges();
  game.editor.LeaveEditor();
  game.editor.StartEmptyStage();
  game.editor.RaiseLevel();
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
  EXPECT_EQ(game.Caption(PanelLabel::StoneCount), "1");
  game.Click(4, 5);
  EXPECT_EQ(game.Caption(PanelLabel::StoneCount), "2");
  game.Click(3, 5);
  EXPECT_EQ(game.Look(3, 5), CircleLook::Ring);
  EXPECT_EQ(game.data.PuzzleCells[1][3][5], 0);
  EXPECT_EQ(game.Caption(PanelLabel::StoneCount), "1");
  EXPECT_EQ(game.data.StoneTotal[1], 1);
  EXPECT_EQ(game.view.beeps, 0);
}

TEST(EditStones, TheHundredthStoneIsTheLast) {
  EditorGame game(0);
  game.Enter();
  for (int i = 0; i < 100; ++i) game.game.play.ClickPoint(i);
  EXPECT_EQ(game.Caption(PanelLabel::StoneCount), "100");
  EXPECT_TRUE(game.view.messages.empty());

  game.game.play.ClickPoint(100);
  EXPECT_EQ(game.view.messages, std::vector<std::string>{"これ以上石を置けません"});
  EXPECT_EQ(game.game.screen.Circle(100), CircleLook::Ring);
  EXPECT_EQ(game.editor.StoneCount(), 100);

  game.game.play.ClickPoint(7);
  EXPECT_EQ(game.Caption(PanelLabel::StoneCount), "99") << "a placed stone can still be removed";
}

TEST(EditStones, TheLevelCyclesOneToFive) {
  EditorGame game(0);
  game.Enter();
  std::vector<std::string> shown;
  for (int i = 0; i < 6; ++i) {
    game.editor.RaiseLevel();
    shown.push_back(game.Caption(PanelLabel::Level));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "3", "4", "5", "1", "2"}));
}

TEST(SaveStage, AnEmptyBoardWritesNothing) {
  EditorGame game(20);
  std::filesystem::remove(game.folder.File("MYDATA.txt"));
  game.Enter();
  game.editor.SaveStage();
  EXPECT_EQ(game.data.PuzzleCount, 20);
  EXPECT_FALSE(game.folder.Exists("MYDATA.txt"));
}

TEST(SaveStage, AppendsTheStageAndRewritesBothFiles) {
  EditorGame game(20);
  game.Enter();
  game.editor.RaiseLevel();  // level 2
  game.Click(3, 5);
  game.Click(16, 5);
  game.editor.SaveStage();

  EXPECT_EQ(game.data.PuzzleCount, 21);
  std::vector<DrawnPuzzle> expected = SetOf(20);
  expected.push_back({2, {"", "", "", "", "..o............o"}});
  EXPECT_EQ(game.folder.Read("MENDATA.txt"), SetFileOf(expected));
  EXPECT_EQ(game.data.PuzzleRows[21][5], "0010000000000001");
  EXPECT_EQ(game.folder.Read("MYDATA.txt"), Crlf(NoRecordsFor(20) + "0,\"\",0\n,0\n,0\n"));
  EXPECT_EQ(game.Caption(PanelLabel::PuzzleNumber), "21") << "the stage stays on the board";
  EXPECT_EQ(game.Look(3, 5), CircleLook::Stone);
}

// An empty stage ("面の消去", or the number label): the same number while the stage is unsaved,
// the next one once it is saved.
TEST(NewStage, EmptyStageBeforeAndAfterASave) {
  struct Case {
    const char* name;
    bool saveFirst;
    int expectedStage;
  };
  const Case cases[] = {
      {"unsaved", false, 21},
      {"saved", true, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorGame game(20);
    game.Enter();
    game.editor.RaiseLevel();
    game.Click(2, 2);
    if (c.saveFirst) game.editor.SaveStage();
    game.view.answers = {"はい"};  // to drop the stones not saved
    game.editor.StartEmptyStage();
    EXPECT_EQ(game.view.questions.size(), c.saveFirst ? 0u : 1u);

    EXPECT_EQ(game.data.CurrentPuzzle, c.expectedStage);
    EXPECT_EQ(game.data.PuzzleCount, c.saveFirst ? 21 : 20);
    EXPECT_EQ(game.Caption(PanelLabel::PuzzleNumber), std::to_string(c.expectedStage));
    EXPECT_EQ(game.Caption(PanelLabel::Level), "1");
    EXPECT_EQ(game.Caption(PanelLabel::StoneCount), "0");
    EXPECT_EQ(game.Look(2, 2), CircleLook::Ring);
    EXPECT_EQ(game.editor.StoneCount(), 0);
  }
}

TEST(NewStage, AfterStageHundredIsRefusedButTheStageCanStillBeSaved) {
  EditorGame game(99);
  game.Enter();
  game.Click(1, 1);
  game.editor.SaveStage();
  ASSERT_EQ(game.data.PuzzleCount, 100);

  game.editor.StartEmptyStage();
  EXPECT_EQ(game.view.messages, (std::vector<std::string>{"第100問を保存しました。", "これ以上面を作れません"}));
  EXPECT_EQ(game.data.CurrentPuzzle, 100);
  EXPECT_EQ(game.Look(1, 1), CircleLook::Stone);

  game.Click(2, 1);
  game.editor.SaveStage();
  EXPECT_EQ(game.data.PuzzleCount, 100);
  EXPECT_EQ(game.data.PuzzleRows[100][1], "1100000000000000");
}

// A saved stage changed afterwards and left without saving again must not end up in the file
// with a stone count that disagrees with its stored rows, nor with a level that was never saved.
TEST(NewStage, ASavedStageChangedButNotSavedKeepsItsSavedStonesAndLevel) {
  EditorGame game(20);
  game.Enter();
  game.ClickAll({{1, 1}, {2, 1}});
  game.editor.RaiseLevel();
  game.editor.SaveStage();  // stage 21: two stones, level 2
  game.ClickAll({{3, 1}, {4, 1}, {5, 1}});  // changed, not saved
  game.editor.RaiseLevel();
  game.editor.RaiseLevel();
  game.view.answers = {"はい"};
  game.editor.StartEmptyStage();
  game.Click(9, 9);
  game.editor.SaveStage();  // stage 22

  std::vector<DrawnPuzzle> expected = SetOf(20);
  expected.push_back({2, {"oo"}});
  expected.push_back({1, {"", "", "", "", "", "", "", "", "........o"}});
  EXPECT_EQ(game.folder.Read("MENDATA.txt"), SetFileOf(expected));
  EXPECT_EQ(game.folder.Read("MYDATA.txt"), Crlf(NoRecordsFor(21) + "0,\"\",0\n,0\n"));

  auto reloaded = std::make_unique<GameData>();
  Store store(*reloaded, game.folder.Path());
  ASSERT_FALSE(store.LoadData());
}

// The author is told which stage was saved, each time.
TEST(SaveStage, TellsTheStageSaved) {
  EditorGame game(20);
  game.Enter();
  game.Click(1, 1);
  game.editor.SaveStage();
  game.Click(1, 2);
  game.editor.SaveStage();
  EXPECT_EQ(game.view.messages, (std::vector<std::string>{"第21問を保存しました。", "第21問を保存しました。"}));
  EXPECT_TRUE(game.view.questions.empty()) << "a stage that can be cleared is saved without a question";
}

// From level 3 on the game's puzzles have a single clearing path: a stage saved at such a level
// with a second one is saved all the same, and the author is told so. The hook can be cleared
// from either end; the other drawing from one stone only.
TEST(SaveStage, ASecondClearingPathFromLevelThreeOnIsTold) {
  const std::vector<std::string> hook = {".oo", "..o", "..o"};
  const std::vector<std::string> onePath = {"..o..", "..oo.", ".....", "o.o..", "o.o.."};
  const struct {
    const char* name;
    std::vector<std::string> drawing;
    int level;
    bool told;
  } cases[] = {
      {"two paths, level 3", hook, 3, true},
      {"two paths, level 5", hook, 5, true},
      {"two paths, level 2", hook, 2, false},
      {"one path, level 3", onePath, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditorGame game(20);
    game.Enter();
    for (int level = 1; level < c.level; ++level) game.editor.RaiseLevel();
    for (size_t y = 0; y < c.drawing.size(); ++y)
      for (size_t x = 0; x < c.drawing[y].size(); ++x)
        if (c.drawing[y][x] == 'o') game.Click(static_cast<int>(x) + 1, static_cast<int>(y) + 1);
    game.editor.SaveStage();
    EXPECT_EQ(game.data.PuzzleCount, 21) << "saved either way";
    EXPECT_TRUE(game.view.questions.empty());
    const std::string saved = "第21問を保存しました。";
    EXPECT_EQ(game.view.messages, std::vector<std::string>{c.told ? saved + "\n" + SeveralPathsNote : saved});
  }
}

// Two stones on a diagonal: no path takes both. The author is asked, and may still save it.
TEST(SaveStage, AStageThatCannotBeClearedIsSavedOnlyWhenTheAuthorSaysSo) {
  for (const char* answer : {"保存しない", "保存する"}) {
    SCOPED_TRACE(answer);
    EditorGame game(20);
    const auto before = game.folder.Snapshot();
    game.Enter();
    game.ClickAll({{1, 1}, {2, 2}});
    game.view.answers = {answer};
    game.editor.SaveStage();
    ASSERT_EQ(game.view.questions.size(), 1u);
    EXPECT_EQ(game.view.questions[0].text, "この面はクリアできません");
    EXPECT_EQ(game.view.questions[0].answers, (std::vector<std::string>{"保存する", "保存しない"}));
    const bool saved = std::string(answer) == "保存する";
    EXPECT_EQ(game.data.PuzzleCount, saved ? 21 : 20);
    EXPECT_EQ(game.view.messages, saved ? std::vector<std::string>{"第21問を保存しました。"} : std::vector<std::string>{});
    if (!saved) {
      EXPECT_EQ(game.folder.Snapshot(), before);
    }
    EXPECT_EQ(game.Look(2, 2), CircleLook::Stone) << "the stage stays on the board either way";
  }
}

// Leaving the editor, ending the game in it, or an empty stage in its place ("面の消去", the
// number label) asks only when stones would be lost that a save would keep; a no leaves
// everything as it was.
TEST(EditorMode, StonesNotSavedAreAskedAboutBeforeTheyGo) {
  struct Case {
    const char* name;
    std::function<void(EditorGame&)> edit;
    bool asked;
  };
  const Case cases[] = {
      {"nothing placed", [](EditorGame&) {}, false},
      {"a level raised on an empty board", [](EditorGame& g) { g.editor.RaiseLevel(); }, false},
      {"stones placed", [](EditorGame& g) { g.ClickAll({{1, 1}, {3, 1}}); }, true},
      {"saved and not changed since", [](EditorGame& g) { g.Click(1, 1); g.editor.SaveStage(); }, false},
      {"saved, then changed", [](EditorGame& g) { g.Click(1, 1); g.editor.SaveStage(); g.Click(1, 2); }, true},
      {"saved, then its level raised", [](EditorGame& g) { g.Click(1, 1); g.editor.SaveStage(); g.editor.RaiseLevel(); }, true},
      {"placed, then erased",
       [](EditorGame& g) {
         g.Click(1, 1);
         g.view.answers = {"はい"};
         g.editor.StartEmptyStage();
         g.view.questions.clear();
       },
       false},
  };
  enum class Way { Leave, EndGame, EmptyStage };
  for (const Case& c : cases) {
    for (Way way : {Way::Leave, Way::EndGame, Way::EmptyStage}) {
      const char* wayName[] = {", leaving", ", ending the game", ", an empty stage"};
      SCOPED_TRACE(std::string(c.name) + wayName[static_cast<int>(way)]);
      EditorGame game(20);
      game.Enter();
      c.edit(game);
      const int stage = game.data.CurrentPuzzle;
      const bool savedStage = game.data.PuzzleCount == stage;
      const int stones = game.editor.StoneCount();
      // Each way, and whether it went on: the editor left, the game free to end, the stage on
      // the board replaced.
      const auto go = [&game, way, stage] {
        switch (way) {
          case Way::Leave:
            game.editor.LeaveEditor();
            return game.data.EditorMode == 0;
          case Way::EndGame:
            return game.editor.MayEndGame();
          case Way::EmptyStage:
            game.editor.StartEmptyStage();
            return game.editor.StoneCount() == 0 && game.Look(1, 1) == CircleLook::Ring &&
                   (game.data.CurrentPuzzle != stage || game.data.PuzzleCount < stage);
        }
        return false;
      };
      game.view.answers = {"いいえ"};
      const bool wentOn = go();
      ASSERT_EQ(game.view.questions.size(), c.asked ? 1u : 0u);
      if (!c.asked) continue;
      EXPECT_FALSE(wentOn);
      const char* then = way == Way::Leave     ? "保存しないで面エディタを終わりますか？"
                         : way == Way::EndGame ? "保存しないでゲームを終わりますか？"
                         : savedStage          ? "保存しないで次の面に進みますか？"
                                               : "保存しないで石を消しますか？";
      EXPECT_EQ(game.view.questions[0].text,
                "第" + std::to_string(stage) + "問に置いた石は保存していません。\n" + then);
      EXPECT_EQ(game.view.questions[0].answers, (std::vector<std::string>{"はい", "いいえ"}));
      EXPECT_EQ(game.data.EditorMode, 1);
      EXPECT_EQ(game.data.CurrentPuzzle, stage);
      EXPECT_EQ(game.editor.StoneCount(), stones);
      EXPECT_EQ(game.Look(1, 1), stones > 0 ? CircleLook::Stone : CircleLook::Ring);
      EXPECT_EQ(game.Caption(PanelLabel::Status), "面エディタ");

      game.view.answers = {"はい"};
      EXPECT_TRUE(go());
    }
  }
  EditorGame inPlay(3);
  EXPECT_TRUE(inPlay.editor.MayEndGame());
  EXPECT_TRUE(inPlay.view.questions.empty());
}

TEST(SaveStage, AFailedWriteIsReportedAndTheStageStaysUnsaved) {
  EditorGame game(20);
  const std::string setBefore = game.folder.Read("MENDATA.txt");
  game.Enter();
  game.Click(4, 4);
  std::filesystem::remove(game.folder.File("MYDATA.txt"));
  std::filesystem::create_directory(game.folder.File("MYDATA.txt"));
  game.editor.SaveStage();

  ASSERT_EQ(game.view.saveErrors.size(), 1u);
  EXPECT_EQ(game.data.PuzzleCount, 20);
  EXPECT_EQ(game.folder.Read("MENDATA.txt"), setBefore);

  // Once the folder is writable again, the same stage saves as stage 21.
  std::filesystem::remove(game.folder.File("MYDATA.txt"));
  game.editor.SaveStage();
  EXPECT_EQ(game.data.PuzzleCount, 21);
}

TEST(EditorMode, TheRecordPathButtonsActOnTheStageNumber) {
  PlayHarness game({{1, {"oo"}}}, "1\n1,\"07-08-16\",1\n1,1\n2,1\n");
  game.play.ShowRecordPath();
  ASSERT_TRUE(game.game.screen.PathCell(0).visible);
  game.game.editor.EnterEditor();
  EXPECT_TRUE(game.game.screen.PathCell(0).visible) << "a list shown before stays while editing";
  game.game.screen.TakeChanges();
  game.play.ShowRecordPath();
  EXPECT_FALSE(game.game.screen.TakeChanges().Any()) << "stage 2 has no record";
}

}  // namespace
}  // namespace pebron
