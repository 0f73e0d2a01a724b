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

// Each puzzle is the same level-1 drawing of two stones side by side at the start of the first
// row, so a set of any size can be built and compared exactly; a count of 0 gives an empty set.
std::vector<DrawnPuzzle> SetOf(int count) { return std::vector<DrawnPuzzle>(count, DrawnPuzzle{1, {"oo"}}); }

// Builds a record file with a leading "0" line and one block per puzzle: a `0,"",0` line and then
// one ",0" line per stone. The expected files in the save tests bear this out: the two-stone stage
// 21 gets two ",0" lines and the one-stone stage 22 gets one. The two ",0" lines here match the
// two stones of each SetOf puzzle.
std::string NoRecordsFor(int count) {
  std::string text = "0\n";
  for (int p = 1; p <= count; ++p) text += "0,\"\",0\n,0\n,0\n";
  return text;
}

// Stage dereferences what EditorStageShown returns without a check, so the tests call it only
// after Enter has put the game in the editor.
struct EditorGame : PlayHarness {
  explicit EditorGame(int puzzles) : PlayHarness(SetOf(puzzles), NoRecordsFor(puzzles)) {}
  void Enter() { Give(Command::EnterEditor); }
  bool InEditor() const { return game.InEditor(); }
  EditorStage Stage() const { return *game.EditorStageShown(); }
};

// The commands of the menus the design greys in the editor: the whole パズル and ヘルプ menus,
// and the editor's own item, the records and the two resets of オプション.
const Command kGreyedInEditor[] = {Command::StartFromFirst, Command::StartFromFirstUncleared,
                                   Command::StartFromSelection, Command::Restart,
                                   Command::PreviousPuzzle,   Command::NextPuzzle,
                                   Command::ShowHint,         Command::QuitGame,
                                   Command::ShowRules,        Command::ShowPlayHelp,
                                   Command::ShowVersion,      Command::EnterEditor,
                                   Command::ShowRecords,      Command::ResetRecords,
                                   Command::ResetStageData};

// A new stage's number is the set's count plus one: 20 puzzles give 21. The click made beforehand
// shows that entering works in the middle of a play.
TEST(EditorMode, EnteringShowsAnEmptyStageAfterTheLastPuzzle) {
  EditorGame game(20);
  game.Click(1, 1);  // a play in progress
  game.Enter();
  EXPECT_TRUE(game.InEditor());
  EXPECT_EQ(game.Stage().number, 21);
  EXPECT_EQ(game.Caption(PanelText::PuzzleNumber), "21");
  EXPECT_EQ(game.Caption(PanelText::Level), "1");
  EXPECT_EQ(game.Caption(PanelText::StoneCount), "0");
  EXPECT_EQ(game.Caption(PanelText::Status), "面エディタ");
  EXPECT_EQ(game.screen().Buttons(), PanelButtons::Editor);
  // 256 circles cover the whole 16 by 16 board, and every one of them must be an empty ring with
  // no path mark.
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(game.screen().Circle(i), CircleLook::Ring);
    EXPECT_EQ(game.screen().PathMark(i), "");
  }
  // Every command of the greyed menus is refused, while help, sound switching and saving stay
  // available.
  for (Command command : kGreyedInEditor) EXPECT_FALSE(game.game.CanGive(command));
  for (Command command : {Command::ShowEditorHelp, Command::SwitchSoundEffects, Command::SaveStage})
    EXPECT_TRUE(game.game.CanGive(command));
}

// The filters set before entering must not survive, and MENDATA.txt must match the copy read
// before any editing.
TEST(EditorMode, LeavingDropsWhatWasNotSavedAndStartsAsAtProgramStart) {
  EditorGame game(20);
  const std::string setBefore = game.folder.Read("MENDATA.txt");
  game.SetFilters({1, ClearFilter::Any}, 3);
  game.Enter();
  game.Click(5, 5);
  game.Give(Command::RaiseLevel);
  // The answer is queued ahead of time because leaving with a stone placed and not saved asks
  // first; the tests below show this question.
  game.player.answers = {"はい"};
  game.Give(Command::LeaveEditor);

  EXPECT_FALSE(game.InEditor());
  EXPECT_EQ(game.data().set.Count(), 20);
  EXPECT_EQ(game.game.PuzzleNumber(), 1);
  EXPECT_EQ(game.game.Filters(), FirstUnclearedFilters);
  EXPECT_EQ(game.folder.Read("MENDATA.txt"), setBefore);
  // Puzzle 1 starts afresh with its stones shown, and the stone clicked at (5,5) in the editor is
  // gone.
  EXPECT_EQ(game.Look(1, 1), CircleLook::Stone);
  EXPECT_EQ(game.Look(5, 5), CircleLook::Hidden);
  EXPECT_EQ(game.screen().Buttons(), PanelButtons::Play);
  // やり直し only once a stone is taken.
  for (Command command : kGreyedInEditor) EXPECT_EQ(game.game.CanGive(command), command != Command::Restart);
  EXPECT_EQ(game.Caption(PanelText::Status), "---");
}

// These editor-only commands are given during play, without entering the editor, and must change
// neither the screen, the set's first level nor the puzzle number.
TEST(EditorMode, StatusLineClickInPlayAndEditorButtonsInPlayDoNothing) {
  EditorGame game(3);
  // Draining the pending changes first means Any() below sees only what the three commands did.
  game.TakeScreenChanges();
  game.Give(Command::LeaveEditor);
  game.Give(Command::StartEmptyStage);
  game.Give(Command::RaiseLevel);
  EXPECT_FALSE(game.TakeScreenChanges().Any());
  EXPECT_EQ(game.data().set.puzzles[0].level, 1);
  EXPECT_EQ(game.game.PuzzleNumber(), 1);
}

// 100 puzzles is a full set: the message is shown, the game stays in play and the menus stay as
// they are in play.
TEST(EditorMode, AFullSetRefusesEntry) {
  EditorGame game(100);
  game.Enter();
  EXPECT_EQ(game.player.messages, std::vector<std::string>{"これ以上面を作れません"});
  EXPECT_FALSE(game.InEditor());
  for (Command command : kGreyedInEditor) EXPECT_EQ(game.game.CanGive(command), command != Command::Restart);
  game.Click(1, 1);
  EXPECT_EQ(game.Look(1, 1), CircleLook::Ring) << "play goes on";
}

// With no puzzles the new stage is 0 + 1.
TEST(EditorMode, AnEmptySetStartsAtStageOne) {
  EditorGame game(0);
  game.Enter();
  EXPECT_EQ(game.Stage().number, 1);
  EXPECT_EQ(game.Caption(PanelText::PuzzleNumber), "1");
}

// A second click on (3,5) removes the stone it placed, so the count goes 1, 2, then back to 1, and
// no beep is made for any of it.
TEST(EditStones, AClickTogglesAStoneAndTheCountFollows) {
  EditorGame game(0);
  game.Enter();
  game.Click(3, 5);
  EXPECT_EQ(game.Look(3, 5), CircleLook::Stone);
  EXPECT_TRUE(game.Stage().puzzle.HasStone({3, 5}));
  EXPECT_EQ(game.Caption(PanelText::StoneCount), "1");
  game.Click(4, 5);
  EXPECT_EQ(game.Caption(PanelText::StoneCount), "2");
  game.Click(3, 5);
  EXPECT_EQ(game.Look(3, 5), CircleLook::Ring);
  EXPECT_FALSE(game.Stage().puzzle.HasStone({3, 5}));
  EXPECT_EQ(game.Caption(PanelText::StoneCount), "1");
  EXPECT_EQ(game.Stage().puzzle.stoneTotal, 1);
  EXPECT_EQ(game.player.beeps, 0);
}

// Indices 0 to 99 place exactly 100 stones, so index 100 is the 101st and is refused: its circle
// stays a ring and the total stays 100.
TEST(EditStones, TheHundredthStoneIsTheLast) {
  EditorGame game(0);
  game.Enter();
  for (int i = 0; i < 100; ++i) game.ClickIndex(i);
  EXPECT_EQ(game.Caption(PanelText::StoneCount), "100");
  EXPECT_TRUE(game.player.messages.empty());

  game.ClickIndex(100);
  EXPECT_EQ(game.player.messages, std::vector<std::string>{"これ以上石を置けません"});
  EXPECT_EQ(game.screen().Circle(100), CircleLook::Ring);
  EXPECT_EQ(game.Stage().puzzle.stoneTotal, 100);

  // The limit blocks only additions, so removing index 7 drops the count to 99.
  game.ClickIndex(7);
  EXPECT_EQ(game.Caption(PanelText::StoneCount), "99") << "a placed stone can still be removed";
}

// The level starts at 1, so six raises show 2, 3, 4, 5, wrap to 1 and then show 2.
TEST(EditStones, TheLevelCyclesOneToFive) {
  EditorGame game(0);
  game.Enter();
  std::vector<std::string> shown;
  for (int i = 0; i < 6; ++i) {
    game.Give(Command::RaiseLevel);
    shown.push_back(game.Caption(PanelText::Level));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "3", "4", "5", "1", "2"}));
}

// MYDATA.txt is deleted first, so its absence after the save proves that nothing was written.
TEST(SaveStage, AnEmptyBoardWritesNothing) {
  EditorGame game(20);
  std::filesystem::remove(game.folder.File("MYDATA.txt"));
  game.Enter();
  game.Give(Command::SaveStage);
  EXPECT_EQ(game.data().set.Count(), 20);
  EXPECT_FALSE(game.folder.Exists("MYDATA.txt"));
}

TEST(SaveStage, AppendsTheStageAndRewritesBothFiles) {
  EditorGame game(20);
  game.Enter();
  game.Give(Command::RaiseLevel);  // level 2
  game.Click(3, 5);
  game.Click(16, 5);
  game.Give(Command::SaveStage);

  EXPECT_EQ(game.data().set.Count(), 21);
  std::vector<DrawnPuzzle> expected = SetOf(20);
  // Coordinates are 1-based (x, y). Click(3,5) and Click(16,5) therefore mark columns 3 and 16 of
  // the fifth row, after four empty rows.
  expected.push_back({2, {"", "", "", "", "..o............o"}});
  EXPECT_EQ(game.folder.Read("MENDATA.txt"), SetFileOf(expected));
  EXPECT_EQ(game.data().set.puzzles[20].Stones(), (std::vector<Point>{{3, 5}, {16, 5}}));
  // The new stage's record block has two ",0" lines, one for each of its two stones.
  EXPECT_EQ(game.folder.Read("MYDATA.txt"), Crlf(NoRecordsFor(20) + "0,\"\",0\n,0\n,0\n"));
  EXPECT_EQ(game.Caption(PanelText::PuzzleNumber), "21") << "the stage stays on the board";
  EXPECT_EQ(game.Look(3, 5), CircleLook::Stone);
}

// An empty stage ("面の消去", or the number label): the same number while the stage is unsaved,
// the next one once it is saved.
TEST(NewStage, EmptyStageBeforeAndAfterASave) {
  // The stage number after an empty stage depends on whether the set already holds the stage:
  // unsaved stays 21, saved moves to 22.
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
    game.Give(Command::RaiseLevel);
    game.Click(2, 2);
    if (c.saveFirst) game.Give(Command::SaveStage);
    // In the saved case this answer is never used, because nothing would be lost and so no
    // question is asked.
    game.player.answers = {"はい"};  // to drop the stones not saved
    game.Give(Command::StartEmptyStage);
    EXPECT_EQ(game.player.questions.size(), c.saveFirst ? 0u : 1u);

    EXPECT_EQ(game.Stage().number, c.expectedStage);
    EXPECT_EQ(game.data().set.Count(), c.saveFirst ? 21 : 20);
    EXPECT_EQ(game.Caption(PanelText::PuzzleNumber), std::to_string(c.expectedStage));
    EXPECT_EQ(game.Caption(PanelText::Level), "1");
    EXPECT_EQ(game.Caption(PanelText::StoneCount), "0");
    EXPECT_EQ(game.Look(2, 2), CircleLook::Ring);
    EXPECT_EQ(game.Stage().puzzle.stoneTotal, 0);
  }
}

// With 99 puzzles, the first save fills the set to 100; after that an empty stage is refused, but
// stage 100 stays on the board.
TEST(NewStage, AfterStageHundredIsRefusedButTheStageCanStillBeSaved) {
  EditorGame game(99);
  game.Enter();
  game.Click(1, 1);
  game.Give(Command::SaveStage);
  ASSERT_EQ(game.data().set.Count(), 100);

  game.Give(Command::StartEmptyStage);
  EXPECT_EQ(game.player.messages, (std::vector<std::string>{"第100問を保存しました。", "これ以上面を作れません"}));
  EXPECT_EQ(game.Stage().number, 100);
  EXPECT_EQ(game.Look(1, 1), CircleLook::Stone);

  // Saving stage 100 again replaces the last puzzle in place, so the count stays 100 and the
  // stones become the two now placed.
  game.Click(2, 1);
  game.Give(Command::SaveStage);
  EXPECT_EQ(game.data().set.Count(), 100);
  EXPECT_EQ(game.data().set.puzzles[99].Stones(), (std::vector<Point>{{1, 1}, {2, 1}}));
}

// A saved stage changed afterwards and left without saving again must not end up in the file
// with a stone count that disagrees with its stored rows, nor with a level that was never saved.
TEST(NewStage, ASavedStageChangedButNotSavedKeepsItsSavedStonesAndLevel) {
  // Stage 21 is saved with two stones at level 2, then gets three more stones and two raises
  // (level 4) that are dropped by the "はい" answer.
  EditorGame game(20);
  game.Enter();
  game.ClickAll({{1, 1}, {2, 1}});
  game.Give(Command::RaiseLevel);
  game.Give(Command::SaveStage);  // stage 21: two stones, level 2
  game.ClickAll({{3, 1}, {4, 1}, {5, 1}});  // changed, not saved
  game.Give(Command::RaiseLevel);
  game.Give(Command::RaiseLevel);
  game.player.answers = {"はい"};
  game.Give(Command::StartEmptyStage);
  game.Click(9, 9);
  game.Give(Command::SaveStage);  // stage 22

  // The file must hold stage 21 as saved ("oo", level 2), not the five stones and level 4 last on
  // the board, followed by stage 22 with its single stone at (9,9).
  std::vector<DrawnPuzzle> expected = SetOf(20);
  expected.push_back({2, {"oo"}});
  expected.push_back({1, {"", "", "", "", "", "", "", "", "........o"}});
  EXPECT_EQ(game.folder.Read("MENDATA.txt"), SetFileOf(expected));
  EXPECT_EQ(game.folder.Read("MYDATA.txt"), Crlf(NoRecordsFor(21) + "0,\"\",0\n,0\n"));

  // A fresh Store reads both files back and is expected to return false here, after the set and
  // records were written in two separate saves.
  Store store(game.folder.Path());
  ASSERT_FALSE(store.LoadData());
}

// The author is told which stage was saved, each time.
TEST(SaveStage, TellsTheStageSaved) {
  // Saving stage 21 a second time overwrites it rather than appending, so both messages name stage
  // 21.
  EditorGame game(20);
  game.Enter();
  game.Click(1, 1);
  game.Give(Command::SaveStage);
  game.Click(1, 2);
  game.Give(Command::SaveStage);
  EXPECT_EQ(game.player.messages, (std::vector<std::string>{"第21問を保存しました。", "第21問を保存しました。"}));
  EXPECT_TRUE(game.player.questions.empty()) << "a stage that can be cleared is saved without a question";
}

// From level 3 on the game's puzzles have a single clearing path: a stage saved at such a level
// with a second one is saved all the same, and the author is told so. The hook can be cleared
// from either end; the other drawing from one stone only.
TEST(SaveStage, ASecondClearingPathFromLevelThreeOnIsTold) {
  // The hook's four stones are (2,1), (3,1), (3,2) and (3,3). "onePath" is the other drawing,
  // which the test's comment says can be cleared from one stone only.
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
    // Starting from level 1, c.level - 1 raises reach c.level without wrapping, since the cycle
    // goes back to 1 only after 5.
    for (int level = 1; level < c.level; ++level) game.Give(Command::RaiseLevel);
    // The drawing's row index becomes y and its column index becomes x, each shifted by one to the
    // board's 1-based coordinates.
    for (size_t y = 0; y < c.drawing.size(); ++y)
      for (size_t x = 0; x < c.drawing[y].size(); ++x)
        if (c.drawing[y][x] == 'o') game.Click(static_cast<int>(x) + 1, static_cast<int>(y) + 1);
    game.Give(Command::SaveStage);
    EXPECT_EQ(game.game.Data().set.Count(), 21) << "saved either way";
    EXPECT_TRUE(game.player.questions.empty());
    const std::string saved = "第21問を保存しました。";
    // The note about several paths is added after a line break only for the hook at level 3 or
    // higher; every other case gets the plain message.
    EXPECT_EQ(game.player.messages, std::vector<std::string>{c.told ? saved + "\n" + SeveralPathsNote : saved});
  }
}

// Two stones on a diagonal: no path takes both. The author is asked, and may still save it.
TEST(SaveStage, AStageThatCannotBeClearedIsSavedOnlyWhenTheAuthorSaysSo) {
  // (1,1) and (2,2) are diagonal. The "don't save" answer is tried first; in that case the folder
  // snapshot must be unchanged.
  for (const char* answer : {"保存しない", "保存する"}) {
    SCOPED_TRACE(answer);
    EditorGame game(20);
    const auto before = game.folder.Snapshot();
    game.Enter();
    game.ClickAll({{1, 1}, {2, 2}});
    game.player.answers = {answer};
    game.Give(Command::SaveStage);
    ASSERT_EQ(game.player.questions.size(), 1u);
    EXPECT_EQ(game.player.questions[0].text, "この面はクリアできません");
    EXPECT_EQ(game.player.questions[0].answers, (std::vector<std::string>{"保存する", "保存しない"}));
    const bool saved = std::string(answer) == "保存する";
    EXPECT_EQ(game.data().set.Count(), saved ? 21 : 20);
    EXPECT_EQ(game.player.messages, saved ? std::vector<std::string>{"第21問を保存しました。"} : std::vector<std::string>{});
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
  // Each edit is tried with each of the three ways out. A case is asked about only when a save
  // would keep stones that would otherwise be lost, so a level raised on an empty board is not
  // asked, but a level raised after a save is.
  struct Case {
    const char* name;
    std::function<void(EditorGame&)> edit;
    bool asked;
  };
  const Case cases[] = {
      {"nothing placed", [](EditorGame&) {}, false},
      {"a level raised on an empty board", [](EditorGame& g) { g.Give(Command::RaiseLevel); }, false},
      {"stones placed", [](EditorGame& g) { g.ClickAll({{1, 1}, {3, 1}}); }, true},
      {"saved and not changed since", [](EditorGame& g) { g.Click(1, 1); g.Give(Command::SaveStage); }, false},
      {"saved, then changed", [](EditorGame& g) { g.Click(1, 1); g.Give(Command::SaveStage); g.Click(1, 2); }, true},
      {"saved, then its level raised", [](EditorGame& g) { g.Click(1, 1); g.Give(Command::SaveStage); g.Give(Command::RaiseLevel); }, true},
      {"placed, then erased",
       [](EditorGame& g) {
         g.Click(1, 1);
         g.player.answers = {"はい"};
         g.Give(Command::StartEmptyStage);
         // Only a question asked by the way out must be counted, so the one from this earlier
         // erase is cleared.
         g.player.questions.clear();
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
      // These values are taken before the way out is tried. The stage counts as saved when it is
      // the set's last puzzle, that is, when the count equals its number.
      const int stage = game.Stage().number;
      const bool savedStage = game.game.Data().set.Count() == stage;
      const int stones = game.Stage().puzzle.stoneTotal;
      // Each way, and whether it went on: the editor left, the game free to end, the stage on
      // the board replaced.
      const auto go = [&game, way, stage] {
        switch (way) {
          case Way::Leave:
            game.Give(Command::LeaveEditor);
            return !game.InEditor();
          case Way::EndGame:
            return game.Quit(Command::CloseWindow);
          case Way::EmptyStage:
            game.Give(Command::StartEmptyStage);
            return game.Stage().puzzle.stoneTotal == 0 && game.Look(1, 1) == CircleLook::Ring &&
                   (game.Stage().number != stage || game.game.Data().set.Count() < stage);
        }
        return false;
      };
      // The first try answers no: no question means the way went straight on, and a question means
      // nothing may change. The second try answers yes and must go through.
      game.player.answers = {"いいえ"};
      const bool wentOn = go();
      ASSERT_EQ(game.player.questions.size(), c.asked ? 1u : 0u);
      if (!c.asked) continue;
      EXPECT_FALSE(wentOn);
      // For an empty stage, the question depends on savedStage. A saved stage asks about going on
      // to the next stage; an unsaved one asks about erasing its stones.
      const char* then = way == Way::Leave     ? "保存しないで面エディタを終わりますか？"
                         : way == Way::EndGame ? "保存しないでゲームを終わりますか？"
                         : savedStage          ? "保存しないで次の面に進みますか？"
                                               : "保存しないで石を消しますか？";
      EXPECT_EQ(game.player.questions[0].text,
                "第" + std::to_string(stage) + "問に置いた石は保存していません。\n" + then);
      EXPECT_EQ(game.player.questions[0].answers, (std::vector<std::string>{"はい", "いいえ"}));
      EXPECT_TRUE(game.InEditor());
      EXPECT_EQ(game.Stage().number, stage);
      EXPECT_EQ(game.Stage().puzzle.stoneTotal, stones);
      EXPECT_EQ(game.Look(1, 1), stones > 0 ? CircleLook::Stone : CircleLook::Ring);
      EXPECT_EQ(game.Caption(PanelText::Status), "面エディタ");

      game.player.answers = {"はい"};
      EXPECT_TRUE(go());
    }
  }
  // Closing the window during play, outside the editor, ends the game with no question.
  EditorGame inPlay(3);
  EXPECT_TRUE(inPlay.Quit(Command::CloseWindow));
  EXPECT_TRUE(inPlay.player.questions.empty());
}

TEST(SaveStage, AFailedWriteIsReportedAndTheStageStaysUnsaved) {
  EditorGame game(20);
  const std::string setBefore = game.folder.Read("MENDATA.txt");
  game.Enter();
  game.Click(4, 4);
  // Replacing MYDATA.txt with a directory makes the save's write fail.
  std::filesystem::remove(game.folder.File("MYDATA.txt"));
  std::filesystem::create_directory(game.folder.File("MYDATA.txt"));
  game.Give(Command::SaveStage);

  ASSERT_EQ(game.player.messages.size(), 1u);
  EXPECT_EQ(game.data().set.Count(), 20);
  EXPECT_EQ(game.folder.Read("MENDATA.txt"), setBefore);

  // Once the folder is writable again, the same stage saves as stage 21.
  std::filesystem::remove(game.folder.File("MYDATA.txt"));
  // Removing the now-empty directory lets the same stage save, and it still takes number 21.
  game.Give(Command::SaveStage);
  EXPECT_EQ(game.data().set.Count(), 21);
}

TEST(EditorMode, TheRecordPathButtonsActOnTheStageNumber) {
  // One puzzle, with a record for it, so the record path can be shown during play.
  PlayHarness game({{1, {"oo"}}}, "1\n1,\"07-08-16\",1\n1,1\n2,1\n");
  game.Give(Command::ShowRecordPath);
  ASSERT_TRUE(game.screen().PathCell(0).visible);
  game.Give(Command::EnterEditor);
  EXPECT_TRUE(game.screen().PathCell(0).visible) << "a list shown before stays while editing";
  game.TakeScreenChanges();
  // In the editor the button acts on stage 2, the number shown, and that stage has no record, so
  // the screen does not change.
  game.Give(Command::ShowRecordPath);
  EXPECT_FALSE(game.TakeScreenChanges().Any()) << "stage 2 has no record";
}

}  // namespace
}  // namespace pebron
