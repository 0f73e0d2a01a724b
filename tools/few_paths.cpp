#include "tools/few_paths.h"

#include <algorithm>
#include <bit>

namespace pebron::tools {
namespace {

using solver::Point;
using solver::StoneBoard;

// Far more paths than any puzzle of the set may have: where a climb starts counting.
constexpr uint32_t kManyPaths = 100;

int PointsChanged(const StoneBoard& a, const StoneBoard& b) {
  int changed = 0;
  for (int y = 1; y <= BoardSize; ++y)
    changed += std::popcount(static_cast<unsigned>(a.Row(y) ^ b.Row(y)));
  return changed;
}

}  // namespace

uint32_t CountPaths(solver::Solver& solver, const StoneBoard& board, uint32_t cap) {
  solver::SolveOptions options;
  options.pathCap = cap;
  options.findLongest = false;
  options.nodeBudget = 2'000'000;
  const solver::Solution solution = solver.Solve(board, options);
  return solution.complete ? static_cast<uint32_t>(solution.pathCount) : cap;
}

std::optional<Walk> FewPathWalk(RandomSource& random, const WalkShape& shape, uint32_t maxPaths,
                                solver::Solver& solver, int rounds) {
  std::optional<Walk> walk;
  for (int tries = 0; !walk && tries < 100; ++tries) walk = RandomWalk(random, shape);
  if (!walk) return std::nullopt;

  uint32_t paths = CountPaths(solver, walk->board, kManyPaths);
  for (int round = 0; round < rounds && paths > maxPaths; ++round) {
    const bool keepEnd = random.Chance(1, 2);
    const int keep = keepEnd ? random.Between(shape.stones / 2, shape.stones - 1)
                             : random.Between(1, shape.stones - 1);
    const std::optional<Walk> changed = Rewalk(random, shape, *walk, keep, keepEnd);
    if (!changed) continue;
    // Counting one past the present number is enough to tell whether the change is no worse.
    const uint32_t changedPaths = CountPaths(solver, changed->board, paths + 1);
    if (changedPaths <= paths) {
      walk = changed;
      paths = changedPaths;
    }
  }
  if (paths > maxPaths) return std::nullopt;
  return Centred(walk->board, walk->path);
}

std::optional<StoneBoard> UniqueVariant(RandomSource& random, const StoneBoard& figure,
                                        int maxEdits, solver::Solver& solver, int restarts,
                                        int rounds) {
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

  // Of the unique variants found, the one closest to the drawing.
  std::optional<StoneBoard> best;
  int bestEdits = maxEdits + 1;
  for (int restart = 0; restart < restarts && bestEdits > 0; ++restart) {
    StoneBoard board = figure;
    uint32_t paths = CountPaths(solver, board, kManyPaths);
    for (int round = 0; round < rounds && paths != 1; ++round) {
      // A stone of the drawing stays; an added stone may go again.
      StoneBoard changed = board;
      const Point p{random.Between(left, right), random.Between(top, bottom)};
      if (figure.Has(p)) continue;
      if (changed.Has(p)) {
        changed.Remove(p);
      } else {
        changed.Put(p);
      }
      if (PointsChanged(changed, figure) > maxEdits) continue;
      const uint32_t changedPaths = CountPaths(solver, changed, paths + 1);
      if (changedPaths >= 1 && changedPaths <= paths) {
        board = changed;
        paths = changedPaths;
      }
    }
    const int edits = PointsChanged(board, figure);
    if (paths == 1 && edits < bestEdits) {
      best = board;
      bestEdits = edits;
    }
  }
  return best;
}

}  // namespace pebron::tools
