#include "solver/bridge_stones.h"

#include <bit>

namespace pebron::solver {
namespace {

// Points 0..15 are the rows, 16..31 the columns.
constexpr int kColumn = BoardSize;

class BridgeFinder {
 public:
  explicit BridgeFinder(const Position& p) : p_(p) {
    for (int i = 0; i < BoardSize; ++i) {
      links_[i] = p.rows[i] | (i == p.y ? 1u << p.x : 0u);
      links_[kColumn + i] = p.cols[i] | (i == p.x ? 1u << p.y : 0u);
    }
  }

  // Walks the graph from the row of the current stone; false as soon as a bridge rules out a
  // path.
  bool Walk() {
    Visit(p_.y, -1);
    return !forbidden_;
  }

  bool ReachedEveryStone() const {
    for (int y = 0; y < BoardSize; ++y)
      if (p_.rows[y] && order_[y] == 0) return false;
    return true;
  }
  int Reached() const { return clock_; }

  // The farthest group beyond a bridge, as the range of visiting order its points take; empty
  // (first > last) without a bridge that has stones beyond it.
  int deepestFirst = 1;
  int deepestLast = 0;
  // Bridges with stones beyond them.
  int crossings = 0;
  bool Within(int point) const { return order_[point] >= deepestFirst && order_[point] <= deepestLast; }

 private:
  // Depth first, with the earliest point each subtree links back to (Tarjan's bridges).
  int Visit(int point, int from) {
    const int order = order_[point] = ++clock_;
    int low = order;
    const int base = point < kColumn ? kColumn : 0;
    for (unsigned m = links_[point]; m && !forbidden_; m &= m - 1) {
      const int next = base + std::countr_zero(m);
      if (next == from) continue;
      if (order_[next]) {
        if (order_[next] < low) low = order_[next];
        continue;
      }
      const int firstBeyond = clock_ + 1;
      const int nextLow = Visit(next, point);
      if (nextLow < low) low = nextLow;
      const int lastBeyond = clock_;
      // A bridge: nothing beyond links back. One point alone beyond it has no stone there.
      if (nextLow > order && lastBeyond > firstBeyond) Bridge(point, next, firstBeyond, lastBeyond);
    }
    return low;
  }

  void Bridge(int point, int next, int firstBeyond, int lastBeyond) {
    const int row = point < kColumn ? point : next;
    const int col = (point < kColumn ? next : point) - kColumn;
    if (row == p_.y && col == p_.x) {
      // The start is a bridge: the row's side, where the walk began, must hold no other stone.
      // Its points are those not beyond, found once the walk is over.
      startBeyondFirst_ = firstBeyond;
      startBeyondLast_ = lastBeyond;
      startIsBridge_ = true;
      return;
    }
    ++crossings;
    // Bridges are found deepest first: each later one must have all found before beyond it,
    // which it has when it has the first (the deepest) beyond it.
    if (crossings == 1) {
      deepestFirst = firstBeyond;
      deepestLast = lastBeyond;
    } else if (firstBeyond > deepestFirst || deepestLast > lastBeyond) {
      forbidden_ = true;
    }
  }

 public:
  bool startIsBridge_ = false;
  int startBeyondFirst_ = 0;
  int startBeyondLast_ = 0;

 private:
  const Position& p_;
  unsigned links_[2 * BoardSize];
  int order_[2 * BoardSize] = {};
  int clock_ = 0;
  bool forbidden_ = false;
};

}  // namespace

BridgeVerdict JudgeBridges(const Position& p, int endX, int endY) {
  BridgeFinder finder(p);
  // A walk that stops at a bridge it cannot cross has not been everywhere: ask that first.
  if (!finder.Walk()) return BridgeVerdict::CrossedTwice;
  if (!finder.ReachedEveryStone()) return BridgeVerdict::CutOff;
  const int startSide = finder.Reached() - (finder.startBeyondLast_ - finder.startBeyondFirst_ + 1);
  if (finder.startIsBridge_ && startSide > 1) return BridgeVerdict::CrossedTwice;
  if (endX >= 0 && finder.crossings > 0 && !(finder.Within(endY) && finder.Within(kColumn + endX)))
    return BridgeVerdict::CrossedTwice;
  return BridgeVerdict::NoObjection;
}

}  // namespace pebron::solver
