// The whole game behind one face: the puzzle set and its records with their files (the store),
// and the game's state (game_state.h), which only its transitions change. A front end hands on
// the player's clicks and commands, and each returns what happened (outcome.h): the sounds, the
// messages, a question whose answers are actions, or a request for a box of the front end's
// own whose reply is an action. The game never waits for the player: a front end shows what
// came back, draws the screen the game gives (ScreenState), and gives the answer back with
// Give. The Qt window owns one game; tests and tools build one over a folder of their own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/action.h"
#include "game/clock.h"
#include "game/command.h"
#include "game/command_table.h"
#include "game/game_state.h"
#include "game/hint_answer.h"
#include "game/outcome.h"
#include "game/screen.h"
#include "play/start_puzzle.h"
#include "store/puzzle_code.h"
#include "store/store.h"

namespace pebron {

class Game {
 public:
  // `folder` holds the two data files and ends in "/"; `clock` dates the clears and the files set
  // aside, and outlives the game.
  Game(std::string folder, const Clock& clock);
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
  // The start-up sequence: both data files read, the first puzzle not yet cleared on the board,
  // then the puzzle the player left in progress, where it was kept and the set still holds it.
  // A damaged file asks the player the way on; a file that cannot be read ends the game
  // (GameEnd::Failed), after a message that says why.
  Outcome StartUp();
  // The game ends, as the player quit it: the puzzle in progress is kept for the next start, or
  // its file removed when no stone of an uncleared play is taken. A front end calls it once,
  // after an outcome that ends the game by GameEnd::Quit.
  void End();

  // --- the player's actions: transitions of the state ---
  // A click on a board point, by its index 0..255: a take in play, a stone placed or removed in
  // the editor.
  Outcome Click(int point);
  // A command, or an answer or a reply the game asked for. A command that may not be given now
  // does nothing.
  Outcome Give(const Action& action);
  bool CanGive(Command command) const;

  // --- what a front end draws and shows ---
  // The whole screen, drawn from the state and the stored data; a front end draws what differs
  // from the screen it drew last (Compare).
  Screen ScreenState() const;
  const GameState& State() const { return state_; }
  // The puzzle set and its records, as the records window shows them.
  const StoredData& Data() const { return store_.Data(); }
  // The hint for the play under way, as ShowHint would give it; it changes nothing.
  HintAnswer Hint() const;

  bool InEditor() const { return std::holds_alternative<EditorStage>(state_.board); }
  bool InPlay() const { return state_.started && !InEditor(); }
  bool CanUndo() const { return InPlay() && state_.play.CanUndo(); }
  bool CanRedo() const { return InPlay() && state_.play.CanRedo(); }
  // Whether a solution is being shown, a stone at each tick.
  bool ShowingSolution() const { return state_.solution.has_value(); }
  // Whether the puzzle on the board is outside the set: a new puzzle, or one from a code.
  bool OutsideSet() const { return std::holds_alternative<OutsidePuzzleOnBoard>(state_.board); }
  // The code of the puzzle on the board, in play; nothing on an empty board.
  std::optional<std::string> CodeOnBoard() const;
  // The level of the puzzle on the board, in play; 1 on an empty board.
  int LevelOnBoard() const;
  const Play& CurrentPlay() const { return state_.play; }
  // The number of the set's puzzle on the board, or of the one shown before a puzzle outside
  // the set; 1 on an empty set.
  int PuzzleNumber() const;
  const StageFilters& Filters() const { return state_.filters; }
  std::optional<EditorStage> EditorStageShown() const;
  const std::string& DataFolder() const { return store_.Folder(); }

 private:
  friend const std::vector<CommandRow>& CommandRows();
  static std::vector<CommandRow> BuildCommandRows();

  // --- the start (game.cpp) ---
  // Reads both files and shows the start puzzle; `resume` opens the puzzle in progress after.
  Outcome StartUpSequence();
  Outcome StartWithAnotherSet(bool bundled);
  Outcome StartWithoutRecords(bool setAside);
  Outcome Quit(const Action& action);

  // --- play (play_transitions.cpp) ---
  Outcome Take(Point p);
  Outcome Undo();
  Outcome Redo();
  Outcome Restart();
  Outcome MoveThroughSet(const Action& action, int step);
  Outcome StartFrom(const Action& action, const StageFilters& filters);
  Outcome StartFromSelection(const Action& action);
  Outcome ShowRecordPath();
  Outcome ShowHint();
  Outcome ShowSolution(const Action& action);
  Outcome TakeSolutionStone();
  Outcome StopSolution();
  Outcome MakeNewPuzzle(const Action& action);
  Outcome OpenCode(const Action& action);
  Outcome CopyCode() const;
  Outcome AddToSet();
  // A take's sounds and, on a clear, the record.
  Outcome AfterTake(TakeVerdict verdict);
  Outcome FinishPuzzle();
  // The record the play's clear makes, dated today.
  Record RecordOfClear() const;
  // The record of the set's puzzle on the board, or none.
  const Record* RecordOnBoard() const;
  // The day the record of the set's puzzle `number` was set, or nothing when it has none.
  std::optional<std::string> ClearedOn(int number) const;
  // Whether the board may leave a puzzle outside the set that the player has played: asked
  // first, and added first when the player said so. False when the command goes no further:
  // `outcome` then holds the question, or why the puzzle could not be added.
  bool MayLeaveOutsidePuzzle(const Action& action, Outcome& outcome);
  // The puzzle of the code the player typed, into `coded`; false when the text is no code:
  // `outcome` then says why and opens the code box again with the text.
  bool ReadTypedCode(const Action& action, const TypedCode& typed, CodedPuzzle& coded, Outcome& outcome) const;
  // Plays `puzzle`: the set's puzzle with the same stones, or the puzzle outside the set.
  void PlayPuzzle(const Puzzle& puzzle);

  // --- the board ---
  // The set's puzzle `number` with every stone back and a fresh play: the one way a puzzle of
  // the set comes onto the board.
  void ShowSetPuzzle(int number);
  void ShowChosen(const StartChoice& choice);
  // The hint's mark and the solution shown go once the position they answer has changed.
  void DropStale();

  // --- the editor (editor_transitions.cpp) ---
  Outcome EnterEditor(const Action& action);
  Outcome LeaveEditor(const Action& action);
  Outcome PlaceOrRemoveStone(Point p);
  Outcome RaiseLevel();
  Outcome StartEmptyStage(const Action& action);
  Outcome SaveStage(const Action& action);
  Outcome OpenCodeInEditor(const Action& action);
  // Whether stones not saved may be dropped: asked first. False when the command goes no
  // further: `outcome` then holds the question, whose yes gives `action` again.
  bool MayDropUnsavedStones(const Action& action, const char* then, Outcome& outcome) const;
  // A message, and false, when the set holds as many puzzles as it can.
  bool RoomForAPuzzle(Outcome& outcome) const;

  // --- the resets (reset_transitions.cpp) ---
  Outcome ResetRecords(const Action& action);
  Outcome ResetStageData();
  Outcome ReplaceSet(bool bundled);

  Store store_;
  const Clock& clock_;
  GameState state_;
  std::string puzzleInProgressFile_;
  // The first start opens the puzzle in progress; the start after the editor does not.
  bool resumePending_ = true;
};

}  // namespace pebron
