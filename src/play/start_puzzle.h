// The choice of the puzzle a start command shows: the first of the set that passes the
// selection filters.
#pragma once

#include "play/stage_filters.h"
#include "store/puzzle_set.h"
#include "store/records.h"

namespace pebron {

struct StartChoice {
  int number = 1;        // the puzzle's number, 1 for the first
  StageFilters filters;  // the filters as they stand afterwards
  bool operator==(const StartChoice&) const = default;
};

// The first puzzle that passes `filters`; when none does, puzzle 1 with both filters reset.
// Without a filter, puzzle 1. A level filter never finds a puzzle of level 6, which only the
// set file gives.
StartChoice ChooseStartPuzzle(const PuzzleSet& set, const Records& records, const StageFilters& filters);

}  // namespace pebron
