// The puzzle solver: searches the clearing paths of a puzzle under the move rules of the play
// engine (play/move_rules.h) and answers whether the puzzle can be cleared, how many clearing
// paths it has (counted up to a cap), the longest length a clearing path reaches with one such
// path, and how many positions the search visited.
//
// A position is the set of stones left, the stone taken last and the direction of the move that
// took it (position.h). From a position the rules allow at most one move per direction: to the
// nearest remaining stone that way, unless that way is back. The search is exact: it tries every
// first stone and walks the moves depth first, and only the techniques below keep it small.
//
// Techniques, where each lives, and why it pays:
//   - Memoised completions (transposition_table.h, solver.cpp Count): below each position the
//     number of clearing continuations and the longest of them are remembered, so a position
//     reached again in another order costs one look-up. Counting to the cap adds remembered
//     counts instead of walking the paths one by one, which is what makes counting affordable.
//   - Dead ends (dead_ends.h): a stone with no stone left on its row or column; two stones that
//     can each only be the last (stones reached from one side only); stones cut off from the
//     rest. These prove most hopeless positions the moment they arise, long before the search
//     would run out of moves there.
//   - Bridge stones (bridge_stones.h): where the stones hang together through a single stone, the
//     path crosses there once, so all such stones must lie one behind the other on the way to
//     the end. This catches the dead ends of sparse boards, where one early move strands a wing
//     of the figure that the simpler proofs still see as linked.
//   - The fewest ways first (solver.cpp): starts with fewest sides, moves onto the stone with the
//     fewest ways on; a stone left for later is the likeliest to be cut off, so paths come early.
//   - Starting again (solver.cpp Run): a search for one path that runs into a vast dead end has
//     mostly had bad luck in its order; it starts again in another order with twice the
//     positions, keeping what it proved dead, so a first path no longer hangs on the luck of one order.
//   - The longest apart (solver.cpp Longest, length_bound.h): once the count reaches the cap, the
//     longest length is searched for on its own, from the longest path counted, leaving every
//     position whose ceiling (paired spans along each row and column, less what the stones
//     that cannot turn cost) cannot beat it, starting with the starts of the highest ceiling.
//     Counting to the cap is then cheap, and the longest no longer needs every path walked.
//
// The node budget bounds the work: when it runs out the search stops and says so, and whatever
// it has found by then (a clearing path, paths counted so far) is reported as a lower bound.
//
// The same search answers from a position in play (SolveFrom): the stones taken so far are gone,
// and the path goes on from the stone taken last. That is the position the search stands in
// after every move it makes, and each proof above is stated for it: the dead ends and the bridge
// stones for a path under way from the current stone, which is off the board and never entered
// again; the ceiling on the length for the rest of a path, which leaves the current stone once.
// None of them looks at the direction the current stone was reached in (they allow every move it
// might forbid), so a position the player reached, in whatever order, is judged as soundly as one
// the search reached. Only the proof before the first stone (StonesCannotBeCleared), which lets
// either end of the path be a stone that can only be an end, does not apply there, and is not
// asked: under way, the one end still free is the last stone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "play/move_rules.h"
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
  // reaches the cap, so { pathCap = 1, findLongest = false } asks only "can it be cleared?". A
  // count that stays below the cap has walked every path, so the longest comes with it anyway.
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
  // longest is not exact (LongestIsExact), these are the first path the search found.
  int longestLength = -1;
  std::vector<Point> longestPath;
  // Positions visited.
  uint64_t nodes = 0;
  // From a position in play (SolveFrom) a path goes on from the stone taken last: longestPath
  // starts with that stone, and the lengths count from it.

  // Whether longestLength is the longest any clearing path reaches.
  bool LongestIsExact(const SolveOptions& options) const {
    return complete && clearable == Clearable::Yes && (options.findLongest || !CountReachedCap(options));
  }
  // Whether the count stopped at the cap.
  bool CountReachedCap(const SolveOptions& options) const { return pathCount >= options.pathCap; }
};

// A position in play: some stones taken along a legal path, the last of them `current`.
struct PlayPosition {
  // The stones still on the board; the current stone counts as taken whether it is here or not.
  StoneBoard remaining;
  Point current;
  // The move that reached the current stone; none when it was the first stone taken.
  std::optional<rules::Step> incoming;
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
  // The clearing continuations of a position in play, asked as Solve asks of a whole board.
  Solution SolveFrom(const PlayPosition& from, const SolveOptions& options = {});

 private:
  class Search;
  std::unique_ptr<TranspositionTable> table_;
};

// One puzzle with a solver of its own.
Solution Solve(const StoneBoard& board, const SolveOptions& options = {});

// The length of a path as the game counts it: the grid steps between consecutive stones.
int PathLength(const std::vector<Point>& path);

}  // namespace pebron::solver
