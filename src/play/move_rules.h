// The rules of one move, in one function: the play engine judges every click with it, the solver
// every move it tries, and the tests' plain path finders every move they walk, so that none of
// them can ever disagree about what a player may do.
//
// A move goes from the last stone taken to the clicked stone. It is refused when
//   - it runs along neither the row nor the column of the last stone (a diagonal neighbour, or
//     any point off both lines),
//   - a stone still on the board lies between the two (taken stones and empty points are passed
//     over: the target is the nearest remaining stone in its direction, at any distance),
//   - it goes back along the line of the previous move (straight on and both turns are fine; the
//     second stone of a play has no previous move and may lie in any direction).
// The first stone of a play is not a move: any stone may be taken first.
#pragma once

#include <cstdlib>
#include <optional>

namespace pebron::rules {

// A move's column and row difference: target minus start.
struct Step {
  int dx = 0;
  int dy = 0;
};

// The verdict on a move, named after what refused it. The checks run in this order, and the
// first that refuses gives the verdict.
enum class MoveVerdict {
  Accepted,
  OffLine,       // along neither the row nor the column of the last stone
  StoneBetween,  // a stone still on the board lies between
  Backward,      // back along the line of the previous move
};

// Whether `move` goes back along the line of `previous`.
constexpr bool IsBackward(Step move, Step previous) {
  return (move.dx == 0 && move.dy * previous.dy < 0) || (move.dy == 0 && move.dx * previous.dx < 0);
}

// Judges the move from (fromX, fromY) to (toX, toY). `previous` is the move that reached the
// starting stone, none for the second stone of a play. stoneAt(x, y) tells whether a stone is
// still on the board at a point; only points strictly between the two are asked about.
template <class StoneAt>
constexpr MoveVerdict JudgeMove(int fromX, int fromY, int toX, int toY, std::optional<Step> previous,
                                StoneAt&& stoneAt) {
  const Step move{toX - fromX, toY - fromY};
  if (move.dx != 0 && move.dy != 0) return MoveVerdict::OffLine;
  const int sx = (move.dx > 0) - (move.dx < 0);
  const int sy = (move.dy > 0) - (move.dy < 0);
  for (int x = fromX + sx, y = fromY + sy; x != toX || y != toY; x += sx, y += sy)
    if (stoneAt(x, y)) return MoveVerdict::StoneBetween;
  if (previous && IsBackward(move, *previous)) return MoveVerdict::Backward;
  return MoveVerdict::Accepted;
}

// The length a move adds to the path: the grid steps between its two stones.
constexpr int MoveLength(Step move) { return std::abs(move.dx) + std::abs(move.dy); }

}  // namespace pebron::rules
