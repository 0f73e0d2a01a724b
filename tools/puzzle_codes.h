// What the puzzle tools do with puzzle codes (store/puzzle_code.h): a set's puzzle to its code and
// a code to a puzzle of a set, and a code that is none, in the tools' own words. The game words
// that in Japanese for its window; a command-line tool says it in English like the rest of its
// output, the code shown printable.
#pragma once

#include <optional>
#include <string>

#include "store/puzzle_code.h"
#include "store/puzzle_set_file.h"

namespace pebron::tools {

// The puzzle's code, or why it has none ("no stones", "101 stones, more than a code holds").
std::optional<std::string> CodeOf(const StoredPuzzle& puzzle, std::string& why);

// The puzzle as a set file holds it: its level, its stone count and its rows.
StoredPuzzle StoredOf(const CodedPuzzle& puzzle);

// One line, without the program's name: code 2 "2322ZWZP": mistyped: its check does not hold
std::string CodeErrorText(int number, const std::string& code, const CodeError& error);

}  // namespace pebron::tools
