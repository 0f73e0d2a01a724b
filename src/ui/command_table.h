// The command table: every command a player can give, one row each, with everything that says
// how the player gives it: the words of its button or menu item, the menu item's access letter
// and the keys. The main window builds its menu items, its buttons' captions and its keys from
// these rows; where an item sits in the menus is the menu layout's (main_window_layout.h), and
// when a command may be given is the game's (Game::CanGive). A key works whenever its command
// may be given, whether or not a button for it shows.
//
// To add a command: a value of Command (game/command.h), a row here, a case in Game::CanGive,
// and its work in Game::Give, or in MainWindow::Execute for the window's own; a menu item goes
// into the menu layout by its command, a button into the label table.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include "game/command.h"

namespace pebron::ui {

struct CommandDesign {
  Command command;
  const char* name;  // by its role: the object name of its menu item or key action
  QString caption;   // as its button and its menu item show it; empty for a command without either
  char accessKey;    // the menu item's access letter, or 0
  QList<QKeySequence> keys;  // the first is the one its menu item shows
  bool asksMore = false;     // its menu item opens a box that asks more before anything is done

  // The menu item's text: the caption and its access letter, "一手戻る(&U)", and "…" after an
  // item that asks more: "新しい問題(&M)…".
  QString MenuText() const;
};

// The row of `command`.
const CommandDesign& DesignOf(Command command);

// The command of a key pressed, among the commands that have no menu item (whose keys the
// menu items' own shortcuts take): nothing for any other key. The keypad's modifier, which
// comes with its arrows and its Enter, does not count; any other modifier makes another key.
const CommandDesign* KeyCommand(int key, Qt::KeyboardModifiers modifiers);

}  // namespace pebron::ui
