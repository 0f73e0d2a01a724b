// Every command in every kind of board: whether it may be given, and what the game gives back
// when it is (a question, a request for a box of the front end's, messages, the end, a screen
// that changed), read from the values the game returns, with no window.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/command_table.h"
#include "support/play_harness.h"

namespace pebron {
namespace {

using testing::DrawnPuzzle;
using testing::PlayHarness;

// Puzzle 1 is cleared, 2 and 3 are not.
const std::vector<DrawnPuzzle> kSet = {{1, {"ooo"}}, {2, {"oo"}}, {2, {"o.o"}}};

enum class Board { Set, Outside, Editor, EmptySet };

// Each board with something of the player's on it: a stone taken, or placed in the editor.
std::unique_ptr<PlayHarness> GameOn(Board board) {
  auto game = std::make_unique<PlayHarness>(board == Board::EmptySet ? std::vector<DrawnPuzzle>{} : kSet,
                                            board == Board::EmptySet ? "" : testing::RecordsClearing(kSet, {1}));
  switch (board) {
    case Board::Set:
      game->Give(Command::StartFromFirst);
      game->Click(1, 1);
      break;
    case Board::Outside: {
      Puzzle made;
      for (const Point p : {Point{1, 5}, Point{3, 5}, Point{3, 7}}) made.SetStone(p, true);
      made.stoneTotal = 3;
      game->PlayMadePuzzle(made);
      game->Click(1, 5);
      break;
    }
    case Board::Editor:
      game->Give(Command::EnterEditor);
      game->Click(8, 8);
      break;
    case Board::EmptySet:
      break;
  }
  return game;
}

// What giving `command` returns, in words: "-" where it may not be given, "nothing" where it
// may but changes nothing to see, else what came back joined by "+".
std::string WhatItGives(Board board, Command command) {
  auto game = GameOn(board);
  if (!game->game.CanGive(command)) return "-";
  const Screen before = game->game.ScreenState();
  const Outcome outcome = game->game.Give(command);
  std::string given;
  const auto add = [&given](const char* what) { given += (given.empty() ? "" : "+") + std::string(what); };
  if (outcome.question) add("question");
  if (std::holds_alternative<AskStageSelection>(outcome.request)) add("dialog");
  if (std::holds_alternative<AskNewPuzzle>(outcome.request)) add("level");
  if (std::holds_alternative<AskPuzzleCode>(outcome.request)) add("code box");
  if (std::holds_alternative<CopyToClipboard>(outcome.request)) add("clipboard");
  if (std::holds_alternative<OpenWindow>(outcome.request)) add("window");
  if (std::holds_alternative<SwitchSoundEffectsSetting>(outcome.request)) add("sound switch");
  if (std::holds_alternative<MoveCursor>(outcome.request) || std::holds_alternative<ClickAtCursor>(outcome.request))
    add("cursor");
  if (std::holds_alternative<NextSolutionStone>(outcome.request)) add("tick");
  if (!outcome.messages.empty()) add("message");
  if (outcome.end != GameEnd::No) add("end");
  if (!(game->game.ScreenState() == before)) add("screen");
  return given.empty() ? "nothing" : given;
}

TEST(Commands, EachInEveryKindOfBoard) {
  struct Row {
    Command command;
    const char* set;
    const char* outside;
    const char* editor;
    const char* emptySet;
  };
  const Row rows[] = {
      {Command::Undo, "screen", "screen", "-", "-"},
      {Command::Redo, "-", "-", "-", "-"},
      {Command::Restart, "screen", "screen", "-", "-"},
      // Leaving a puzzle outside the set that was played asks first.
      {Command::PreviousPuzzle, "screen", "question", "-", "-"},
      {Command::NextPuzzle, "screen", "question", "-", "-"},
      {Command::ShowRecordPath, "screen", "nothing", "-", "nothing"},
      {Command::StartFromFirst, "screen", "question", "-", "nothing"},
      {Command::StartFromFirstUncleared, "screen", "question", "-", "nothing"},
      {Command::StartFromSelection, "dialog", "question", "-", "dialog"},
      {Command::ShowHint, "screen", "screen", "-", "message"},
      // Asked first; its ticks and its stop only while it is shown.
      {Command::ShowSolution, "question", "question", "-", "-"},
      {Command::TakeSolutionStone, "-", "-", "-", "-"},
      {Command::StopSolution, "-", "-", "-", "-"},
      {Command::MakeNewPuzzle, "level", "question", "-", "level"},
      {Command::OpenCode, "code box", "question", "-", "code box"},
      {Command::CopyCode, "clipboard", "clipboard", "-", "-"},
      {Command::AddToSet, "-", "message+screen", "-", "-"},
      {Command::ResetRecords, "question", "question", "-", "question"},
      {Command::ResetStageData, "question", "question", "-", "question"},
      {Command::EnterEditor, "screen", "question", "-", "screen"},
      {Command::LeaveEditor, "-", "-", "question", "-"},
      {Command::RaiseLevel, "-", "-", "screen", "-"},
      {Command::StartEmptyStage, "-", "-", "question", "-"},
      {Command::SaveStage, "-", "-", "message", "-"},
      {Command::OpenCodeInEditor, "-", "-", "code box", "-"},
      {Command::ShowRules, "window", "window", "-", "window"},
      {Command::ShowPlayHelp, "window", "window", "-", "window"},
      {Command::ShowEditorHelp, "window", "window", "window", "window"},
      {Command::ShowRecords, "window", "window", "-", "window"},
      {Command::ShowVersion, "window", "window", "-", "window"},
      {Command::QuitGame, "end", "question", "-", "end"},
      {Command::CloseWindow, "end", "question", "question", "end"},
      {Command::SwitchSoundEffects, "sound switch", "sound switch", "sound switch", "sound switch"},
      {Command::MoveCursorLeft, "cursor", "cursor", "cursor", "cursor"},
      {Command::MoveCursorRight, "cursor", "cursor", "cursor", "cursor"},
      {Command::MoveCursorUp, "cursor", "cursor", "cursor", "cursor"},
      {Command::MoveCursorDown, "cursor", "cursor", "cursor", "cursor"},
      {Command::ClickCursor, "cursor", "cursor", "cursor", "cursor"},
      // The answers of questions: emptying the set carries out the reset asked about.
      {Command::RestoreBundledSet, "-", "-", "-", "-"},
      {Command::EmptyTheSet, "message+screen", "message+screen", "-", "message"},
      {Command::StartWithBundledSet, "-", "-", "-", "-"},
      {Command::StartWithEmptySet, "-", "-", "-", "-"},
      {Command::StartWithoutRecords, "-", "-", "-", "-"},
      {Command::StartWritingNothing, "-", "-", "-", "-"},
      {Command::EndWritingNothing, "-", "-", "-", "-"},
  };
  std::set<Command> seen;
  for (const Row& row : rows) {
    SCOPED_TRACE(RowOf(row.command).name);
    seen.insert(row.command);
    EXPECT_EQ(WhatItGives(Board::Set, row.command), row.set) << "in the set";
    EXPECT_EQ(WhatItGives(Board::Outside, row.command), row.outside) << "outside the set";
    EXPECT_EQ(WhatItGives(Board::Editor, row.command), row.editor) << "in the editor";
    EXPECT_EQ(WhatItGives(Board::EmptySet, row.command), row.emptySet) << "on an empty set";
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(CommandCount)) << "every command has its row here";
}

// The table is looked up by the command's value, and names every command once.
TEST(Commands, TheTableHasARowForEachCommandInItsPlace) {
  std::set<std::string> names;
  for (int i = 0; i < CommandCount; ++i) {
    const CommandRow& row = CommandRows()[i];
    EXPECT_EQ(static_cast<int>(row.command), i);
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_EQ(row.accessKey != 0, !row.caption.empty() && row.command != Command::StartEmptyStage &&
                                      row.command != Command::SaveStage)
        << row.name << ": a menu item has its access letter; the editor's buttons have none";
  }
}

// The screen's list of what may be given is the table's, so that a front end greys exactly what
// does nothing.
TEST(Commands, TheScreenSaysWhatMayBeGiven) {
  for (const Board board : {Board::Set, Board::Outside, Board::Editor, Board::EmptySet}) {
    auto game = GameOn(board);
    const Screen screen = game->game.ScreenState();
    for (int i = 0; i < CommandCount; ++i)
      EXPECT_EQ(screen.MayGive(static_cast<Command>(i)), game->game.CanGive(static_cast<Command>(i)))
          << RowOf(static_cast<Command>(i)).name;
  }
}

}  // namespace
}  // namespace pebron
