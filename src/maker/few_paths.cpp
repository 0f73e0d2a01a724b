#include "maker/few_paths.h"

#include <algorithm>
#include <vector>

namespace pebron::maker {
namespace {

using solver::Point;
using solver::StoneBoard;

// Far more paths than any puzzle of the set may have: where a search starts counting.
constexpr uint32_t kManyPaths = 1000000;
// Stones of a drawing that its single-path variant may leave out.
constexpr int kDrawingStonesTaken = 3;
// How far from the drawing a stone may be added, in points across or along the grid.
constexpr int kFarthestReach = 3;

struct Variant {
  StoneBoard board;
  uint32_t paths;
  int taken;  // stones of the drawing left out
};

// The points a change may touch: the drawing's own stones, and the empty points at most `reach`
// points from one of them across or along the grid.
std::vector<Point> PointsToChange(const StoneBoard& figure, int reach) {
  std::vector<Point> points;
  for (int y = 1; y <= BoardSize; ++y) {
    for (int x = 1; x <= BoardSize; ++x) {
      bool near = false;
      for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
          const Point q{x + dx, y + dy};
          near = near ||
                 (q.x >= 1 && q.x <= BoardSize && q.y >= 1 && q.y <= BoardSize && figure.Has(q));
        }
      if (near) points.push_back({x, y});
    }
  }
  return points;
}

// The end of a line: a stone with at most one stone beside it (left, right, above or below),
// whose neighbours across the grid all hang together without it. Leaving it out shortens a
// line or a branch; a stone of a line drawn across the grid, whose neighbours lie on either
// side, stays.
bool EndOfLine(const StoneBoard& board, Point p) {
  const auto on = [&](Point q) {
    return q.x >= 1 && q.x <= BoardSize && q.y >= 1 && q.y <= BoardSize && board.Has(q);
  };
  int beside = 0;
  for (const Point& q : {Point{p.x - 1, p.y}, Point{p.x + 1, p.y}, Point{p.x, p.y - 1},
                         Point{p.x, p.y + 1}})
    beside += on(q);
  if (beside > 1) return false;
  // The eight points around p in a ring: its stones hang together without p when they make a
  // single run around the ring, a corner stone counting as touching the stones on either side.
  const Point ring[8] = {{p.x - 1, p.y - 1}, {p.x, p.y - 1},     {p.x + 1, p.y - 1},
                         {p.x + 1, p.y},     {p.x + 1, p.y + 1}, {p.x, p.y + 1},
                         {p.x - 1, p.y + 1}, {p.x - 1, p.y}};
  int runs = 0;
  for (int i = 0; i < 8; ++i) runs += on(ring[i]) && !on(ring[(i + 7) % 8]);
  int stones = 0;
  for (const Point& q : ring) stones += on(q);
  return runs <= 1 || stones == 8;
}

// Fewer paths first; on a tie, the variant that keeps more of the drawing.
bool Better(const Variant& a, const Variant& b) {
  return a.paths < b.paths || (a.paths == b.paths && a.taken < b.taken);
}

std::optional<StoneBoard> BeamSearch(const StoneBoard& figure, const std::vector<Point>& points,
                                     const VariantSearch& search, solver::Solver& solver) {
  // A beam search: each round tries every change of every board kept, and keeps the `width`
  // best boards that have fewer paths than the board they came from. A single greedy descent
  // stalls where every change keeps a second path but two changes leave one; a few boards side
  // by side get past most such places. Ties go to the earlier board and the earlier point in
  // reading order, so the same figure always gives the same variant.
  std::vector<Variant> kept{{figure, CountPaths(solver, figure, kManyPaths), 0}};
  for (int edit = 0; edit < search.maxEdits && kept.front().paths > 1; ++edit) {
    std::vector<Variant> next;
    for (const Variant& from : kept) {
      for (const Point& p : points) {
        const bool drawn = figure.Has(p) && from.board.Has(p);
        if (drawn && (from.taken == kDrawingStonesTaken || !EndOfLine(from.board, p))) continue;
        Variant changed{from.board, 0, from.taken + (drawn ? 1 : 0)};
        if (changed.board.Has(p)) {
          changed.board.Remove(p);
        } else {
          changed.board.Put(p);
        }
        if (std::any_of(next.begin(), next.end(),
                        [&](const Variant& v) { return v.board == changed.board; }))
          continue;
        // Only a board that may beat the worst one kept so far needs its paths counted exactly.
        const bool full = static_cast<int>(next.size()) == search.width;
        const uint32_t cap = full ? std::min(from.paths, next.back().paths + 1) : from.paths;
        changed.paths = CountPaths(solver, changed.board, cap);
        if (changed.paths == 0 || changed.paths >= from.paths) continue;
        if (full && !Better(changed, next.back())) continue;
        if (full) next.pop_back();
        next.insert(std::upper_bound(next.begin(), next.end(), changed, Better), changed);
      }
    }
    if (next.empty()) break;
    kept = std::move(next);
  }
  if (kept.front().paths != 1) return std::nullopt;
  return kept.front().board;
}

}  // namespace

uint32_t CountPaths(solver::Solver& solver, const StoneBoard& board, uint32_t cap,
                    uint64_t positions) {
  solver::SolveOptions options;
  options.pathCap = cap;
  options.findLongest = false;
  options.nodeBudget = positions;
  const solver::Solution solution = solver.Solve(board, options);
  return solution.complete ? static_cast<uint32_t>(solution.pathCount) : cap;
}

std::optional<StoneBoard> UniqueVariant(const StoneBoard& figure, const VariantSearch& search,
                                        solver::Solver& solver) {
  // Stones touching the drawing first, as parts of it; only when those cannot do it, stones a
  // little way off, like a dot beside a letter.
  for (const int reach : {1, kFarthestReach}) {
    if (auto variant = BeamSearch(figure, PointsToChange(figure, reach), search, solver))
      return variant;
  }
  return std::nullopt;
}

}  // namespace pebron::maker
