// "MENDATA.txt", the puzzle set: the number of puzzles, then for each puzzle its level, its
// stone count and its 16 rows, top row first, one quoted string of "0" and "1" per row.
//
//   1            <- PuzzleCount
//   1            <- level of puzzle 1
//   4            <- stones of puzzle 1
//   "0110000000000000"   <- row 1; character x is column x
//   ... 15 more rows ...
//
// Every line ends in CR LF. Parsing and formatting are pure functions over text, so that the
// game, the tools and the fuzzers share them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/game_data.h"
#include "store/store_error.h"

namespace pebron {

struct StoredPuzzle {
  int level = 1;
  int stoneTotal = 0;  // as the file states it; not recounted from the rows
  PerLine<std::string> rows{};  // rows[1..16]
};

struct PuzzleSetContents {
  std::vector<StoredPuzzle> puzzles;  // puzzles[0] is puzzle 1
};

// Reads a whole set file, or returns the first error, naming `path` and the line.
std::optional<StoreError> ParsePuzzleSet(std::string_view text, const std::string& path,
                                         PuzzleSetContents& out);

// Puts a parsed set into the data model: count, levels, stone totals, rows, and the cells and
// play cells decoded from the rows. Entries above the set's count keep what they held.
void ApplyPuzzleSet(const PuzzleSetContents& set, GameData& data);

// The exact text of the set file for puzzles 1..PuzzleCount.
std::string FormatPuzzleSet(const GameData& data);

}  // namespace pebron
