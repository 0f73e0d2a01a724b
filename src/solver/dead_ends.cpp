#include "solver/dead_ends.h"

#include "solver/bridge_stones.h"
#include <bit>

namespace pebron::solver {
namespace {

// A non-empty set of sides with a single member.
bool OneSideOnly(unsigned sides) { return (sides & (sides - 1)) == 0; }

// Whether every stone of p lies in one group linked by shared rows and columns with the rows
// and columns marked in `rowsReached`, `colsReached`.
bool HangsTogether(const Position& p, unsigned rowsReached, unsigned colsReached) {
  unsigned occupiedRows = 0;
  for (int y = 0; y < BoardSize; ++y)
    if (p.rows[y]) occupiedRows |= 1u << y;
  while (true) {
    unsigned cols = colsReached;
    for (unsigned m = rowsReached; m; m &= m - 1) cols |= p.rows[std::countr_zero(m)];
    unsigned rows = rowsReached;
    for (unsigned m = cols; m; m &= m - 1) rows |= p.cols[std::countr_zero(m)];
    if (rows == rowsReached && cols == colsReached) break;
    rowsReached = rows;
    colsReached = cols;
  }
  return (occupiedRows & ~rowsReached) == 0;
}

}  // namespace

DeadEnd WhyCannotBeCleared(const Position& p) {
  int endsOnly = 0;
  int endX = -1;
  int endY = -1;
  for (int y = 0; y < BoardSize; ++y) {
    for (unsigned m = p.rows[y]; m; m &= m - 1) {
      const int x = std::countr_zero(m);
      const unsigned rowLeft = p.rows[y] & ~(1u << x);
      const unsigned colLeft = p.cols[x] & ~(1u << y);
      // The stone taken last can still be the stone before this one, never the one after it.
      const unsigned rowAll = rowLeft | (p.y == y ? 1u << p.x : 0u);
      const unsigned colAll = colLeft | (p.x == x ? 1u << p.y : 0u);
      const unsigned waysIn = SidesWithStones(rowAll, colAll, x, y);
      if (waysIn == 0) return DeadEnd::Unreachable;
      const unsigned waysOn = SidesWithStones(rowLeft, colLeft, x, y);
      if (waysOn == 0 || OneSideOnly(waysIn)) {
        if (++endsOnly > 1) return DeadEnd::TwoEnds;
        endX = x;
        endY = y;
      }
    }
  }
  switch (JudgeBridges(p, endX, endY)) {
    case BridgeVerdict::CutOff:
      return DeadEnd::CutOff;
    case BridgeVerdict::CrossedTwice:
      return DeadEnd::CrossedTwice;
    case BridgeVerdict::NoObjection:
      break;
  }
  return DeadEnd::None;
}

bool StonesCannotBeCleared(const Position& p) {
  if (p.remaining <= 1) return p.remaining == 0;
  int firstY = 0;
  while (!p.rows[firstY]) ++firstY;
  const int firstX = std::countr_zero(static_cast<unsigned>(p.rows[firstY]));
  if (!HangsTogether(p, 1u << firstY, 1u << firstX)) return true;
  int endsOnly = 0;
  for (int y = 0; y < BoardSize; ++y) {
    for (unsigned m = p.rows[y]; m; m &= m - 1) {
      const int x = std::countr_zero(m);
      const unsigned ways = SidesWithStones(p.rows[y] & ~(1u << x), p.cols[x] & ~(1u << y), x, y);
      if (ways == 0) return true;
      if (OneSideOnly(ways) && ++endsOnly > 2) return true;
    }
  }
  return false;
}

}  // namespace pebron::solver
