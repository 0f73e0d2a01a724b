// Puzzles made by walking: each walk is a clearing path of its own stones; and a figure's
// single-path variant keeps its drawing.
#include <gtest/gtest.h>

#include "maker/few_paths.h"
#include "maker/random_walk.h"
#include "solver/solver.h"
#include "support/every_path.h"

namespace pebron::maker {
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

// Groups of stones that touch, at a side or a corner.
int GroupsTouching(const StoneBoard& board) {
  StoneBoard left = board;
  int groups = 0;
  for (const solver::Point& start : board.Stones()) {
    if (!left.Has(start)) continue;
    ++groups;
    std::vector<solver::Point> todo = {start};
    left.Remove(start);
    while (!todo.empty()) {
      const solver::Point p = todo.back();
      todo.pop_back();
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const solver::Point q{p.x + dx, p.y + dy};
          if (q.x < 1 || q.x > BoardSize || q.y < 1 || q.y > BoardSize || !left.Has(q)) continue;
          left.Remove(q);
          todo.push_back(q);
        }
    }
  }
  return groups;
}

TEST(FewPaths, UniqueVariantKeepsTheDrawingAndLeavesOnePath) {
  const std::vector<std::pair<const char*, std::vector<std::string>>> figures = {
      // 17 clearing paths as drawn.
      {"letter G", {".oooo", "o....", "o..oo", "o...o", ".ooo."}},
      // 16 clearing paths; leaving out a stone in the middle of one of its lines would do, but
      // would break the line.
      {"kana ru",
       {"oooooo.", "....o..", "...o...", "..oooo.", ".o....o", "......o", ".ooo..o", ".o.oo..",
        "..o...."}},
      // Two paths, one the other backwards, and no stone touching it tells them apart: a stone
      // a little way off does.
      {"lightning",
       {"....ooo", "...oo..", "..oo...", ".oo....", ".ooooo.", "....oo.", "...oo..", "..oo...",
        ".oo....", "oo....."}},
  };
  solver::Solver solver;
  for (const auto& [name, picture] : figures) {
    SCOPED_TRACE(name);
    const StoneBoard figure = Centred(StoneBoard::FromPicture(picture));
    ASSERT_GT(solver.Solve(figure).pathCount, 1u);
    const VariantSearch search{8, 4};
    const std::optional<StoneBoard> variant = UniqueVariant(figure, search, solver);
    ASSERT_TRUE(variant);
    EXPECT_EQ(solver.Solve(*variant).pathCount, 1u);
    int taken = 0;
    int changed = 0;
    for (int y = 1; y <= BoardSize; ++y)
      for (int x = 1; x <= BoardSize; ++x) {
        taken += figure.Has({x, y}) && !variant->Has({x, y});
        changed += figure.Has({x, y}) != variant->Has({x, y});
      }
    EXPECT_LE(taken, 3);
    EXPECT_LE(changed, search.maxEdits);
    // Only ends of lines are left out: what is kept of the drawing hangs together as it did.
    StoneBoard kept;
    for (const solver::Point& p : figure.Stones())
      if (variant->Has(p)) kept.Put(p);
    EXPECT_EQ(GroupsTouching(kept), GroupsTouching(figure));
    // The same figure gives the same variant.
    EXPECT_EQ(UniqueVariant(figure, search, solver), variant);
  }
}

}  // namespace
}  // namespace pebron::maker
