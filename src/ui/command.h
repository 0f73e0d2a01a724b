// The commands a player gives the main window: by a click on one of its labels or by a menu
// item. Each row of the layout tables that takes a click, and each menu item, names its command,
// and MainWindow::Execute carries every one of them out, in one place; a key that gives a
// command names it the same way.
#pragma once

namespace pebron::ui {

enum class Command {
  // --- play: the play engine's, after which the window draws what changed ---
  Undo,
  Restart,
  PreviousPuzzle,
  NextPuzzle,
  ShowRecordPath,
  StartFromFirst,
  StartFromFirstUncleared,
  StartFromSelection,
  ResetRecords,
  ResetStageData,
  // The solver's hint: a mark on the stone to take next, or a message why there is none.
  ShowHint,
  // --- the stage editor's ---
  EnterEditor,
  LeaveEditor,
  RaiseLevel,
  StartEmptyStage,
  SaveStage,
  // --- the secondary windows and the program, which leave the game as it is ---
  ShowRules,
  ShowPlayHelp,
  ShowEditorHelp,
  ShowRecords,
  ShowVersion,
  QuitGame,
  // --- the window's own setting ---
  SwitchSoundEffects,
};

}  // namespace pebron::ui
