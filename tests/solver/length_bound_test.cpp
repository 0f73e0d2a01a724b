// The ceiling on the rest of a path (length_bound.h) is never below the longest clearing
// continuation, found here by trying every move from positions part way along a path; and it
// sees what pairing stones along each line alone does not: a line with an odd number of stones
// leaves one of them out, and that stone cannot turn.
#include "solver/length_bound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace pebron::solver {
namespace {

// The longest clearing continuation of p, every move tried; -1 without one.
int LongestByEveryMove(Position& p) {
  if (p.remaining == 0) return 0;
  Move moves[4];
  const int count = LegalMoves(p, moves);
  const int fromX = p.x, fromY = p.y;
  const uint8_t fromIncoming = p.incoming;
  int best = -1;
  for (int i = 0; i < count; ++i) {
    p.Take(moves[i].x, moves[i].y, moves[i].direction);
    const int below = LongestByEveryMove(p);
    p.Untake(fromX, fromY, fromIncoming);
    if (below >= 0) best = std::max(best, below + moves[i].length);
  }
  return best;
}

// Random stones in a small corner of the board or spread over all of it, a random first stone
// and a few random moves after it: positions with every incoming direction, crowded and sparse.
TEST(LengthBound, NeverBelowTheLongestContinuation) {
  const unsigned seed = 20261213;
  std::mt19937 random(seed);
  const struct {
    int fewest, most, width, height;
  } kinds[] = {{4, 11, 5, 5}, {8, 14, 7, 5}, {10, 16, 6, 6}, {5, 10, 16, 16}};
  int checked = 0;
  for (const auto& kind : kinds) {
    for (int round = 0; round < 5000; ++round) {
      StoneBoard board;
      const int stones = kind.fewest + static_cast<int>(random() % (kind.most - kind.fewest + 1));
      while (board.Count() < stones)
        board.Put({1 + static_cast<int>(random() % kind.width),
                   1 + static_cast<int>(random() % kind.height)});
      Position p(board);
      const std::vector<Point> all = board.Stones();
      const Point start = all[random() % all.size()];
      p.Take(start.x - 1, start.y - 1, NoDirection);
      for (int steps = static_cast<int>(random() % 4); steps > 0 && p.remaining > 0; --steps) {
        Move moves[4];
        const int count = LegalMoves(p, moves);
        if (count == 0) break;
        const Move& move = moves[random() % count];
        p.Take(move.x, move.y, move.direction);
      }
      const int bound = LengthBound(p);
      const int longest = LongestByEveryMove(p);
      if (longest < 0) continue;
      ++checked;
      ASSERT_GE(bound, longest) << "seed " << seed << ", round " << round << ", from (" << p.x + 1
                                << "," << p.y + 1 << ")\n"
                                << board.ToPicture();
    }
  }
  EXPECT_GT(checked, 500);  // enough of the positions can be cleared to mean something
}

// Four stones in a row, from the first: one straight run, 3 long. Pairing along the row alone
// allows the pairs (1,4) and (2,3), 3 + 1; but the three stones left are each alone on their
// column, so none can turn there: each is passed straight over, or is the path's end, and
// the row cannot be run both ways.
TEST(LengthBound, StonesAloneOnTheirColumnsCannotTurnOnTheirRow) {
  Position p(StoneBoard::FromPicture({"oooo"}));
  p.Take(0, 0, NoDirection);
  EXPECT_EQ(LengthBound(p), 3);
}

}  // namespace
}  // namespace pebron::solver
