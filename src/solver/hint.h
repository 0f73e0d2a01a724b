// A hint for the player in the middle of a puzzle: the stone to take next on a clearing path,
// or why there is none.
//
// The player's path so far is judged as the game judges clicks; the solver then answers three
// questions in turn, all within one node budget, so that a hint on a large stage gives up in a
// bounded time rather than freezing the window:
//   1. Does a clearing path go on from here? Any path will do, and the search for one path is
//      the solver's cheapest question.
//   2. If so, which stone starts the longest one? The game keeps the longest path as its record,
//      so that is the better hint; but it is only worth a share of the budget. Past that share
//      the stone of the path from question 1 is the hint.
//   3. If not, can the puzzle be cleared from its start at all? A stage made in the editor may
//      have no clearing path, and then going back does not help either.
//   4. If it can, how far back does a clearing path go on? The positions of the path taken are
//      asked from the latest back, and the first that is proved to have one is the answer; a
//      position the budget leaves undecided is passed over, never called clearable.
// The solution the player may ask to see (解答を見る) is the whole clearing path of questions 1
// and 2, so that its first stone is the stone the hint marks.
// The figures behind the budget are in docs/measurements.md.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/solver.h"
#include "solver/stone_board.h"

namespace pebron::solver {

enum class HintVerdict {
  TakeNext,           // `next` is the stone to take next on a clearing path
  NoLongerClearable,  // no clearing path goes on from here; from the start one does, or the
                      // budget ran out before that was decided
  NeverClearable,     // the puzzle has no clearing path from any start
  NotFound,           // the budget ran out before anything was decided
  Cleared,            // every stone is taken already
  NotAPath,           // the path given breaks the move rules, or takes what is not a stone
};

struct Hint {
  HintVerdict verdict = HintVerdict::NotFound;
  // TakeNext: the stone to take next (with no stone taken, the stone to take first), and
  // whether it starts a longest clearing continuation rather than just some clearing one.
  Point next;
  bool onLongest = false;
  // NoLongerClearable: the stones to take back to the latest position of the path taken from
  // which a clearing path goes on (all of them: none of its positions but the start has one);
  // 0 when the budget ran out before one was found.
  int stonesBack = 0;
  // Positions the solver visited for the hint, every question together.
  uint64_t nodes = 0;
};

// Positions a hint may visit in all: far more than any hint of the bundled set needs, and few
// enough that on a large stage the window waits at most a moment, never freezes.
inline constexpr uint64_t kHintBudget = 100'000;
// The share of it the longest path may take after a clearing path is found.
inline constexpr uint64_t kHintLongestBudget = 10'000;

struct HintOptions {
  uint64_t nodeBudget = kHintBudget;
  uint64_t longestBudget = kHintLongestBudget;
};

// The hint for the puzzle with the stones `puzzle`, after the stones `taken` were taken in that
// order (the game's path, each point column x, row y, 1..16; empty before the first stone).
Hint FindHint(const StoneBoard& puzzle, const std::vector<Point>& taken,
              const HintOptions& options = {});

// A clearing path that goes on from the stones `taken`, for the solution shown stone by stone.
struct ClearingPath {
  // Yes: `stones` clear the puzzle; No: no clearing path goes on (nor from a path that breaks the
  // move rules); Unknown: the budget ran out before that was decided.
  Clearable clearable = Clearable::Unknown;
  // Yes: the stones still to take, in order (none when every stone is taken already).
  std::vector<Point> stones;
  // Whether they make a longest clearing continuation rather than just some clearing one.
  bool onLongest = false;
  uint64_t nodes = 0;
};
ClearingPath FindClearingPath(const StoneBoard& puzzle, const std::vector<Point>& taken,
                              const HintOptions& options = {});

}  // namespace pebron::solver
