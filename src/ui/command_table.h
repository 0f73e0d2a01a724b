// The command table as the Qt window uses it: each row of the game's command table
// (game/command_table.h), its caption and keys made Qt's. The main window builds its menu items,
// its buttons' captions and its keys from these rows; where an item sits in the menus is the
// menu layout's (main_window_layout.h). A key works whenever its command may be given, whether
// or not a button for it shows.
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
