// The game in play: start-up and the choice of the start puzzle, showing a puzzle and its
// status, judging and taking stones, the arrow marks of the path, the clear and the record,
// undo and restart, moving through the set, and listing a recorded path.
//
// Every procedure works on the shared game data and on the screen state, takes no arguments
// (only the click handlers receive the index of the control that was clicked), and reports
// sounds, beeps and messages through the GameView. The names are those of the window's
// controls and events, so that a handler is found by the control it belongs to.
#pragma once

#include "play/game_view.h"
#include "play/screen.h"
#include "store/game_data.h"
#include "store/store.h"

namespace pebron {

// The stage editor takes the board clicks while it is active.
class BoardClickTaker {
 public:
  virtual ~BoardClickTaker() = default;
  virtual void ToggleStone() = 0;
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
  // the game is to end).
  bool Form_Load();
  void ShowCoordinates();
  void ChooseStartPuzzle();
  void FindByClear();
  void FindByLevel();
  void FindByLevelAndClear();

  // --- the puzzle on the board and its status ---
  void ShowPuzzle();
  void ResetPlay();
  void ClearRecordPath();
  void ShowNumber();
  void ShowLevel();
  void ShowStoneCount();
  void ShowClearStatus();

  // --- taking stones ---
  void Label15_Click(int index);
  void TakeStone();
  void CheckMove();
  void MarkPath();

  // --- the clear and the record ---
  void FinishPuzzle();
  void ShowClearMessage();
  void UpdateRecord();

  // --- undo and restart ---
  void Label10_Click();
  void Label11_Click();

  // --- moving through the set ---
  void Label12_Click(int index);
  void メニュー最初_Click();
  void メニュー続き_Click();
  void メニュー選択_Click();

  // --- the recorded path ---
  void Label6_Click(int index);
  void ShowRecordPath();

  // --- throwing data away: every record, or the whole set (after which the board shows the
  // empty set, as the next start would) ---
  void メニュー記録初期化_Click();
  void メニュー面データ初期化_Click();

  // The play state of the puzzle on the board.
  int ClickIndex = 0;
  int ClickX = 0;
  int ClickY = 0;
  int MoveDX = 0;
  int MoveDY = 0;
  int PrevDX = 0;
  int PrevDY = 0;
  int MoveRefused = 0;
  int PathLength = 0;
  int PlayCleared = 0;

 private:
  GameData& d_;
  Store& store_;
  Screen& screen_;
  GameView& view_;
  BoardClickTaker* editor_ = nullptr;
};

}  // namespace pebron
