// The solver's answers: counts and longest lengths on boards worked out by hand, boards that
// cannot be cleared, agreement with trying every click on many small random boards, the node
// budget, the path cap and a transposition table too small to keep everything.
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "support/every_path.h"

namespace pebron::solver {
namespace {

using testing::ClearsBoard;
using testing::EveryPathFinder;

struct HandWorked {
  const char* name;
  std::vector<std::string> picture;
  uint64_t paths;
  int longest;  // -1: cannot be cleared
};

void PrintTo(const HandWorked& board, std::ostream* out) { *out << board.name; }

// How each answer comes about:
//  - one stone: taking it clears the puzzle, with length 0.
//  - a row: only from either end, because the walk cannot turn back.
//  - the hook (2,1) (3,1) (3,2) (3,3): from (2,1) right then down, or from (3,3) up then left;
//    from (3,1) or (3,2) one stone is always left off the last stone's lines.
//  - four corners two apart: around the square from any corner, either way round.
//  - the 2 × 2 block: likewise with steps of 1.
//  - the 2 × 2 block with a tail under its right column: the tail (2,3) sees stones only above
//    it, so it is the first or the last stone. From (2,3): (2,2) (2,1) (1,1) (1,2) and
//    (2,2) (1,2) (1,1) (2,1). Ending on it: (2,1) (1,1) (1,2) (2,2) (2,3), (1,2) (1,1) (2,1)
//    (2,2) (2,3), and (2,2) (1,2) (1,1) (2,1) (2,3), the only one with length 5, since its last
//    move jumps the taken (2,2).
//  - the plus: its four arms see only the centre, one side each; a path has two ends.
//  - two stones on a diagonal share no line.
//  - the last board: (1,1) and (4,3) can only be the ends, and neither walk from one to the
//    other takes (2,2) and the right column both (every order tried by hand).
const HandWorked kBoards[] = {
    {"one stone", {"o"}, 1, 0},
    {"two neighbours", {"oo"}, 2, 1},
    {"row with gaps", {"o.o.o"}, 2, 4},
    {"hook", {".oo", "..o", "..o"}, 2, 3},
    {"corners of a square", {"o.o", "...", "o.o"}, 8, 6},
    {"block of four", {"oo", "oo"}, 8, 3},
    {"block with a tail", {"oo", "oo", ".o"}, 5, 5},
    {"plus", {".o.", "ooo", ".o."}, 0, -1},
    {"diagonal", {"o.", ".o"}, 0, -1},
    {"every stone reachable, yet no path", {"oo.o", ".o.o", "...o"}, 0, -1},
};

class HandWorkedBoard : public ::testing::TestWithParam<HandWorked> {};

TEST_P(HandWorkedBoard, CountAndLongestAreTheWorkedAnswers) {
  const HandWorked& hand = GetParam();
  const StoneBoard board = StoneBoard::FromPicture(hand.picture);
  const SolveOptions options;
  const Solution solution = Solve(board, options);

  EXPECT_TRUE(solution.complete);
  EXPECT_EQ(solution.pathCount, hand.paths);
  if (hand.paths == 0) {
    EXPECT_EQ(solution.clearable, Clearable::No);
    EXPECT_TRUE(solution.longestPath.empty());
    return;
  }
  EXPECT_EQ(solution.clearable, Clearable::Yes);
  EXPECT_TRUE(solution.LongestIsExact(options));
  EXPECT_EQ(solution.longestLength, hand.longest);
  EXPECT_EQ(PathLength(solution.longestPath), hand.longest);
  EXPECT_TRUE(ClearsBoard(board, solution.longestPath));
}

INSTANTIATE_TEST_SUITE_P(Solver, HandWorkedBoard, ::testing::ValuesIn(kBoards));

TEST(Solver, LongestPathOfTheBlockWithATailIsTheOneThatJumps) {
  const Solution solution = Solve(StoneBoard::FromPicture({"oo", "oo", ".o"}));
  const std::vector<Point> expected = {{2, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 3}};
  EXPECT_EQ(solution.longestPath, expected);
}

TEST(Solver, EmptyBoardCannotBeCleared) {
  const Solution solution = Solve(StoneBoard{});
  EXPECT_EQ(solution.clearable, Clearable::No);
  EXPECT_EQ(solution.pathCount, 0u);
}

// Small random boards, crowded enough to have many paths and many dead ends, and sparser ones
// over a wider area, where stones hang on single rows and columns (the bridges); each answer is
// held against trying every click. Every question is asked: the full answer, the count up to a
// small cap with the longest searched apart, whether there is a path at all, and whether there
// is only one, with the longest where it comes with the count.
struct RandomBoards {
  int fewest, most, width, height;
};

TEST(Solver, AgreesWithTryingEveryClickOnRandomBoards) {
  const unsigned seed = 20240611;
  std::mt19937 random(seed);
  Solver solver;
  const RandomBoards kinds[] = {{3, 10, 6, 4}, {6, 12, 8, 8}};
  for (const RandomBoards& kind : kinds) {
    for (int round = 0; round < 400; ++round) {
      StoneBoard board;
      const int stones = kind.fewest + static_cast<int>(random() % (kind.most - kind.fewest + 1));
      const int width = 3 + static_cast<int>(random() % (kind.width - 2));
      for (int i = 0; i < stones; ++i)
        board.Put({1 + static_cast<int>(random() % width), 1 + static_cast<int>(random() % kind.height)});

      const testing::EveryPath every = EveryPathFinder(board).Find();
      SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) + "\n" +
                   board.ToPicture());
      const Solution full = solver.Solve(board);
      ASSERT_TRUE(full.complete);
      ASSERT_EQ(static_cast<long>(full.pathCount), every.count);
      if (every.count > 0) {
        ASSERT_EQ(full.longestLength, every.longest);
        ASSERT_TRUE(ClearsBoard(board, full.longestPath));
      } else {
        ASSERT_EQ(full.clearable, Clearable::No);
      }

      SolveOptions capped;
      capped.pathCap = 2;
      const Solution longest = solver.Solve(board, capped);
      ASSERT_TRUE(longest.complete);
      ASSERT_EQ(static_cast<long>(longest.pathCount), std::min(every.count, 2L));
      ASSERT_EQ(longest.longestLength, every.longest);
      if (every.count > 0) {
        ASSERT_TRUE(ClearsBoard(board, longest.longestPath));
      }

      for (const uint32_t cap : {1u, 2u}) {
        SolveOptions count;
        count.pathCap = cap;
        count.findLongest = false;
        const Solution counted = solver.Solve(board, count);
        ASSERT_TRUE(counted.complete);
        ASSERT_EQ(static_cast<long>(counted.pathCount), std::min<long>(every.count, cap));
        if (every.count > 0) {
          ASSERT_TRUE(ClearsBoard(board, counted.longestPath));
        }
        // A count that stayed below the cap walked every path: the longest came with it.
        ASSERT_EQ(counted.LongestIsExact(count), every.count > 0 && every.count < cap);
        if (counted.LongestIsExact(count)) {
          ASSERT_EQ(counted.longestLength, every.longest);
        }
      }
    }
  }
}

// Long random walks, each a clearing path of its stones: some send the first order of the
// search into a dead end so large that it starts again in another order.
TEST(Solver, FindsAPathOfLongWalks) {
  const std::vector<std::vector<std::string>> walks = {
      {".....o.o.o..ooo.", ".....o.ooo.o.ooo", "..........o.oo..", "....ooo.ooooo.oo",
       "......o.o.o..o..", "...oo.oo.oo.oo..", ".o.o..oo...ooo.o", "..o.o.o...o....o",
       ".ooo.ooo...o.ooo", ".o.oo.ooooo.....", "..o.o..oooo..oo.", ".oo.o.o.o.......",
       "ooo.o.oo........", "ooo.............", "oooo.o.o........", ".o.o............"},
      {"......oo.o......", "....o.o.........", "....o.oo.o......", ".....o.o........",
       "...ooooo........", ".....o..........", "...oo.oo........", ".o.o.ooo.o.o....",
       ".o.....o.o...o.o", ".......o.o.oo...", "ooo..o.o.ooo.ooo", ".......oo.oooo.o",
       "o.o.oo...o.oo.oo", "oooo.o.ooooooooo", "o.oooo.o.o.ooo.o", "..ooo.o.oooo.ooo"},
  };
  Solver solver;
  SolveOptions one;
  one.pathCap = 1;
  one.findLongest = false;
  for (const auto& picture : walks) {
    const StoneBoard board = StoneBoard::FromPicture(picture);
    SCOPED_TRACE(board.ToPicture());
    ASSERT_EQ(board.Count(), 100);
    const Solution solution = solver.Solve(board, one);
    EXPECT_EQ(solution.clearable, Clearable::Yes);
    EXPECT_TRUE(ClearsBoard(board, solution.longestPath));
  }
}

// A 10 × 10 block: a hundred stones, cleared row by row in a zigzag, with more paths than any
// search could count.
StoneBoard FullBlock() {
  return StoneBoard::FromPicture(std::vector<std::string>(10, "oooooooooo"));
}

TEST(Solver, BudgetSmallerThanOnePathGivesUnknown) {
  SolveOptions options;
  options.nodeBudget = 50;
  const Solution solution = Solve(FullBlock(), options);
  EXPECT_EQ(solution.clearable, Clearable::Unknown);
  EXPECT_FALSE(solution.complete);
  EXPECT_LE(solution.nodes, options.nodeBudget);
}

TEST(Solver, BudgetStopsAFullCountButKeepsThePathFound) {
  SolveOptions options;
  options.nodeBudget = 50'000;
  const Solution solution = Solve(FullBlock(), options);
  EXPECT_EQ(solution.clearable, Clearable::Yes);
  EXPECT_FALSE(solution.complete);
  EXPECT_FALSE(solution.LongestIsExact(options));
  EXPECT_LE(solution.nodes, options.nodeBudget);
  EXPECT_GE(solution.pathCount, 1u);
  EXPECT_TRUE(ClearsBoard(FullBlock(), solution.longestPath));
}

TEST(Solver, CountStopsAtTheCapWhenTheLongestIsNotWanted) {
  SolveOptions options;
  options.pathCap = 3;
  options.findLongest = false;
  const Solution solution = Solve(FullBlock(), options);
  EXPECT_EQ(solution.clearable, Clearable::Yes);
  EXPECT_TRUE(solution.complete);
  EXPECT_EQ(solution.pathCount, 3u);
  EXPECT_TRUE(solution.CountReachedCap(options));
  EXPECT_FALSE(solution.LongestIsExact(options));
  EXPECT_TRUE(ClearsBoard(FullBlock(), solution.longestPath));
}

// With room for a few thousand positions the table keeps replacing old ones; the answers must
// stay those of a table that keeps everything.
TEST(Solver, TableTooSmallToKeepEverythingGivesTheSameAnswers) {
  const StoneBoard board = StoneBoard::FromPicture({
      "oo.o.oo",
      "o.oo..o",
      ".o.o.o.",
      "oo...oo",
      "o.o.o.o",
  });
  SolveOptions roomy;
  SolveOptions cramped;
  cramped.maxRememberedPositions = 1;  // rounded up to the smallest table
  const Solution expected = Solve(board, roomy);
  const Solution found = Solve(board, cramped);
  ASSERT_TRUE(expected.complete);
  ASSERT_TRUE(found.complete);
  EXPECT_EQ(found.clearable, expected.clearable);
  EXPECT_EQ(found.pathCount, expected.pathCount);
  EXPECT_EQ(found.longestLength, expected.longestLength);
  EXPECT_TRUE(ClearsBoard(board, found.longestPath));
}

TEST(StoneBoard, OnlyTheDigitOneIsAStone) {
  Puzzle puzzle;
  puzzle.SetStone({1, 1}, true);
  puzzle.SetStone({16, 16}, true);
  puzzle.digits[PointIndex(5, 7)] = 2;  // a digit the set file may hold, which the game never treats as a stone
  const StoneBoard board = StoneBoard::FromPuzzle(puzzle);
  EXPECT_EQ(board.Count(), 2);
  EXPECT_EQ(board.Stones(), (std::vector<Point>{{1, 1}, {16, 16}}));
  const Puzzle back = board.ToPuzzle(4);
  EXPECT_EQ(back.level, 4);
  EXPECT_EQ(back.stoneTotal, 2);
  EXPECT_EQ(back.Stones(), board.Stones());
  EXPECT_EQ(back.digits[PointIndex(5, 7)], 0);
}

}  // namespace
}  // namespace pebron::solver
