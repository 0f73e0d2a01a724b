// The whole game core behind one face: the puzzle set and its records with their files, the
// play engine, the resets and the stage editor, wired to one view. The window talks to the
// game through these methods only: it hands on the player's clicks and commands, asks what may
// be done, and draws what the screen state says. The Qt window owns one; tests and tools build
// one over a folder of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/editor.h"
#include "game/command.h"
#include "game/hint_answer.h"
#include "play/data_resets.h"
#include "play/game_view.h"
#include "play/play_engine.h"
#include "play/screen.h"
#include "store/puzzle_code.h"
#include "store/store.h"

namespace pebron {

class Game {
 public:
  // `folder` holds the two data files and ends in "/".
  Game(std::string folder, GameView& view);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // --- before the start ---
  // Installed: the set the game came with, which the stage data reset may bring back.
  void SetBundledSet(std::string path) { store_.SetBundledSet(std::move(path)); }
  // This run writes nothing at all: the data files, nor the puzzle in progress.
  void WriteNothing() { store_.WriteNothing(); }
  // Finishes or undoes a write of both data files that a kill or a failure left half-way
  // (file_commit.h); an error means the files could not be put together.
  std::optional<StoreError> SettleInterruptedWrite() { return store_.SettleInterruptedWrite(); }
  // Removes what killed writes of the data files left behind (data_file.h).
  void RemoveLeftoverTemporaryFiles() const { store_.RemoveLeftoverTemporaryFiles(); }
  // Where the puzzle in progress is kept from one run to the next; without it, nowhere.
  void KeepPuzzleInProgressIn(std::string path) { puzzleInProgressFile_ = std::move(path); }

  // --- the start and the end ---
  // The start-up sequence, then the puzzle the player left in progress, where it was kept and
  // the set still holds it. False when a data file could not be read: the view has been told,
  // and the game is to end.
  bool StartUp();
  // Whether the game may end now: the author of a stage with stones not saved is asked first.
  bool MayEnd();
  // The game ends: the puzzle in progress is kept for the next start, or its file removed
  // when no stone of an uncleared play is taken.
  void End();

  // --- the player's actions ---
  // A click on a board point, by its index 0..255: a take in play, a stone placed or removed
  // in the editor.
  void ClickPoint(int point);
  // Whether `command` may be given now. A command that may not be given does nothing.
  bool CanGive(Command command) const;
  // Carries out a command of the game's. The window's own commands (the secondary windows, the
  // hint's mark, the end, the sound switch, the keyboard cursor) are the window's to carry out.
  void Give(Command command);
  // The hint for the play under way; it changes nothing.
  HintAnswer Hint() const;
  // Plays `puzzle` at once, a new puzzle the window had made: outside the set unless the set
  // holds the same stones (PlayEngine::PlayPuzzle).
  void PlayPuzzle(const Puzzle& puzzle);
  // Opens the puzzle `code` names: in play as PlayPuzzle, in the editor as the stage on the
  // board, stones not saved asked about first. A text that is no code changes nothing, and
  // the answer says why.
  std::optional<CodeError> OpenCode(std::string_view code);

  // --- what the window shows and asks ---
  bool InEditor() const { return editor_.Active(); }
  bool CanUndo() const { return !InEditor() && engine_.CurrentPlay().CanUndo(); }
  bool CanRedo() const { return !InEditor() && engine_.CurrentPlay().CanRedo(); }
  const Screen& ScreenState() const { return screen_; }
  // Whether the puzzle on the board is outside the set: a new puzzle, or one from a code.
  bool OutsideSet() const { return !InEditor() && engine_.OutsideSet(); }
  // The code of the puzzle on the board, in play; nothing on an empty board.
  std::optional<std::string> CodeOnBoard() const;
  // The level of the puzzle on the board, in play; 1 on an empty board.
  int LevelOnBoard() const;
  // What changed on the screen since the window last drew; the window calls it after every
  // event and draws that.
  ScreenChanges TakeScreenChanges() { return screen_.TakeChanges(); }
  // The puzzle set and its records, as the records window shows them.
  const StoredData& Data() const { return store_.Data(); }
  const Play& CurrentPlay() const { return engine_.CurrentPlay(); }
  int PuzzleNumber() const { return engine_.PuzzleNumber(); }
  const StageFilters& Filters() const { return engine_.Filters(); }
  const std::optional<EditorStage>& EditorStageShown() const { return editor_.Stage(); }
  const std::string& DataFolder() const { return store_.Folder(); }

 private:
  // Opens the puzzle the player left in progress, when it was kept and still fits the set.
  void ResumePuzzleInProgress();

  Store store_;
  Screen screen_;
  GameView& view_;
  PlayEngine engine_;
  DataResets resets_;
  Editor editor_;
  std::string puzzleInProgressFile_;
};

}  // namespace pebron
