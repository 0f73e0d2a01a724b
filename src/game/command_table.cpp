#include "game/command_table.h"

#include "game/game.h"
#include "play/game_texts.h"

namespace pebron {
namespace {

Outcome Window(GameWindow which) { return Outcome::Requesting(OpenWindow{which}); }
Outcome Cursor(int dx, int dy) { return Outcome::Requesting(MoveCursor{dx, dy}); }

}  // namespace

std::vector<CommandRow> Game::BuildCommandRows() {
  using C = Command;
  using G = Game;
  using A = Action;
  // The commands of play, the editor's and the windows': the design greys the whole パズル and
  // ヘルプ menus in the editor, and the records and the resets with them.
  const auto inPlay = [](const G& g) { return g.InPlay(); };
  const auto inEditor = [](const G& g) { return g.InEditor(); };
  const auto always = [](const G&) { return true; };
  // The answers to the start's questions about damaged files, until the game has started.
  const auto starting = [](const G& g) { return !g.state_.started; };
  // Through the set: not on an empty set, nor on a set of one, where it would change nothing.
  const auto throughSet = [](const G& g) {
    const int count = g.store_.Set().Count();
    return g.InPlay() && (count >= 2 || (g.OutsideSet() && count >= 1));
  };

  return {
      // --- play ---
      {C::Undo, "UndoItem", "一手戻る", 'U', "Ctrl+Z", false, [](const G& g) { return g.CanUndo(); },
       [](G& g, const A&) { return g.Undo(); }},
      {C::Redo, "RedoItem", "一手進む", 'R', "Ctrl+Y; Ctrl+Shift+Z", false, [](const G& g) { return g.CanRedo(); },
       [](G& g, const A&) { return g.Redo(); }},
      // Not with no stone taken, where it would change nothing.
      {C::Restart, "RestartItem", "やり直し", 'T', "Ctrl+R", false, [](const G& g) { return g.CanUndo(); },
       [](G& g, const A&) { return g.Restart(); }},
      {C::PreviousPuzzle, "PreviousPuzzleItem", "前の問題", 'P', "PgUp", false, throughSet,
       [](G& g, const A& a) { return g.MoveThroughSet(a, -1); }},
      {C::NextPuzzle, "NextPuzzleItem", "次の問題", 'N', "PgDown", false, throughSet,
       [](G& g, const A& a) { return g.MoveThroughSet(a, 1); }},
      // A click on "第" or "問" beside the puzzle number.
      {C::ShowRecordPath, "ShowRecordPath", "", 0, "", false, inPlay, [](G& g, const A&) { return g.ShowRecordPath(); }},
      {C::StartFromFirst, "StartFromFirstItem", "最初の面から始める", 'A', "", false, inPlay,
       [](G& g, const A& a) { return g.StartFrom(a, StageFilters{}); }},
      {C::StartFromFirstUncleared, "StartFromFirstUnclearedItem", "続きの面から始める", 'C', "", false, inPlay,
       [](G& g, const A& a) { return g.StartFrom(a, FirstUnclearedFilters); }},
      {C::StartFromSelection, "StartFromSelectionItem", "選択した面から始める", 'S', "", false, inPlay,
       [](G& g, const A& a) { return g.StartFromSelection(a); }},
      {C::ShowHint, "HintItem", "ヒント", 'H', "H", false, inPlay, [](G& g, const A&) { return g.ShowHint(); }},
      // D as the desktop's game libraries key a demo, the game playing itself, beside H for the
      // hint; L of soLve, the item's S and O being taken. Not on a board with no stone to take.
      // The showing's ticks and its stop are the front end's to give, with no item or key.
      {C::ShowSolution, "SolutionItem", "解答を見る", 'L', "D", false,
       [](const G& g) { return g.InPlay() && g.CurrentPlay().PuzzlePlayed().stoneTotal > 0; },
       [](G& g, const A& a) { return g.ShowSolution(a); }},
      {C::TakeSolutionStone, "TakeSolutionStone", "", 0, "", false, [](const G& g) { return g.ShowingSolution(); },
       [](G& g, const A&) { return g.TakeSolutionStone(); }},
      {C::StopSolution, "StopSolution", "", 0, "", false, [](const G& g) { return g.ShowingSolution(); },
       [](G& g, const A&) { return g.StopSolution(); }},
      // A puzzle outside the set. Their menu's N, A and C are taken: M for making, O for
      // opening, Y for copying, D for adding.
      {C::MakeNewPuzzle, "NewPuzzleItem", "新しい問題", 'M', "Ctrl+N", true, inPlay,
       [](G& g, const A& a) { return g.MakeNewPuzzle(a); }},
      {C::OpenCode, "OpenCodeItem", "コードから開く", 'O', "Ctrl+O", true, inPlay,
       [](G& g, const A& a) { return g.OpenCode(a); }},
      {C::CopyCode, "CopyCodeItem", "問題のコードをコピー", 'Y', "Ctrl+Shift+C", false,
       [](const G& g) { return g.InPlay() && HasPuzzleCode(CodedOf(g.CurrentPlay().PuzzlePlayed())); },
       [](G& g, const A&) { return g.CopyCode(); }},
      {C::AddToSet, "AddToSetItem", "問題集に加える", 'D', "", false, [](const G& g) { return g.OutsideSet(); },
       [](G& g, const A&) { return g.AddToSet(); }},
      {C::ResetRecords, "ResetRecordsItem", "記録の初期化", 'N', "", false, inPlay,
       [](G& g, const A& a) { return g.ResetRecords(a); }},
      {C::ResetStageData, "ResetStageDataItem", "面データの初期化", 'M', "", false, inPlay,
       [](G& g, const A&) { return g.ResetStageData(); }},
      // --- the stage editor ---
      {C::EnterEditor, "EditorItem", "面エディタ", 'E', "", false, inPlay,
       [](G& g, const A& a) { return g.EnterEditor(a); }},
      // A click on the status line, the level and the number.
      {C::LeaveEditor, "LeaveEditor", "", 0, "", false, inEditor, [](G& g, const A& a) { return g.LeaveEditor(a); }},
      {C::RaiseLevel, "RaiseLevel", "", 0, "", false, inEditor, [](G& g, const A&) { return g.RaiseLevel(); }},
      {C::StartEmptyStage, "StartEmptyStage", "面の消去", 0, "", false, inEditor,
       [](G& g, const A& a) { return g.StartEmptyStage(a); }},
      {C::SaveStage, "SaveStage", "面の保存", 0, "", false, inEditor, [](G& g, const A& a) { return g.SaveStage(a); }},
      // The same key as コードから開く, whose item the editor greys with its menu.
      {C::OpenCodeInEditor, "OpenCodeInEditorKey", "", 0, "Ctrl+O", false, inEditor,
       [](G& g, const A& a) { return g.OpenCodeInEditor(a); }},
      // --- the secondary windows and the program ---
      {C::ShowRules, "RulesItem", "ルールの説明", 'R', "", false, inPlay,
       [](G&, const A&) { return Window(GameWindow::Rules); }},
      {C::ShowPlayHelp, "PlayHelpItem", "操作方法", 'F', "", false, inPlay,
       [](G&, const A&) { return Window(GameWindow::PlayHelp); }},
      {C::ShowEditorHelp, "EditorHelpItem", "面エディタ操作方法", 'D', "", false, always,
       [](G&, const A&) { return Window(GameWindow::EditorHelp); }},
      {C::ShowRecords, "ShowRecordsItem", "記録の表示", 'J', "", false, inPlay,
       [](G&, const A&) { return Window(GameWindow::Records); }},
      {C::ShowVersion, "VersionItem", "バージョン情報", 'V', "", false, inPlay,
       [](G&, const A&) { return Window(GameWindow::Version); }},
      {C::QuitGame, "QuitItem", std::string(GameName) + "の終了", 'X', "", false, inPlay,
       [](G& g, const A& a) { return g.Quit(a); }},
      {C::CloseWindow, "CloseWindow", "", 0, "", false, always, [](G& g, const A& a) { return g.Quit(a); }},
      // --- the front end's own ---
      {C::SwitchSoundEffects, "SoundEffectsItem", "効果音", 'S', "", false, always,
       [](G&, const A&) { return Outcome::Requesting(SwitchSoundEffectsSetting{}); }},
      // The keyboard cursor: the first arrow key only shows it.
      {C::MoveCursorLeft, "MoveCursorLeftKey", "", 0, "Left", false, always, [](G&, const A&) { return Cursor(-1, 0); }},
      {C::MoveCursorRight, "MoveCursorRightKey", "", 0, "Right", false, always,
       [](G&, const A&) { return Cursor(1, 0); }},
      {C::MoveCursorUp, "MoveCursorUpKey", "", 0, "Up", false, always, [](G&, const A&) { return Cursor(0, -1); }},
      {C::MoveCursorDown, "MoveCursorDownKey", "", 0, "Down", false, always,
       [](G&, const A&) { return Cursor(0, 1); }},
      {C::ClickCursor, "ClickCursorKey", "", 0, "Space; Return; Enter", false, always,
       [](G&, const A&) { return Outcome::Requesting(ClickAtCursor{}); }},
      // --- answers ---
      {C::RestoreBundledSet, "RestoreBundledSet", "", 0, "", false,
       [](const G& g) { return g.InPlay() && g.store_.HasBundledSet(); }, [](G& g, const A&) { return g.ReplaceSet(true); }},
      {C::EmptyTheSet, "EmptyTheSet", "", 0, "", false, inPlay, [](G& g, const A&) { return g.ReplaceSet(false); }},
      {C::StartWithBundledSet, "StartWithBundledSet", "", 0, "", false, starting,
       [](G& g, const A&) { return g.StartWithAnotherSet(true); }},
      {C::StartWithEmptySet, "StartWithEmptySet", "", 0, "", false, starting,
       [](G& g, const A&) { return g.StartWithAnotherSet(false); }},
      {C::StartWithoutRecords, "StartWithoutRecords", "", 0, "", false, starting,
       [](G& g, const A&) { return g.StartWithoutRecords(true); }},
      {C::StartWritingNothing, "StartWritingNothing", "", 0, "", false, starting,
       [](G& g, const A&) { return g.StartWithoutRecords(false); }},
      {C::EndWritingNothing, "EndWritingNothing", "", 0, "", false, starting,
       [](G&, const A&) { return Outcome::Ending(GameEnd::Failed); }},
  };
}

const std::vector<CommandRow>& CommandRows() {
  static const std::vector<CommandRow> rows = Game::BuildCommandRows();
  return rows;
}

const CommandRow& RowOf(Command command) { return CommandRows()[static_cast<int>(command)]; }

}  // namespace pebron
