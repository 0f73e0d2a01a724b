// "MYDATA.txt", the player's records. It has no count of its own: it follows the puzzle set,
// one record per puzzle and one path line per stone of that puzzle.
//
//   1                <- the number of cleared puzzles
//   1,"07-08-16",3   <- puzzle 1: cleared or not, date of the record, its length
//   2,1              <- step 1 of the recorded path: column, row
//   ...              <- one line per stone the set states for the puzzle
//
// A column that was never set is an empty field (",0"). A record file only makes sense with
// the set it was written for: fields left over at the end mean it was written for another set.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/puzzle_set.h"
#include "store/records.h"
#include "store/store_error.h"

namespace pebron {

// Reads a whole record file for `set`, or returns the first error, naming `path` and the line.
std::optional<StoreError> ParseRecords(std::string_view text, const std::string& path, const PuzzleSet& set,
                                       Records& out);

// The records of a player who has cleared nothing yet: no marks, dates or lengths, and path
// steps never given a value. Used when there is no record file.
Records NoRecords(const PuzzleSet& set);

// The exact text of the record file of `set`: each record's path written to the number of
// stones the set states for its puzzle, steps it lacks as never given a value.
std::string FormatRecords(const Records& records, const PuzzleSet& set);

}  // namespace pebron
