// Puzzles made by walking, and the bundled set made from figures: each walk is a clearing path of
// its own stones, a figure's single-path variant keeps its drawing, and a set maker skips the
// figures that do not fit and writes the exact file form.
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

TEST(GradedSet, TheExactFileForm) {
  const std::vector<MadePuzzle> set = {
      {1, "ring", Centred(StoneBoard::FromPicture({"oooo", "o..o", "o..o", "oooo"})), {}, 1},
      {3, "hook", StoneBoard::FromPicture({".oo", "..o", "..o"}), {}, 3},
  };
  PuzzleSetContents parsed;
  ASSERT_FALSE(ParsePuzzleSet(SetFileText(set), "MENDATA.txt", parsed));
  ASSERT_EQ(parsed.puzzles.size(), set.size());
  for (size_t i = 0; i < set.size(); ++i) {
    EXPECT_EQ(parsed.puzzles[i].level, set[i].level);
    EXPECT_EQ(parsed.puzzles[i].stoneTotal, set[i].board.Count());
    EXPECT_EQ(parsed.puzzles[i].rows, set[i].board.ToRows());
  }
}

Figure Drawn(const char* name, int level, const std::vector<std::string>& picture) {
  return {name, level, Centred(StoneBoard::FromPicture(picture))};
}

// A figure that makes no puzzle is skipped with the reason and the others go on; the set fails
// only when its levels cannot be filled.
struct FigureFault {
  const char* name;
  std::vector<Figure> figures;
  std::vector<std::string> skipped;  // "name: why"
  const char* error;
};

void PrintTo(const FigureFault& fault, std::ostream* out) { *out << fault.name; }

const Figure kRing = Drawn("ring", 1, {"oooo", "o..o", "o..o", "oooo"});
const Figure kBlock = Drawn("block", 1, {"oooo", "oooo", "oooo", "oooo"});

const FigureFault kFigureFaults[] = {
    {"cannot be cleared",
     {Drawn("cross", 1, {"..o..", "..o..", "ooooo", "..o..", "..o.."}), kRing},
     {"cross: cannot be cleared"},
     "too few figures for 1 puzzle of each level: level 1 has 0, level 3 has 0, level 4 has 0, level 5 has 0"},
    {"too few stones for its levels", {Drawn("hook", 4, {".oo", "..o", "..o"}), kRing},
     {"hook: has 4 stones, levels 3 to 5 take 12 to 100"},
     "too few figures for 1 puzzle of each level: level 1 has 0, level 3 has 0, level 4 has 0, level 5 has 0"},
    {"more than one path at level 3", {Drawn("block", 3, {"oooo", "oooo", "oooo", "oooo"})},
     {"block: has more than 300 clearing paths, and no change of up to 8 points leaves one"},
     "too few figures for 1 puzzle of each level: level 1 has 0, level 2 has 0, level 3 has 0, level 4 has 0, "
     "level 5 has 0"},
    {"too many paths for level 1", {kBlock, kRing},
     {"block: has more than 300 clearing paths, where level 1 allows 300"},
     "too few figures for 1 puzzle of each level: level 1 has 0, level 3 has 0, level 4 has 0, level 5 has 0"},
    {"a level left short", {kRing}, {},
     "too few figures for 1 puzzle of each level: level 1 has 0, level 3 has 0, level 4 has 0, level 5 has 0"},
    {"more figures than places",
     {kRing, Drawn("steps", 1, {"oo..", ".oo.", "..oo"}), Drawn("box", 2, {"ooo", "o.o", "ooo"})},
     {},
     "more figures of levels 1 and 2 than their 2 places"},
};

class GradedSetFault : public ::testing::TestWithParam<FigureFault> {};

TEST_P(GradedSetFault, SkipsTheFigureAndNamesIt) {
  std::vector<MadePuzzle> set;
  std::vector<SkippedFigure> skipped;
  std::string error;
  std::ostringstream log;
  EXPECT_FALSE(MakeGradedSet(1, GetParam().figures, set, skipped, error, log));
  EXPECT_EQ(error, GetParam().error);
  std::vector<std::string> said;
  for (const SkippedFigure& figure : skipped) {
    said.push_back(figure.name + ": " + figure.why);
    EXPECT_NE(log.str().find("\"" + figure.name + "\" (level " + std::to_string(figure.level) +
                             ") skipped: " + figure.why),
              std::string::npos)
        << log.str();
  }
  EXPECT_EQ(said, GetParam().skipped);
}

INSTANTIATE_TEST_SUITE_P(GradedSet, GradedSetFault, ::testing::ValuesIn(kFigureFaults));

}  // namespace
}  // namespace pebron::tools
