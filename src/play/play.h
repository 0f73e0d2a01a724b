// The game in play: start-up and the choice of the start puzzle, showing a puzzle and its
// status, judging and taking stones, the arrow marks of the path, the clear and the record,
// undo and restart, moving through the set, and listing a recorded path.
//
// Every procedure works on the shared game data and on the screen state, and reports sounds,
// beeps and messages through the GameView. The public procedures are the player's actions,
// which the window triggers, and the few steps the stage editor shares; the state of the play
// under way is the engine's own.
#pragma once

#include "play/game_view.h"
#include "play/move_rules.h"
#include "play/screen.h"
#include "store/game_data.h"
#include "store/store.h"

namespace pebron {

// The stage editor takes the board clicks while it is active.
class BoardClickTaker {
 public:
  virtual ~BoardClickTaker() = default;
  // The point clicked, by its index 0..255 (store/board.h).
  virtual void ToggleStone(int point) = 0;
};

class Play {
 public:
  Play(GameData& data, Store& store, Screen& screen, GameView& view);

  // The stage editor, when there is one, to hand board clicks to while EditorMode is 1.
  void SetEditor(BoardClickTaker* editor) { editor_ = editor; }

  // --- start-up and the start puzzle ---
  // The start-up sequence: filters to their start values, coordinate labels, both data files
  // loaded, the start puzzle chosen and shown. Runs at program start and whenever the editor
  // is left. Returns false when a data file could not be loaded (the view has been told, and
  // the game is to end). A damaged set or record file is offered a way on (GameView).
  bool StartUp();
  // The first puzzle that passes the selection filters, or puzzle 1 with both filters reset.
  void ChooseStartPuzzle();

  // --- the puzzle on the board and its status ---
  // The current puzzle with every stone back, a fresh play and its status in the side panel.
  void ShowPuzzle();
  void ShowNumber();
  void ShowLevel();
  void ShowStoneCount();

  // --- the player's actions ---
  // A click on a board point: takes the stone there, when the move rules allow it, or beeps;
  // while the editor is active, hands the point to the editor instead.
  void ClickPoint(int point);
  void Undo();
  void Restart();
  void PreviousPuzzle();
  void NextPuzzle();
  void StartFromFirst();
  void StartFromFirstUncleared();
  // Opens the stage selection and starts from the first puzzle that passes its filters.
  void StartFromSelection();
  // Lists the recorded path of the current puzzle in the path cells, when it has been cleared.
  void ShowRecordPath();

  // --- the play under way ---
  // The grid steps of the path taken so far.
  int PathLength() const { return pathLength_; }
  // Whether the puzzle on the board has been cleared in this play: the play is then over.
  bool Cleared() const { return cleared_; }

 private:
  // A damaged set: kept aside with its records, and the bundled or the empty set written in
  // their place, as the player chooses. False when the game is to end.
  bool StartWithAnotherSet(const StoreError& damaged);
  void ShowCoordinates();
  void FindByClear();
  void FindByLevel();
  void FindByLevelAndClear();
  void ResetPlay();
  void ClearRecordPath();
  void ShowClearStatus();
  void WrapAround();
  void TakeStone();
  void CheckMove();
  void MarkPath();
  void FinishPuzzle();
  void ShowClearMessage();
  void UpdateRecord();
  void ListRecordPath();

  GameData& d_;
  Store& store_;
  Screen& screen_;
  GameView& view_;
  BoardClickTaker* editor_ = nullptr;

  // The point clicked last, by its index, column and row.
  int clickIndex_ = 0;
  int clickX_ = 0;
  int clickY_ = 0;
  // The move just judged, from the last stone taken to the clicked one, and whether the rules
  // refused it.
  rules::Step move_;
  bool moveRefused_ = false;
  int pathLength_ = 0;
  bool cleared_ = false;
};

}  // namespace pebron
