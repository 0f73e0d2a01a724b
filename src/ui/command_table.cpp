#include "ui/command_table.h"

#include <vector>

#include "play/game_texts.h"

namespace pebron::ui {
namespace {

QList<QKeySequence> Keys(const char* keys) {
  return QKeySequence::listFromString(QString::fromLatin1(keys), QKeySequence::PortableText);
}

std::vector<CommandDesign> BuildTable() {
  const auto row = [](Command command, const char* name, const QString& caption, char accessKey,
                      const char* keys = "") { return CommandDesign{command, name, caption, accessKey, Keys(keys)}; };
  const auto asking = [](Command command, const char* name, const QString& caption, char accessKey, const char* keys) {
    return CommandDesign{command, name, caption, accessKey, Keys(keys), true};
  };
  using C = Command;
  std::vector<CommandDesign> rows = {
      // --- play ---
      row(C::Undo, "UndoItem", "一手戻る", 'U', "Ctrl+Z"),
      row(C::Redo, "RedoItem", "一手進む", 'R', "Ctrl+Y; Ctrl+Shift+Z"),
      row(C::Restart, "RestartItem", "やり直し", 'T', "Ctrl+R"),
      row(C::PreviousPuzzle, "PreviousPuzzleItem", "前の問題", 'P', "PgUp"),
      row(C::NextPuzzle, "NextPuzzleItem", "次の問題", 'N', "PgDown"),
      // A click on "第" or "問" beside the puzzle number.
      row(C::ShowRecordPath, "ShowRecordPath", {}, 0),
      row(C::StartFromFirst, "StartFromFirstItem", "最初の面から始める", 'A'),
      row(C::StartFromFirstUncleared, "StartFromFirstUnclearedItem", "続きの面から始める", 'C'),
      row(C::StartFromSelection, "StartFromSelectionItem", "選択した面から始める", 'S'),
      row(C::ShowHint, "HintItem", "ヒント", 'H', "H"),
      // A puzzle outside the set. Their menu's N, A and C are taken: M for making, O for
      // opening, Y for copying, D for adding.
      asking(C::MakeNewPuzzle, "NewPuzzleItem", "新しい問題", 'M', "Ctrl+N"),
      asking(C::OpenCode, "OpenCodeItem", "コードから開く", 'O', "Ctrl+O"),
      row(C::CopyCode, "CopyCodeItem", "問題のコードをコピー", 'Y', "Ctrl+Shift+C"),
      row(C::AddToSet, "AddToSetItem", "問題集に加える", 'D'),
      row(C::ResetRecords, "ResetRecordsItem", "記録の初期化", 'N'),
      row(C::ResetStageData, "ResetStageDataItem", "面データの初期化", 'M'),
      // --- the stage editor ---
      row(C::EnterEditor, "EditorItem", "面エディタ", 'E'),
      // A click on the status line, the level and the number.
      row(C::LeaveEditor, "LeaveEditor", {}, 0),
      row(C::RaiseLevel, "RaiseLevel", {}, 0),
      row(C::StartEmptyStage, "StartEmptyStage", "面の消去", 0),
      row(C::SaveStage, "SaveStage", "面の保存", 0),
      // The same key as コードから開く, whose item the editor greys with its menu.
      row(C::OpenCodeInEditor, "OpenCodeInEditorKey", {}, 0, "Ctrl+O"),
      // --- the secondary windows and the program ---
      row(C::ShowRules, "RulesItem", "ルールの説明", 'R'),
      row(C::ShowPlayHelp, "PlayHelpItem", "操作方法", 'F'),
      row(C::ShowEditorHelp, "EditorHelpItem", "面エディタ操作方法", 'D'),
      row(C::ShowRecords, "ShowRecordsItem", "記録の表示", 'J'),
      row(C::ShowVersion, "VersionItem", "バージョン情報", 'V'),
      row(C::QuitGame, "QuitItem", QString::fromUtf8(GameName) + QStringLiteral("の終了"), 'X'),
      // --- the window's own ---
      row(C::SwitchSoundEffects, "SoundEffectsItem", "効果音", 'S'),
      // The keyboard cursor: the first arrow key only shows it.
      row(C::MoveCursorLeft, "MoveCursorLeftKey", {}, 0, "Left"),
      row(C::MoveCursorRight, "MoveCursorRightKey", {}, 0, "Right"),
      row(C::MoveCursorUp, "MoveCursorUpKey", {}, 0, "Up"),
      row(C::MoveCursorDown, "MoveCursorDownKey", {}, 0, "Down"),
      row(C::ClickCursor, "ClickCursorKey", {}, 0, "Space; Return; Enter"),
  };
  return rows;
}

const std::vector<CommandDesign>& Table() {
  static const std::vector<CommandDesign> table = BuildTable();
  return table;
}

}  // namespace

QString CommandDesign::MenuText() const {
  return QStringLiteral("%1(&%2)%3").arg(caption).arg(QLatin1Char(accessKey)).arg(asksMore ? QStringLiteral("…") : QString());
}

const CommandDesign& DesignOf(Command command) {
  for (const CommandDesign& design : Table())
    if (design.command == command) return design;
  // Every command has its row: the window tests give each one.
  return Table().front();
}

const CommandDesign* KeyCommand(int key, Qt::KeyboardModifiers modifiers) {
  const QKeySequence pressed(QKeyCombination(modifiers & ~Qt::KeypadModifier, static_cast<Qt::Key>(key)));
  for (const CommandDesign& design : Table())
    if (design.accessKey == 0 && design.keys.contains(pressed)) return &design;
  return nullptr;
}

}  // namespace pebron::ui
