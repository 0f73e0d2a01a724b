#include "game/game.h"

#include "store/puzzle_in_progress_file.h"

namespace pebron {

Game::Game(std::string folder, GameView& view)
    : store_(std::move(folder)),
      view_(view),
      engine_(store_, screen_, view),
      resets_(store_, view, engine_),
      editor_(store_, screen_, view) {}

bool Game::StartUp() {
  if (!engine_.StartUp()) return false;
  ResumePuzzleInProgress();
  return true;
}

// A missing or damaged file, or a puzzle the set no longer holds, is the design's start, with
// no message: nothing of the player's is lost but a play half done.
void Game::ResumePuzzleInProgress() {
  if (puzzleInProgressFile_.empty()) return;
  if (const std::optional<PuzzleInProgress> kept = ReadPuzzleInProgress(puzzleInProgressFile_))
    engine_.Resume(kept->number, kept->puzzle, kept->path);
}

bool Game::MayEnd() { return editor_.MayEndGame(); }

void Game::End() {
  if (puzzleInProgressFile_.empty() || store_.WritesNothing()) return;
  const Play& play = engine_.CurrentPlay();
  std::optional<PuzzleInProgress> inProgress;
  // A puzzle outside the set is not kept: the file names a puzzle by its number in the set. Its
  // code, or adding it to the set, keeps it.
  if (!InEditor() && !engine_.OutsideSet() && play.CanUndo() && !play.Cleared())
    inProgress = PuzzleInProgress{engine_.PuzzleNumber(), play.PuzzlePlayed(), play.Path()};
  // The game is ending: a file that cannot be written loses only the play half done, which
  // is not worth a message on the way out.
  KeepPuzzleInProgress(puzzleInProgressFile_, inProgress);
}

void Game::ClickPoint(int point) {
  if (point < 0 || point >= PointCount) return;
  if (editor_.Active()) {
    editor_.ToggleStone(PointOfIndex(point));
  } else {
    engine_.ClickPoint(PointOfIndex(point));
  }
}

bool Game::CanGive(Command command) const {
  const bool inPlay = !InEditor();
  switch (command) {
    case Command::Undo:
      return CanUndo();
    case Command::Redo:
      return CanRedo();
    case Command::Restart:
    case Command::PreviousPuzzle:
    case Command::NextPuzzle:
    case Command::ShowRecordPath:
    case Command::StartFromFirst:
    case Command::StartFromFirstUncleared:
    case Command::StartFromSelection:
    case Command::ShowHint:
    case Command::MakeNewPuzzle:
    case Command::OpenCode:
    case Command::ResetRecords:
    case Command::ResetStageData:
    case Command::EnterEditor:
    // The design greys the whole パズル and ヘルプ menus in the editor, and the records with them.
    case Command::ShowRules:
    case Command::ShowPlayHelp:
    case Command::ShowRecords:
    case Command::ShowVersion:
    case Command::QuitGame:
      return inPlay;
    case Command::CopyCode:
      return inPlay && CodeOnBoard().has_value();
    case Command::AddToSet:
      return OutsideSet();
    case Command::LeaveEditor:
    case Command::OpenCodeInEditor:
    case Command::RaiseLevel:
    case Command::StartEmptyStage:
    case Command::SaveStage:
      return !inPlay;
    case Command::ShowEditorHelp:
    case Command::SwitchSoundEffects:
    case Command::MoveCursorLeft:
    case Command::MoveCursorRight:
    case Command::MoveCursorUp:
    case Command::MoveCursorDown:
    case Command::ClickCursor:
      return true;
  }
  return false;
}

void Game::Give(Command command) {
  if (!CanGive(command)) return;
  switch (command) {
    case Command::Undo: engine_.Undo(); break;
    case Command::Redo: engine_.Redo(); break;
    case Command::Restart: engine_.Restart(); break;
    case Command::PreviousPuzzle: engine_.PreviousPuzzle(); break;
    case Command::NextPuzzle: engine_.NextPuzzle(); break;
    case Command::ShowRecordPath: engine_.ShowRecordPath(); break;
    case Command::StartFromFirst: engine_.StartFromFirst(); break;
    case Command::StartFromFirstUncleared: engine_.StartFromFirstUncleared(); break;
    case Command::StartFromSelection: engine_.StartFromSelection(); break;
    case Command::ResetRecords: resets_.ResetRecords(); break;
    case Command::ResetStageData: resets_.ResetStageData(); break;
    case Command::EnterEditor: editor_.EnterEditor(); break;
    // Leaving drops what was not saved: the start-up sequence reads both files again.
    case Command::LeaveEditor:
      if (editor_.LeaveEditor()) engine_.StartUp();
      break;
    case Command::RaiseLevel: editor_.RaiseLevel(); break;
    case Command::StartEmptyStage: editor_.StartEmptyStage(); break;
    case Command::SaveStage: editor_.SaveStage(); break;
    case Command::AddToSet: engine_.AddToSet(); break;
    case Command::MakeNewPuzzle:
    case Command::OpenCode:
    case Command::OpenCodeInEditor:
    case Command::CopyCode:
    case Command::ShowHint:
    case Command::ShowRules:
    case Command::ShowPlayHelp:
    case Command::ShowEditorHelp:
    case Command::ShowRecords:
    case Command::ShowVersion:
    case Command::QuitGame:
    case Command::SwitchSoundEffects:
    case Command::MoveCursorLeft:
    case Command::MoveCursorRight:
    case Command::MoveCursorUp:
    case Command::MoveCursorDown:
    case Command::ClickCursor:
      break;
  }
}

HintAnswer Game::Hint() const {
  return AnswerHint(engine_.CurrentPlay(), store_.Set().Numbered(engine_.PuzzleNumber()) != nullptr);
}

void Game::PlayPuzzle(const Puzzle& puzzle) {
  if (!InEditor()) engine_.PlayPuzzle(puzzle);
}

std::optional<CodeError> Game::OpenCode(std::string_view code) {
  CodedPuzzle coded;
  if (std::optional<CodeError> error = ReadPuzzleCode(code, coded)) return error;
  if (InEditor()) {
    editor_.OpenStage(StoredOf(coded));
  } else {
    engine_.PlayPuzzle(StoredOf(coded));
  }
  return std::nullopt;
}

std::optional<std::string> Game::CodeOnBoard() const {
  if (InEditor()) return std::nullopt;
  return PuzzleCode(CodedOf(engine_.CurrentPlay().PuzzlePlayed()));
}

int Game::LevelOnBoard() const {
  const Puzzle& puzzle = engine_.CurrentPlay().PuzzlePlayed();
  return !InEditor() && puzzle.stoneTotal > 0 ? puzzle.level : 1;
}

}  // namespace pebron
