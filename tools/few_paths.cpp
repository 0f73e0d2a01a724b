#include "tools/few_paths.h"

#include <algorithm>
#include <bit>

namespace pebron::tools {
namespace {

using solver::Point;
using solver::StoneBoard;

// Far more paths than any puzzle of the set may have: where a climb starts counting.
constexpr uint32_t kManyPaths = 1000000;
// Stones of a drawing that its single-path variant may leave out.
constexpr int kDrawingStonesTaken = 3;

}  // namespace

uint32_t CountPaths(solver::Solver& solver, const StoneBoard& board, uint32_t cap) {
  solver::SolveOptions options;
  options.pathCap = cap;
  options.findLongest = false;
  options.nodeBudget = 2'000'000;
  const solver::Solution solution = solver.Solve(board, options);
  return solution.complete ? static_cast<uint32_t>(solution.pathCount) : cap;
}

std::optional<StoneBoard> UniqueVariant(const StoneBoard& figure, int maxEdits,
                                        solver::Solver& solver) {
  int left = BoardSize, right = 1, top = BoardSize, bottom = 1;
  for (const Point& p : figure.Stones()) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  left = std::max(1, left - 1);
  top = std::max(1, top - 1);
  right = std::min(BoardSize, right + 1);
  bottom = std::min(BoardSize, bottom + 1);

  // Steepest descent: each round makes the one change that leaves the fewest clearing paths
  // (at least one), the first such in reading order on a tie, so the same figure always gives
  // the same variant.
  StoneBoard board = figure;
  int removed = 0;
  uint32_t paths = CountPaths(solver, board, kManyPaths);
  for (int edit = 0; edit < maxEdits && paths > 1; ++edit) {
    std::optional<StoneBoard> best;
    uint32_t bestPaths = paths;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        const Point p{x, y};
        // At most kDrawingStonesTaken stones of the drawing may go, so that it stays whole.
        if (figure.Has(p) && board.Has(p) && removed == kDrawingStonesTaken) continue;
        StoneBoard changed = board;
        if (changed.Has(p)) {
          changed.Remove(p);
        } else {
          changed.Put(p);
        }
        const uint32_t changedPaths = CountPaths(solver, changed, bestPaths);
        if (changedPaths >= 1 && changedPaths < bestPaths) {
          best = changed;
          bestPaths = changedPaths;
        }
      }
    }
    if (!best) break;
    for (const Point& p : figure.Stones()) removed += board.Has(p) && !best->Has(p);
    board = *best;
    paths = bestPaths;
  }
  if (paths != 1) return std::nullopt;
  return board;
}

}  // namespace pebron::tools
