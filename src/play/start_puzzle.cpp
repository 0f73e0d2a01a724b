/*
 * Finds the puzzle a start command opens: the first in set order that passes the level and clear
 * filters, falling back to puzzle 1 with the filters reset.
 */
#include "play/start_puzzle.h"

namespace pebron {

StartChoice ChooseStartPuzzle(const PuzzleSet& set, const Records& records, const StageFilters& filters) {
  // With no filter, puzzle 1 is chosen without a scan, even for an empty set.
  if (!filters.level && filters.clear == ClearFilter::Any) return {1, filters};
  const auto passes = [&](size_t i) {
    // A puzzle past the end of the records counts as not cleared.
    const bool cleared = i < records.ofPuzzles.size() && records.ofPuzzles[i].cleared;
    return (!filters.level || set.puzzles[i].level == *filters.level) &&
           (filters.clear == ClearFilter::Any || cleared == (filters.clear == ClearFilter::Cleared));
  };
  for (size_t i = 0; i < set.puzzles.size(); ++i)
    if (passes(i)) return {static_cast<int>(i) + 1, filters};
  return {1, StageFilters{}};
}

}  // namespace pebron
