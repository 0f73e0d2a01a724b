// The rules of one move, in one place, shared by the play engine and the solver so that the two
// can never disagree about what a player may do.
//
// A move goes from the last stone taken to the clicked stone. It is legal when
//   - it runs along a row or a column (not diagonally, not off both lines),
//   - no stone still on the board lies between the two (taken stones and empty points are
//     passed over: the target is the nearest remaining stone in its direction, at any distance),
//   - it does not go back along the line of the previous move (straight on and both turns are
//     fine; the second stone of a play has no previous move and may lie in any direction).
#pragma once

#include <cstdlib>

namespace pebron::rules {

// dx, dy: the move's column and row difference; both 0 never occurs (the target holds a stone,
// the point of the last stone taken does not).
constexpr bool IsOffLine(int dx, int dy) { return dx != 0 && dy != 0; }

// prevDx, prevDy: the previous move's differences.
constexpr bool IsBackward(int dx, int dy, int prevDx, int prevDy) {
  return (dx == 0 && dy * prevDy < 0) || (dy == 0 && dx * prevDx < 0);
}

// Whether a remaining stone lies strictly between columns fromX and toX of row y.
// stoneAt(x, y) tells whether a stone is still on the board there.
template <class StoneAt>
bool StoneBetweenInRow(int fromX, int toX, int y, StoneAt&& stoneAt) {
  if (fromX == toX) return false;
  const int step = toX > fromX ? 1 : -1;
  for (int x = fromX + step; x != toX; x += step)
    if (stoneAt(x, y)) return true;
  return false;
}

// Whether a remaining stone lies strictly between rows fromY and toY of column x.
template <class StoneAt>
bool StoneBetweenInColumn(int x, int fromY, int toY, StoneAt&& stoneAt) {
  if (fromY == toY) return false;
  const int step = toY > fromY ? 1 : -1;
  for (int y = fromY + step; y != toY; y += step)
    if (stoneAt(x, y)) return true;
  return false;
}

// The length a move adds to the path: the grid steps between its two stones.
constexpr int MoveLength(int dx, int dy) { return std::abs(dx) + std::abs(dy); }

}  // namespace pebron::rules
