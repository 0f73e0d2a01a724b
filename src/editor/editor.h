// The stage editor: composing new puzzles in the main window and appending them to the set.
//
// While the editor is active the board is a grid of 256 rings on which a click places or
// removes a stone; the side panel trades the play buttons for "面の消去" and "面の保存"; the
// number label begins the next stage and the level label raises the level; the status line
// "面エディタ" leaves. The stage being composed is always puzzle PuzzleCount + 1 until it is
// saved, when it becomes the last puzzle of the set. Leaving runs the start-up sequence again,
// so everything not saved is dropped and both files are read back.
#pragma once

#include "play/game_view.h"
#include "play/play.h"
#include "play/screen.h"
#include "store/game_data.h"
#include "store/store.h"

namespace pebron {

class Editor : public BoardClickTaker {
 public:
  // Registers itself with `play` to take the board clicks while the editor is active.
  Editor(GameData& data, Store& store, Screen& screen, GameView& view, Play& play);
  ~Editor() override;
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  // --- entering and leaving ---
  void メニューエディタ_Click();
  void Label16_Click();
  void ShowEditorPanel();
  void ShowPlayPanel();
  void StartNewStage();
  void ClearEditorBoard();

  // --- editing the stage ---
  void ToggleStone() override;
  void CountEditorStones();
  void StoreStageRows();
  void Label9_Click();
  void Label7_Click();
  void Label5_Click(int index);

  int EditorStoneCount = 0;

 private:
  void SetEditorMenus(bool inEditor);
  void SaveStage();
  void ForgetUnsavedChangesOfSavedStage();

  GameData& d_;
  Store& store_;
  Screen& screen_;
  GameView& view_;
  Play& play_;
  // The level of the stage last saved in this visit to the editor: the only saved stage the
  // editor can still change.
  int savedLevel_ = 1;
};

}  // namespace pebron
