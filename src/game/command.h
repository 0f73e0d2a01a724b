// The commands of the game: those a player gives by a click on a label of the main window, by a
// menu item or by a key, and those that only answer a question the game asked. Each is one row
// of the command table (command_table.h), which says how the player gives it, when it may be
// given and what it does.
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
  // The solution (解答を見る): a clearing path the solver finds, its stones taken one at each tick
  // the front end gives, until the path is done or a key or a click of the player's stops it.
  ShowSolution,
  TakeSolutionStone,
  StopSolution,
  // A puzzle outside the set: a new one the game makes (the front end asks its level and makes
  // it off its own thread), one opened from its code, the code of the puzzle on the board put on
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
  // The window's close box: the game ends as by QuitGame, in the editor too.
  CloseWindow,
  // --- the front end's own: its sound setting, and the keyboard cursor over the board ---
  SwitchSoundEffects,
  MoveCursorLeft,
  MoveCursorRight,
  MoveCursorUp,
  MoveCursorDown,
  ClickCursor,  // a click on the point under the cursor
  // --- answers to the game's questions, given by nothing else ---
  // 面データの初期化: back to the bundled set, or an empty set.
  RestoreBundledSet,
  EmptyTheSet,
  // A damaged set at the start: kept aside with its records, and the bundled or an empty set in
  // its place.
  StartWithBundledSet,
  StartWithEmptySet,
  // A damaged record file at the start: kept aside, and the game starts without records; or,
  // where it cannot be kept aside, played without records and without writing anything.
  StartWithoutRecords,
  StartWritingNothing,
  // A start that cannot go on: the game ends, writing nothing.
  EndWritingNothing,
};
inline constexpr int CommandCount = static_cast<int>(Command::EndWritingNothing) + 1;

}  // namespace pebron
