// The commands a player gives: by a click on a label of the main window, by a menu item, or by
// a key. Each is one row of the window's command table (src/ui/command_table.h), which says how
// the player gives it; Game::CanGive says when it may be given, and the game or the window
// carries it out.
#pragma once

namespace pebron {

enum class Command {
  // --- play ---
  Undo,     // 一手戻る
  Redo,     // 一手進む
  Restart,  // やり直し
  PreviousPuzzle,
  NextPuzzle,
  ShowRecordPath,
  StartFromFirst,
  StartFromFirstUncleared,
  StartFromSelection,
  // The solver's hint: a mark on the stone to take next, or a message why there is none.
  ShowHint,
  // A puzzle outside the set: a new one the game makes (the window asks its level and makes it
  // off its own thread), one opened from its code, the code of the puzzle on the board put on
  // the clipboard, and the puzzle outside the set added to the set.
  MakeNewPuzzle,
  OpenCode,
  CopyCode,
  AddToSet,
  ResetRecords,
  ResetStageData,
  // --- the stage editor ---
  EnterEditor,
  LeaveEditor,
  RaiseLevel,
  StartEmptyStage,
  SaveStage,
  // A code's stones and level put on the editor's board.
  OpenCodeInEditor,
  // --- the secondary windows and the program, which leave the game as it is ---
  ShowRules,
  ShowPlayHelp,
  ShowEditorHelp,
  ShowRecords,
  ShowVersion,
  QuitGame,
  // --- the window's own: its sound setting, and the keyboard cursor over the board ---
  SwitchSoundEffects,
  MoveCursorLeft,
  MoveCursorRight,
  MoveCursorUp,
  MoveCursorDown,
  ClickCursor,  // a click on the point under the cursor
};
inline constexpr int CommandCount = static_cast<int>(Command::ClickCursor) + 1;

}  // namespace pebron
