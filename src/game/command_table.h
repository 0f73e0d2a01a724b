// The command table: every command, one row each, with everything about it in one place: the
// name of its role, the words of its button or menu item, its menu item's access letter, its
// keys, when it may be given and what it does. A front end builds its menu items, its buttons'
// captions and its keys from these rows (the Qt window: ui/command_table.h); where an item sits
// in the menus is the front end's layout.
//
// To add a command: a value of Command (command.h), a row in command_table.cpp, its test, and
// its words in the README and the manual page; a menu item goes into the menu layout by its
// command, a button into the label table.
#pragma once

#include <string>
#include <vector>

#include "game/command.h"
#include "game/outcome.h"

namespace pebron {

class Game;

struct CommandRow {
  Command command;
  const char* name;     // by its role: the object name of its menu item or key action
  std::string caption;  // as its button and its menu item show it; empty for a command without either
  char accessKey;       // the menu item's access letter, or 0
  // Its keys in portable text, separated by "; " ("Ctrl+Y; Ctrl+Shift+Z"), the one its menu
  // item shows first; empty for none.
  const char* keys;
  bool asksMore;  // its menu item opens a box that asks more before anything is done
  // When it may be given; given when it may not, it does nothing.
  bool (*mayGive)(const Game& game);
  // What it does: a transition of the game.
  Outcome (*give)(Game& game, const Action& action);
};

// Every row, in the order of Command.
const std::vector<CommandRow>& CommandRows();
const CommandRow& RowOf(Command command);

}  // namespace pebron
