// Checking a whole set, table and all: pebron-check prints it for a set it reads, and
// pebron-generate for the set it has just written, so that the two say the same of the same
// puzzles.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "store/puzzle_set_file.h"
#include "tools/puzzle_check.h"

namespace pebron::tools {

// The rules of a question about the count alone (--cap, --unique-from): the longest length only
// where it comes with the count, and no grade.
void AskTheCountAlone(CheckRules& rules);

// Checks every puzzle of the set and writes the table to `out`: the heading, a line per puzzle
// as soon as it is checked, with what `lineEnd(number)` gives after it, and the footnote. A
// check that takes more than a second says how far it has come on standard error, in the name
// of `program`. Returns the checks, in the set's order.
std::vector<PuzzleCheck> CheckSet(const PuzzleSet& set, const CheckRules& rules,
                                  std::ostream& out, const std::string& program,
                                  const std::function<std::string(int number)>& lineEnd = {});

}  // namespace pebron::tools
