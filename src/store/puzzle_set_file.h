// "MENDATA.txt", the puzzle set: the number of puzzles, then for each puzzle its level, its
// stone count and its 16 rows, top row first, one quoted string of "0" and "1" per row.
//
//   1            <- the number of puzzles
//   1            <- level of puzzle 1
//   4            <- stones of puzzle 1
//   "0110000000000000"   <- row 1; character x - 1 is column x
//   ... 15 more rows ...
//
// Every line ends in CR LF. Parsing and formatting are pure functions over text, so that the
// game, the tools and the fuzzers share them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/field_reader.h"
#include "store/puzzle_set.h"
#include "store/store_error.h"

namespace pebron {

// Reads a whole set file, or returns the first error, naming `path` and the line.
std::optional<StoreError> ParsePuzzleSet(std::string_view text, const std::string& path, PuzzleSet& out);

// The exact text of the set file.
std::string FormatPuzzleSet(const PuzzleSet& set);

// One puzzle as the set file writes it, for the files that keep a puzzle the same way: its
// level, its stone count and its rows, each read and checked as the set file's are (errors name
// the puzzle by `number`), or written line by line.
bool TakePuzzle(FieldReader& in, int number, Puzzle& out);
std::string PuzzleLines(const Puzzle& puzzle);

}  // namespace pebron
