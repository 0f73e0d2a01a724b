// The stage editor: composing new puzzles in the main window and appending them to the set.
//
// While the editor is active the board is a grid of 256 rings on which a click places or
// removes a stone; the side panel trades the play buttons for "面の消去" and "面の保存"; the
// number label begins the next stage and the level label raises the level; the status line
// "面エディタ" leaves. The stage being composed is always puzzle PuzzleCount + 1 until it is
// saved, when it becomes the last puzzle of the set. Leaving runs the start-up sequence again,
// so everything not saved is dropped and both files are read back; stones not saved are asked
// about first, there and before an empty stage takes their place, and so is a stage that no path
// clears before it is saved. Saving a stage of level 3 or more with a second clearing path says
// so.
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

  // --- the player's actions ---
  // Enters the editor with an empty stage after the last puzzle; a full set refuses it.
  void EnterEditor();
  // Leaves the editor, dropping whatever was not saved: the start-up sequence runs again. Stones
  // not saved are asked about first, and stay when the author says no.
  void LeaveEditor();
  // Whether the game may end now: true unless the editor holds stones not saved and the author,
  // asked, keeps them.
  bool MayEndGame();
  // A click on a board point: places a stone there or takes it away.
  void ToggleStone(int point) override;
  // The level of the stage: 1, 2, 3, 4, 5, then 1 again.
  void RaiseLevel();
  // An empty stage after the last puzzle: the stage on the board starts again empty when it
  // was not saved, and the next number is begun when it was. Both "面の消去" and the number
  // label do this; a full set refuses it. Stones not saved are asked about first, and stay when
  // the author says no.
  void StartEmptyStage();
  // Appends the stage to the set, or writes it again when it was saved before: both files are
  // written, and the author is told, and told too of a second clearing path from level 3 on. An
  // empty board saves nothing; a stage that no path clears is saved only when the author,
  // asked, says so.
  void SaveStage();

  // The stones on the editor board.
  int StoneCount() const { return stoneCount_; }

 private:
  // A message, and false, when the set holds as many puzzles as it can.
  bool RoomForAStage();
  // The one way the editor begins a stage: the editor's panel, an empty stage numbered after
  // the last puzzle, an empty board.
  void ShowEmptyStage();
  void SetEditorMenus(bool inEditor);
  void ShowEditorPanel();
  void ShowPlayPanel();
  void StartNewStage();
  void ClearEditorBoard();
  void CountEditorStones();
  void StoreStageRows();
  void ForgetUnsavedChangesOfSavedStage();
  // Stones on the board that a save would keep and leaving would drop.
  bool HasUnsavedStones() const;
  // Asks before they are dropped, with `then` saying what happens next; true to go on.
  bool MayDropUnsavedStones(const char* then);
  // What the solver finds of the stage on the board within its budget: that no path clears
  // it, or, from level 3 on, where the game's puzzles have one path only, a second path.
  struct StageCheck {
    bool provenUnclearable = false;
    bool severalPaths = false;
  };
  StageCheck CheckStage() const;

  GameData& d_;
  Store& store_;
  Screen& screen_;
  GameView& view_;
  Play& play_;
  int stoneCount_ = 0;
  // The level of the stage last saved in this visit to the editor: the only saved stage the
  // editor can still change.
  int savedLevel_ = 1;
  // The stage was changed since it was begun or last saved.
  bool changedSinceSave_ = false;
};

}  // namespace pebron
