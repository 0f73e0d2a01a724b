// The puzzle set: the puzzles in the order the player meets them. The player knows them by
// their number, 第1問 being the first.
#pragma once

#include <vector>

#include "store/puzzle.h"

namespace pebron {

inline constexpr int MaxPuzzles = 100;  // puzzles in one set

struct PuzzleSet {
  std::vector<Puzzle> puzzles;

  int Count() const { return static_cast<int>(puzzles.size()); }
  // The puzzle the player knows by `number`; nothing outside 1..Count().
  const Puzzle* Numbered(int number) const {
    return number >= 1 && number <= Count() ? &puzzles[number - 1] : nullptr;
  }
  bool operator==(const PuzzleSet&) const = default;
};

}  // namespace pebron
