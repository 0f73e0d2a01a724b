// The puzzle solver: searches the clearing paths of a puzzle under the move rules of the play
// engine (play/move_rules.h) and answers whether the puzzle can be cleared, how many clearing
// paths it has (counted up to a cap), the longest length a clearing path reaches with one such
// path, and how many positions the search visited.
//
// How it searches. A position is the set of stones left, the stone taken last and the direction
// of the move that took it. From a position the rules allow at most one move per direction:
// to the nearest remaining stone that way, unless that way is back. The search tries every
// first stone and walks all moves depth first. Below each position it computes the number of
// clearing continuations and the longest of them; the transposition table remembers both, so a
// position reached again in another order costs one look-up, and a position shown to fail is
// never searched twice. Positions that dead_ends.h proves hopeless are left at once.
//
// The node budget bounds the work: when it runs out the search stops and says so, and whatever
// it has found by then (a clearing path, paths counted so far) is reported as a lower bound.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "solver/stone_board.h"

namespace pebron::solver {

class TranspositionTable;

enum class Clearable { Yes, No, Unknown };

struct SolveOptions {
  // Positions the search may visit before it gives up.
  uint64_t nodeBudget = 20'000'000;
  // Clearing paths are counted up to this many (at least 1); a count that reaches it means
  // "this many or more".
  uint32_t pathCap = 1000;
  // Whether to find the longest clearing path. Without it the search stops as soon as the count
  // reaches the cap, so { pathCap = 1, findLongest = false } asks only "can it be cleared?".
  bool findLongest = true;
  // Ceiling on the transposition table, in positions (52 bytes each).
  size_t maxRememberedPositions = size_t{1} << 20;
  // Called now and then during a long search with the number of positions visited so far.
  std::function<void(uint64_t nodes)> progress;
};

struct Solution {
  Clearable clearable = Clearable::Unknown;
  // The search ran to its end within the budget: the count is exact below the cap, and with
  // findLongest the longest length is too.
  bool complete = false;
  // Clearing paths, at most the cap; a lower bound when the search is not complete.
  uint64_t pathCount = 0;
  // The longest length of a clearing path and one path that reaches it, stone by stone. When the
  // search is not complete these are the first path it found; without findLongest, the longest
  // of the paths it met.
  int longestLength = -1;
  std::vector<Point> longestPath;
  // Positions visited.
  uint64_t nodes = 0;

  // Whether longestLength is the longest any clearing path reaches.
  bool LongestIsExact(const SolveOptions& options) const {
    return complete && options.findLongest && clearable == Clearable::Yes;
  }
  // Whether the count stopped at the cap.
  bool CountReachedCap(const SolveOptions& options) const { return pathCount >= options.pathCap; }
};

// Keeps its transposition table from one puzzle to the next, so that solving a whole set does
// not allocate again for every puzzle.
class Solver {
 public:
  Solver();
  ~Solver();
  Solver(const Solver&) = delete;
  Solver& operator=(const Solver&) = delete;

  Solution Solve(const StoneBoard& board, const SolveOptions& options = {});

 private:
  class Search;
  std::unique_ptr<TranspositionTable> table_;
};

// One puzzle with a solver of its own.
Solution Solve(const StoneBoard& board, const SolveOptions& options = {});

// The length of a path as the game counts it: the grid steps between consecutive stones.
int PathLength(const std::vector<Point>& path);

}  // namespace pebron::solver
