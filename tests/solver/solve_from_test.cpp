// The solver from a position in play: the stones taken so far are gone, and the path must go on
// from the last of them, never back the way it came. Its counts, longest lengths and paths are
// held against trying every click after the same path, on random boards from random positions,
// many of them past the point where the puzzle could still be cleared.
#include <gtest/gtest.h>

#include <random>

#include "continuations.h"
#include "solver/solver.h"

namespace pebron::solver {
namespace {

using testing::ClearsBoard;
using testing::ContinuationFinder;

PlayPosition PositionAfter(const StoneBoard& board, const std::vector<Point>& taken) {
  PlayPosition position{board, taken.back(), std::nullopt};
  for (const Point& p : taken) position.remaining.Remove(p);
  if (taken.size() >= 2) {
    const Point before = taken[taken.size() - 2];
    position.incoming = rules::Step{taken.back().x - before.x, taken.back().y - before.y};
  }
  return position;
}

// The path taken so far, then the solver's path from its last stone.
std::vector<Point> Joined(std::vector<Point> taken, const std::vector<Point>& from) {
  taken.insert(taken.end(), from.begin() + 1, from.end());
  return taken;
}

// Positions a move or a few into a small board, crowded or sparse, and positions deep into it,
// where the last stone's incoming direction most often forbids a move that would otherwise
// clear. Every question is asked, as of a whole board.
TEST(SolveFrom, AgreesWithTryingEveryClickFromRandomPositions) {
  const unsigned seed = 20250611;
  std::mt19937 random(seed);
  Solver solver;
  const testing::BoardKind kinds[] = {{4, 10, 6, 4}, {6, 13, 8, 8}};
  for (const testing::BoardKind& kind : kinds) {
    for (int round = 0; round < 600; ++round) {
      const StoneBoard board = testing::RandomBoard(random, kind, round % 2 == 1);
      const int most = 1 + static_cast<int>(random() % board.Count());
      const std::vector<Point> taken = testing::RandomPath(random, board, most);
      const testing::Continuations every = ContinuationFinder(board, taken).Find();
      SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) +
                   ", taken " + testing::Describe(taken) + "\n" + board.ToPicture());
      const PlayPosition position = PositionAfter(board, taken);

      const Solution full = solver.SolveFrom(position);
      ASSERT_TRUE(full.complete);
      ASSERT_EQ(static_cast<long>(full.pathCount), every.count);
      ASSERT_EQ(full.clearable, every.count > 0 ? Clearable::Yes : Clearable::No);
      ASSERT_EQ(full.longestLength, every.longest);
      if (every.count > 0) {
        ASSERT_EQ(full.longestPath.front(), taken.back());
        ASSERT_TRUE(ClearsBoard(board, Joined(taken, full.longestPath)));
      }

      SolveOptions capped;
      capped.pathCap = 2;
      const Solution longest = solver.SolveFrom(position, capped);
      ASSERT_TRUE(longest.complete);
      ASSERT_EQ(static_cast<long>(longest.pathCount), std::min(every.count, 2L));
      ASSERT_EQ(longest.longestLength, every.longest);
      if (every.count > 0) {
        ASSERT_TRUE(ClearsBoard(board, Joined(taken, longest.longestPath)));
      }

      SolveOptions one;
      one.pathCap = 1;
      one.findLongest = false;
      const Solution any = solver.SolveFrom(position, one);
      ASSERT_TRUE(any.complete);
      ASSERT_EQ(static_cast<long>(any.pathCount), std::min(every.count, 1L));
      if (every.count > 0) {
        ASSERT_TRUE(ClearsBoard(board, Joined(taken, any.longestPath)));
      }
    }
  }
}

// Positions where the rules of a path under way decide: a row entered in its middle has two
// ends left, which a path from the start could take as its two ends, but a path under way
// cannot; and the stone taken last cannot be left back the way it was reached, even over the
// stone taken before it.
TEST(SolveFrom, HoldsThePathToItsStartAndItsDirection) {
  struct Case {
    const char* name;
    std::vector<std::string> picture;
    std::vector<Point> taken;
    uint64_t paths;
    int longest;
  };
  const Case cases[] = {
      {"row entered in the middle", {"ooo"}, {{2, 1}}, 0, -1},
      {"row entered at its end", {"ooo"}, {{1, 1}}, 1, 2},
      {"the way on is back over the stone before", {"ooo", "o.."}, {{2, 1}, {3, 1}}, 0, -1},
      {"the same stones, reached going the other way", {"ooo", "o.."}, {{3, 1}, {2, 1}}, 1, 2},
      {"turns and a jump over an empty point", {"o.o", "o..", "ooo"}, {{1, 1}, {1, 2}}, 1, 5},
      {"every stone taken", {"oo"}, {{1, 1}, {2, 1}}, 1, 0},
  };
  Solver solver;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StoneBoard board = StoneBoard::FromPicture(c.picture);
    const Solution solution = solver.SolveFrom(PositionAfter(board, c.taken));
    EXPECT_TRUE(solution.complete);
    EXPECT_EQ(solution.pathCount, c.paths);
    EXPECT_EQ(solution.longestLength, c.longest);
    if (c.paths > 0) {
      EXPECT_TRUE(ClearsBoard(board, Joined(c.taken, solution.longestPath)));
    }
  }
}

}  // namespace
}  // namespace pebron::solver
