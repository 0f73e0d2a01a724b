// Puzzles made by walking: each walk is a clearing path of its own stones, the climbs reach the
// number of paths they promise, a figure keeps its drawing, and a graded set has the shape the
// game's bundled set needs.
#include <gtest/gtest.h>

#include <sstream>

#include "solver/solver.h"
#include "store/puzzle_set_file.h"
#include "support/every_path.h"
#include "tools/few_paths.h"
#include "tools/random_walk.h"
#include "tools/set_maker.h"

namespace pebron::tools {
namespace {

using solver::StoneBoard;
using testing::ClearsBoard;

TEST(RandomWalk, EveryWalkClearsItsOwnStonesInTheOrderPlaced) {
  const uint64_t seed = 99;
  RandomSource random(seed);
  int walks = 0;
  for (int round = 0; round < 500; ++round) {
    const WalkShape shape{random.Between(2, 40), random.Between(4, 16), random.Between(4, 16),
                          random.Between(1, 8)};
    const std::optional<Walk> walk = RandomWalk(random, shape);
    if (!walk) continue;
    ++walks;
    SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) + "\n" +
                 walk->board.ToPicture());
    ASSERT_EQ(walk->board.Count(), shape.stones);
    ASSERT_TRUE(ClearsBoard(walk->board, walk->path));
  }
  EXPECT_GT(walks, 100);
}

TEST(RandomWalk, PatientWalkPlacesAHundredStones) {
  RandomSource random(7);
  const std::optional<Walk> walk = PatientWalk(random, {100, 16, 16, 2}, 100'000);
  ASSERT_TRUE(walk);
  EXPECT_EQ(walk->board.Count(), 100);
  EXPECT_TRUE(ClearsBoard(walk->board, walk->path));
}

TEST(RandomWalk, CentringPutsTheStonesInTheMiddle) {
  const StoneBoard corner = StoneBoard::FromPicture({"oo", "o."});
  const StoneBoard centred = Centred(corner);
  EXPECT_EQ(centred,
            StoneBoard::FromPicture({"", "", "", "", "", "", "", ".......oo", ".......o"}));
}

TEST(FewPaths, ClimbedWalkHasNoMorePathsThanAsked) {
  RandomSource random(3);
  solver::Solver solver;
  for (const uint32_t maxPaths : {1u, 3u}) {
    const std::optional<Walk> walk = FewPathWalk(random, {18, 10, 10, 5}, maxPaths, solver, 600);
    ASSERT_TRUE(walk);
    const solver::Solution solution = solver.Solve(walk->board);
    EXPECT_TRUE(solution.complete);
    EXPECT_GE(solution.pathCount, 1u);
    EXPECT_LE(solution.pathCount, maxPaths);
    EXPECT_TRUE(ClearsBoard(walk->board, walk->path));
  }
}

TEST(FewPaths, UniqueVariantKeepsTheDrawingAndAddsAFewStones) {
  // The letter G as drawn has 17 clearing paths.
  const StoneBoard figure =
      Centred(StoneBoard::FromPicture({".oooo", "o....", "o..oo", "o...o", ".ooo."}));
  RandomSource random(5);
  solver::Solver solver;
  const std::optional<StoneBoard> variant = UniqueVariant(random, figure, 3, solver, 200, 200);
  ASSERT_TRUE(variant);
  for (const solver::Point& p : figure.Stones()) EXPECT_TRUE(variant->Has(p));
  EXPECT_GT(variant->Count(), figure.Count());
  EXPECT_LE(variant->Count(), figure.Count() + 3);
  EXPECT_EQ(solver.Solve(*variant).pathCount, 1u);
}

TEST(GradedSet, LevelsInOrderSinglePathsFromLevelThreeAndTheExactFileForm) {
  const std::vector<Figure> figures = {
      {"ring", 1, Centred(StoneBoard::FromPicture({"oooo", "o..o", "o..o", "oooo"}))}};
  std::vector<MadePuzzle> set;
  std::string error;
  std::ostringstream log;
  ASSERT_TRUE(MakeGradedSet(11, 2, figures, set, error, log)) << error;
  ASSERT_EQ(set.size(), 10u);

  for (size_t i = 0; i < set.size(); ++i) {
    const MadePuzzle& puzzle = set[i];
    SCOPED_TRACE("puzzle " + std::to_string(i + 1) + "\n" + puzzle.board.ToPicture());
    EXPECT_EQ(puzzle.level, static_cast<int>(i / 2) + 1);
    const LevelPlan& plan = kLevelPlans[puzzle.level - 1];
    EXPECT_TRUE(puzzle.answer.complete);
    EXPECT_GE(puzzle.answer.pathCount, 1u);
    if (puzzle.origin == "walk") {
      EXPECT_GE(puzzle.board.Count(), plan.fewestStones);
      EXPECT_LE(puzzle.board.Count(), plan.mostStones);
      EXPECT_LE(puzzle.answer.pathCount, plan.maxPaths);
    }
    if (i % 2 == 1) {
      EXPECT_LE(set[i - 1].effort, puzzle.effort);
    }
  }
  EXPECT_TRUE(set[0].origin == "ring" || set[1].origin == "ring");

  PuzzleSetContents parsed;
  ASSERT_FALSE(ParsePuzzleSet(SetFileText(set), "MENDATA.txt", parsed));
  ASSERT_EQ(parsed.puzzles.size(), set.size());
  for (size_t i = 0; i < set.size(); ++i) {
    EXPECT_EQ(parsed.puzzles[i].level, set[i].level);
    EXPECT_EQ(parsed.puzzles[i].stoneTotal, set[i].board.Count());
    EXPECT_EQ(parsed.puzzles[i].rows, set[i].board.ToRows());
  }
}

TEST(GradedSet, AFigureThatCannotBeClearedIsRefused) {
  const std::vector<Figure> figures = {
      {"plus", 1, Centred(StoneBoard::FromPicture({".o.", "ooo", ".o."}))}};
  std::vector<MadePuzzle> set;
  std::string error;
  std::ostringstream log;
  EXPECT_FALSE(MakeGradedSet(1, 1, figures, set, error, log));
  EXPECT_EQ(error, "figure \"plus\" cannot be cleared");
}

}  // namespace
}  // namespace pebron::tools
