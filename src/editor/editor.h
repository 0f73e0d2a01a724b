// The stage editor: composing new puzzles in the main window and appending them to the set.
//
// While the editor is active the board is a grid of 256 rings on which a click places or
// removes a stone; the side panel trades the play buttons for "面の消去" and "面の保存"; the
// number label begins the next stage and the level label raises the level; the status line
// "面エディタ" leaves. The stage being composed is numbered after the last puzzle of the set
// until it is saved, when it becomes the last puzzle of the set; it stays the editor's own
// until then, so the set never holds what the author did not save. Leaving drops whatever was
// not saved, and the game then runs its start-up sequence again; stones not saved are asked
// about first, there and before an empty stage takes their place, and so is a stage that no path
// clears before it is saved. Saving a stage of level 3 or more with a second clearing path says
// so.
#pragma once

#include <optional>

#include "play/game_view.h"
#include "play/screen.h"
#include "store/puzzle.h"
#include "store/store.h"

namespace pebron {

// The stage on the editor's board.
struct EditorStage {
  int number = 1;  // its number in the set: after the last puzzle, or the last once saved
  Puzzle puzzle;   // its level, and its stones with their count
  bool changedSinceSave = false;  // changed since it was begun or last saved
};

class Editor {
 public:
  Editor(Store& store, Screen& screen, GameView& view);

  // Whether the editor is active: the board and the side panel are the editor's.
  bool Active() const { return stage_.has_value(); }
  // The stage being composed, while the editor is active.
  const std::optional<EditorStage>& Stage() const { return stage_; }

  // --- the player's actions ---
  // Enters the editor with an empty stage after the last puzzle; a full set refuses it.
  void EnterEditor();
  // Leaves the editor, dropping whatever was not saved; stones not saved are asked about
  // first, and stay when the author says no. True when it left: the game then runs its
  // start-up sequence again.
  bool LeaveEditor();
  // Whether the game may end now: true unless the editor holds stones not saved and the author,
  // asked, keeps them.
  bool MayEndGame();
  // A click on a board point: places a stone there or takes it away.
  void ToggleStone(Point p);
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
  // Puts `stage`, a puzzle from a code, on the board as a stage not saved, numbered after the
  // last puzzle of the set: stones not saved are asked about first, and a full set refuses.
  void OpenStage(const Puzzle& stage);

 private:
  // A message, and false, when the set holds as many puzzles as it can.
  bool RoomForAStage();
  // The one way the editor begins a stage: the editor's panel, an empty stage numbered after
  // the last puzzle, an empty board.
  void ShowEmptyStage();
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

  Store& store_;
  Screen& screen_;
  GameView& view_;
  std::optional<EditorStage> stage_;
};

}  // namespace pebron
