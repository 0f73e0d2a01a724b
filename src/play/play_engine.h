// The game in play: the start-up sequence and the start puzzle, showing a puzzle and its
// status, the player's takes with their arrows and sounds, the clear and the record, undo,
// redo and restart, moving through the set, listing a recorded path, and playing a puzzle
// outside the set (a new one the game made, or one opened from its code) until the player adds
// it to the set or goes back into the set.
//
// The engine keeps which puzzle of the set is on the board, the selection filters and the play
// under way (play.h), and shows all of it through the screen state; sounds, beeps and messages
// go through the GameView. The public procedures are the player's actions, which the game hands
// on, and the few queries the rest of the game needs.
#pragma once

#include <optional>
#include <vector>

#include "play/game_view.h"
#include "play/play.h"
#include "play/screen.h"
#include "play/stage_filters.h"
#include "play/start_puzzle.h"
#include "store/store.h"

namespace pebron {

class PlayEngine {
 public:
  PlayEngine(Store& store, Screen& screen, GameView& view);

  // --- start-up ---
  // The start-up sequence: filters to their start values, coordinate labels, both data files
  // loaded, the start puzzle chosen and shown. Runs at program start and whenever the editor
  // is left. Returns false when a data file could not be loaded (the view has been told, and
  // the game is to end). A damaged set or record file is offered a way on (GameView).
  bool StartUp();
  // Goes back to a play the player left: the puzzle numbered `number` with the stones of
  // `path` taken, without a sound. Only when the set still holds that puzzle, stone for stone,
  // and the path is one the rules allow and that does not clear it; otherwise nothing changes
  // and the answer is false.
  bool Resume(int number, const Puzzle& puzzle, const std::vector<Point>& path);

  // --- the player's actions ---
  // A click on a board point: takes the stone there when the move rules allow it, or beeps.
  void ClickPoint(Point p);
  void Undo();
  void Redo();
  void Restart();
  void PreviousPuzzle();
  void NextPuzzle();
  void StartFromFirst();
  void StartFromFirstUncleared();
  // Opens the stage selection and starts from the first puzzle that passes its filters.
  void StartFromSelection();
  // Lists the recorded path of the current puzzle in the path cells, when it has been cleared.
  void ShowRecordPath();
  // Plays `puzzle`, which the set need not hold: a puzzle of the set with the same stones is
  // shown as that puzzle, with its record; any other is played outside the set, its number
  // "新" and its status unsaved, and neither data file changes while it is played. 前の問題 and
  // 次の問題 go back into the set from the puzzle shown before it.
  void PlayPuzzle(const Puzzle& puzzle);
  // Adds the puzzle played outside the set after the last puzzle of the set, with the longest
  // clear made of it as its record (none before a clear), writing both files as one; it is then
  // a puzzle of the set like any other, and the player is told its number. A full set refuses.
  void AddToSet();

  // --- what the rest of the game asks ---
  const Play& CurrentPlay() const { return play_; }
  // The number of the puzzle on the board. On an empty set it is 1, or 0 after 前の問題.
  int PuzzleNumber() const { return number_; }
  // Whether the puzzle on the board is one outside the set: a new puzzle, or one from a code.
  bool OutsideSet() const { return outsideSet_; }
  const StageFilters& Filters() const { return filters_; }

 private:
  // A damaged set: kept aside with its records, and the bundled or the empty set written in
  // their place, as the player chooses. False when the game is to end.
  bool StartWithAnotherSet(const StoreError& damaged);
  void ShowCoordinates();
  // Shows the puzzle a start command chose, with the filters as they then stand.
  void ShowChosen(const StartChoice& choice);
  // The current puzzle with every stone back, a fresh play and its status in the side panel:
  // the only way a puzzle comes onto the board.
  void ShowPuzzle();
  // The same for a puzzle outside the set.
  void ShowOutsidePuzzle(const Puzzle& puzzle);
  // The board and the side panel of `puzzle` with every stone back, and a fresh play of it.
  void ShowStones(const Puzzle* puzzle);
  void ClearRecordPath();
  void ShowClearStatus();
  void WrapAround();
  // A take's effect on the screen: the ring and the arrow, the sounds, a clear; a beep for a
  // take refused.
  void ShowTake(TakeVerdict verdict);
  void MarkTaken(std::size_t step);
  void FinishPuzzle();
  void ShowClearMessage(const Record& before);
  // The record the play's clear makes, dated today.
  Record RecordOfClear();
  // A clear outside the set: its record kept aside, and the offer to add the puzzle to the set.
  void FinishOutsidePuzzle();
  // The record of the puzzle on the board, or none outside the set.
  const Record* RecordOnBoard() const;

  Store& store_;
  Screen& screen_;
  GameView& view_;
  int number_ = 1;  // outside the set, the number of the puzzle shown before
  bool outsideSet_ = false;
  std::optional<Record> outsideRecord_;  // the longest clear of the puzzle outside the set
  StageFilters filters_;
  Play play_;
};

}  // namespace pebron
