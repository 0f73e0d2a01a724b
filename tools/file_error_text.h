// The puzzle tools' own words for an error of the game's store (store/store_error.h). The game
// words it in Japanese for a message box and ends with advice for the player; a command-line
// tool says in English what went wrong where, in the form "FILE:LINE: ...", and leaves the
// advice out. Every byte taken from the file or its name is shown printable (printable_text.h).
#pragma once

#include <string>

#include "store/store_error.h"

namespace pebron::tools {

// One line, without the program's name:
//   sets/a.txt:2: damaged: expected the level of puzzle 1 (a whole number from 1 to 6), found 7
//   sets/a.txt: cannot be read: Permission denied
std::string FileErrorText(const StoreError& error);

// A file that is not there, in the same words.
std::string MissingFileText(const std::string& path);

}  // namespace pebron::tools
