// The menu commands that open the secondary windows, show the version box or end the program.
// None of them changes anything in the game. Each window is built from its design, opened
// modally over `owner` (the main window), and discarded when the player closes it; the command
// returns then.
#pragma once

#include <QString>
#include <QWidget>

#include "store/store.h"

namespace pebron::ui {

// ヘルプ > ルールの説明: the rules window.
void ShowRules(QWidget* owner);
// ヘルプ > 操作方法: the play screen explained, in a picture window.
void ShowPlayHelp(QWidget* owner);
// オプション > 面エディタ操作方法: the stage editor explained, in a picture window.
void ShowEditorHelp(QWidget* owner);
// オプション > 記録の表示: the records window, filled from `data` as it is now.
void ShowRecords(QWidget* owner, const StoredData& data);
// ヘルプ > バージョン情報: the version box, until the player presses OK.
void ShowVersion(QWidget* owner);
// パズル > "…の終了", with the game's name: every window closes and the program ends. Nothing is written: the
// records and the set were written when they last changed.
void QuitGame();

// The text of the version box: the game's name with its version, an empty line, and a line
// about the game.
QString VersionText();

}  // namespace pebron::ui
