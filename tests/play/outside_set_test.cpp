// A puzzle played outside the set, a new one or one opened from its code: the panel says it is
// new and unsaved, playing it leaves both data files byte for byte, a clear offers to add it,
// and adding it writes it and its record as the editor's save would. A code of a puzzle the set
// holds opens that puzzle with its record; a text that is no code changes nothing; the editor
// opens a code as a stage to change.
#include <gtest/gtest.h>

#include <filesystem>

#include "play/game_texts.h"
#include "store/puzzle_code.h"
#include "support/play_harness.h"

namespace pebron::testing {
namespace {

// Puzzle 1: the hook (2,1) → (3,1) → (3,2) → (3,3); puzzle 2: a line of three, level 2.
const std::vector<DrawnPuzzle> kSet = {{1, kHook}, {2, {"ooo"}}};
// Outside the set: an L of three, level 3, cleared by (1,1) → (1,2) → (2,2).
const DrawnPuzzle kOutside = {3, {"o.", "oo"}};

Puzzle PuzzleOf(const DrawnPuzzle& drawn) {
  Puzzle puzzle;
  puzzle.level = drawn.level;
  for (size_t y = 0; y < drawn.drawing.size(); ++y)
    for (size_t x = 0; x < drawn.drawing[y].size(); ++x)
      if (drawn.drawing[y][x] == 'o') puzzle.SetStone({static_cast<int>(x) + 1, static_cast<int>(y) + 1}, true);
  puzzle.stoneTotal = puzzle.CountStones();
  return puzzle;
}

std::string CodeOf(const DrawnPuzzle& drawn) { return *PuzzleCode(CodedOf(PuzzleOf(drawn))); }

struct Files {
  std::string set, records;
  bool operator==(const Files&) const = default;
};
Files FilesOf(const PlayHarness& game) { return {game.folder.Read("MENDATA.txt"), game.folder.Read("MYDATA.txt")}; }

TEST(OutsideSet, PlayingItLeavesBothFilesByteForByteAndIsNotKeptInProgress) {
  PlayHarness game(kSet, RecordsClearing(kSet, {2}));
  const std::string inProgress = game.folder.Path() + "state/puzzle-in-progress.txt";
  game.game.KeepPuzzleInProgressIn(inProgress);
  const Files before = FilesOf(game);
  game.GoTo(2);
  game.PlayMadePuzzle(PuzzleOf(kOutside));

  EXPECT_TRUE(game.game.OutsideSet());
  EXPECT_EQ(game.Caption(PanelText::PuzzleNumber), OutsideSetNumber);
  EXPECT_EQ(game.Caption(PanelText::Status), UnsavedPuzzleStatus);
  EXPECT_EQ(game.Caption(PanelText::Level), "3");
  EXPECT_EQ(game.Caption(PanelText::StoneCount), "3");
  EXPECT_EQ(game.Look(2, 2), CircleLook::Stone);
  // No record to list, and every play command works on it.
  game.Give(Command::ShowRecordPath);
  EXPECT_FALSE(game.screen().PathCell(0).visible);
  game.ClickAll({{1, 1}, {1, 2}});
  game.Give(Command::Undo);
  game.Give(Command::Restart);
  EXPECT_EQ(game.Look(1, 1), CircleLook::Stone);
  EXPECT_EQ(game.Caption(PanelText::PuzzleNumber), OutsideSetNumber);

  game.player.answers = {DoNotAddAnswer};
  game.ClickAll({{1, 1}, {1, 2}, {2, 2}});
  EXPECT_EQ(game.Caption(PanelText::Status), ClearStatus);
  ASSERT_EQ(game.player.questions.size(), 1u);
  EXPECT_EQ(game.player.questions[0].text, AddClearedPuzzleQuestion);
  EXPECT_EQ(game.player.questions[0].answers, (std::vector<std::string>{AddAnswer, DoNotAddAnswer}));
  EXPECT_EQ(game.player.sounds.back(), GameSound::Cleared);
  // Declined, it stays outside the set: taken back after the clear and taken again, its status
  // says so, and it may still be added.
  game.Give(Command::Undo);
  EXPECT_EQ(game.Caption(PanelText::Status), UnsavedPuzzleStatus);
  EXPECT_TRUE(game.game.CanGive(Command::AddToSet));
  game.Give(Command::Redo);
  EXPECT_EQ(game.Caption(PanelText::Status), ClearStatus);
  game.Give(Command::Undo);
  EXPECT_EQ(game.Caption(PanelText::Status), UnsavedPuzzleStatus);
  EXPECT_EQ(FilesOf(game), before);
  EXPECT_EQ(game.data().set.Count(), 2);

  // Ending with stones taken keeps nothing: the file names puzzles of the set.
  game.game.End();
  EXPECT_FALSE(std::filesystem::exists(inProgress));
  EXPECT_EQ(FilesOf(game), before);

  // 次の問題 goes back into the set, from the puzzle shown before, once the player said not to
  // add it.
  game.player.answers = {DoNotAddAnswer};
  game.Give(Command::NextPuzzle);
  EXPECT_EQ(game.player.questions.back().text, LeaveOutsidePuzzleQuestion);
  EXPECT_FALSE(game.game.OutsideSet());
  EXPECT_EQ(game.game.PuzzleNumber(), 1);
  EXPECT_FALSE(game.game.CanGive(Command::AddToSet));
}

// Added after a clear, the set and the records read as if the editor had saved the stage and
// the player had then cleared it along the same path.
TEST(OutsideSet, AddedAfterAClearItIsWrittenWithItsRecordAsTheEditorsSaveAndAClearWould) {
  PlayHarness added(kSet);
  added.PlayMadePuzzle(PuzzleOf(kOutside));
  added.player.answers = {AddAnswer};
  added.ClickAll({{1, 1}, {1, 2}, {2, 2}});

  PlayHarness saved(kSet);
  saved.Give(Command::EnterEditor);
  saved.ClickAll({{1, 1}, {1, 2}, {2, 2}});
  saved.Give(Command::RaiseLevel);
  saved.Give(Command::RaiseLevel);
  saved.Give(Command::SaveStage);
  saved.Give(Command::LeaveEditor);
  saved.GoTo(3);
  saved.ClickAll({{1, 1}, {1, 2}, {2, 2}});

  EXPECT_EQ(FilesOf(added), FilesOf(saved));
  EXPECT_EQ(added.RecordOf(3).length, 2);
  EXPECT_EQ(added.player.messages.back(), std::string(AddedToSetBefore) + "3" + AddedToSetAfter);
  EXPECT_FALSE(added.game.OutsideSet());
  EXPECT_EQ(added.Caption(PanelText::PuzzleNumber), "3");
  EXPECT_EQ(added.Caption(PanelText::Status), ClearStatus);
  // From now on a puzzle of the set like any other.
  added.Give(Command::Undo);
  EXPECT_EQ(added.Caption(PanelText::Status), std::string("07-08-16") + ClearedStatusSuffix);
  added.Give(Command::ShowRecordPath);
  EXPECT_EQ(added.screen().PathCell(0).caption, " 1, 1");
}

// Before a clear, 問題集に加える writes exactly what the editor's save of the same stage writes.
TEST(OutsideSet, AddedBeforeAClearItIsWrittenAsTheEditorsSave) {
  PlayHarness added(kSet, RecordsClearing(kSet, {1}));
  added.PlayMadePuzzle(PuzzleOf(kOutside));
  added.Click(1, 1);
  added.Give(Command::AddToSet);
  EXPECT_EQ(added.Caption(PanelText::Status), NotClearedStatus);
  EXPECT_EQ(added.play().Path().size(), 1u);  // the play goes on

  PlayHarness saved(kSet, RecordsClearing(kSet, {1}));
  saved.Give(Command::EnterEditor);
  saved.ClickAll({{1, 1}, {1, 2}, {2, 2}});
  saved.Give(Command::RaiseLevel);
  saved.Give(Command::RaiseLevel);
  saved.Give(Command::SaveStage);
  EXPECT_EQ(FilesOf(added), FilesOf(saved));
}

TEST(OutsideSet, AFullSetRefusesIt) {
  std::vector<DrawnPuzzle> full(MaxPuzzles, DrawnPuzzle{1, {"oo"}});
  PlayHarness game(full);
  const Files before = FilesOf(game);
  game.PlayMadePuzzle(PuzzleOf(kOutside));
  game.Give(Command::AddToSet);
  EXPECT_EQ(game.player.messages, std::vector<std::string>{NoMorePuzzlesMessage});
  EXPECT_TRUE(game.game.OutsideSet());
  EXPECT_EQ(FilesOf(game), before);
}

// The set's puzzle is found by its stones alone: a code of another level opens it as it is.
TEST(PuzzleCodes, ACodeOfAPuzzleInTheSetOpensThatPuzzleWithItsRecord) {
  PlayHarness game(kSet, RecordsClearing(kSet, {2}));
  const Files before = FilesOf(game);
  game.OpenCode(CodeOf({5, {"ooo"}}));
  EXPECT_TRUE(game.player.messages.empty());
  EXPECT_FALSE(game.game.OutsideSet());
  EXPECT_EQ(game.game.PuzzleNumber(), 2);
  EXPECT_EQ(game.Caption(PanelText::Level), "2");
  EXPECT_EQ(game.Caption(PanelText::Status), std::string("26-12-01") + ClearedStatusSuffix);
  EXPECT_EQ(game.game.CodeOnBoard(), CodeOf(kSet[1]));

  // Typed in lower case with spaces, as a player might, a code outside the set.
  std::string typed;
  for (const char c : CodeOf(kOutside)) typed += std::string(1, static_cast<char>(std::tolower(c))) + " ";
  game.OpenCode(typed);
  EXPECT_TRUE(game.player.messages.empty());
  EXPECT_TRUE(game.game.OutsideSet());
  EXPECT_EQ(game.game.CodeOnBoard(), CodeOf(kOutside));
  EXPECT_EQ(FilesOf(game), before);
}

TEST(PuzzleCodes, ATextThatIsNoCodeChangesNothingAndSaysWhy) {
  PlayHarness game(kSet);
  game.Click(2, 1);
  std::string mistyped = CodeOf(kOutside);
  mistyped[3] = mistyped[3] == 'A' ? 'B' : 'A';
  for (const std::string& text : {std::string("   "), std::string("HELLO-1"), mistyped}) {
    CodedPuzzle coded;
    const std::optional<CodeError> error = ReadPuzzleCode(text, coded);
    ASSERT_TRUE(error) << text;
    game.OpenCode(text);
    EXPECT_EQ(game.player.messages.back(), error->Message());
    // The box opens again with the text, for the player to mend.
    EXPECT_EQ(game.player.codeBoxes.back(), std::optional(text));
    EXPECT_EQ(game.game.PuzzleNumber(), 1);
    EXPECT_EQ(game.play().Path().size(), 1u);
  }
}

TEST(PuzzleCodes, TheEditorPutsACodesStonesOnItsBoardAskingBeforeDroppingStonesNotSaved) {
  PlayHarness game(kSet);
  game.Give(Command::EnterEditor);
  game.Click(16, 16);
  game.player.answers = {NoAnswer};
  game.OpenCode(CodeOf(kOutside));
  ASSERT_EQ(game.player.questions.size(), 1u);
  EXPECT_EQ(game.player.questions[0].text,
            std::string(UnsavedStageBefore) + "3" + UnsavedStageAfter + OpenCodeInEditorQuestion);
  EXPECT_EQ(game.Look(16, 16), CircleLook::Stone);
  EXPECT_EQ(game.Look(1, 1), CircleLook::Ring);

  game.player.answers = {YesAnswer};
  game.OpenCode(CodeOf(kOutside));
  EXPECT_EQ(game.Look(16, 16), CircleLook::Ring);
  EXPECT_EQ(game.Look(1, 2), CircleLook::Stone);
  EXPECT_EQ(game.Caption(PanelText::Level), "3");
  EXPECT_EQ(game.Caption(PanelText::StoneCount), "3");
  EXPECT_EQ(game.Caption(PanelText::PuzzleNumber), "3");
  // A stage to change and save as any other: its stones are not saved yet.
  game.Give(Command::SaveStage);
  EXPECT_EQ(game.data().set.puzzles.back(), PuzzleOf(kOutside));
}

// What may be given where: the new puzzle and the codes in play, 問題集に加える only outside the
// set, the code's copy only of a puzzle with stones, the editor's own opening only there.
TEST(OutsideSet, CommandsMayBeGivenOnlyWhereTheyMeanSomething) {
  PlayHarness game(kSet);
  const auto may = [&game] {
    std::string shown;
    for (Command c : {Command::MakeNewPuzzle, Command::OpenCode, Command::CopyCode, Command::AddToSet,
                      Command::OpenCodeInEditor})
      shown += game.game.CanGive(c) ? '1' : '0';
    return shown;
  };
  EXPECT_EQ(may(), "11100");
  game.PlayMadePuzzle(PuzzleOf(kOutside));
  EXPECT_EQ(may(), "11110");
  game.Give(Command::EnterEditor);
  EXPECT_EQ(may(), "00001");

  PlayHarness empty({});
  EXPECT_EQ(empty.game.CodeOnBoard(), std::nullopt);
  EXPECT_FALSE(empty.game.CanGive(Command::CopyCode));
  EXPECT_EQ(empty.game.LevelOnBoard(), 1);
}

}  // namespace
}  // namespace pebron::testing
