// Dealing the bundled set's puzzles to its levels: by grade, within the stone counts each level
// takes, and within the levels a figure's paths allow; and the spans of its levels, which a new
// puzzle of a level keeps to.
#include "maker/set_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "maker/few_paths.h"
#include "solver/solver.h"
#include "support/bundled_set.h"

namespace pebron::maker {
namespace {

using solver::StoneBoard;

// A puzzle drawn for `level` with `stones` stones and the given effort; only those matter here.
MadePuzzle Drawn(const char* name, int level, int stones, double effort) {
  MadePuzzle puzzle;
  puzzle.origin = name;
  puzzle.drawnLevel = level;
  for (int i = 0; i < stones; ++i) puzzle.board.Put({1 + i % BoardSize, 1 + i / BoardSize});
  puzzle.grade.effort = effort;
  return puzzle;
}

struct Dealt {
  std::string name;
  int level;
  bool operator==(const Dealt&) const = default;
};

void PrintTo(const Dealt& dealt, std::ostream* out) { *out << dealt.name << "@" << dealt.level; }

TEST(DealToLevels, TheHardestGoHighestWhereTheirStonesFit) {
  const std::vector<MadePuzzle> puzzles = {
      // Levels 1 and 2: 12 to 16 stones fit both, more only level 2, fewer only level 1.
      Drawn("small", 1, 8, 5), Drawn("wide", 2, 20, 0), Drawn("hard twelve", 1, 12, 3),
      Drawn("easy fourteen", 2, 14, 1),
      // Levels 3 to 5: level 4 takes 32 stones or more, level 5 forty or more.
      Drawn("big easy", 5, 45, 10), Drawn("big hard", 5, 45, 100), Drawn("mid hardest", 4, 35, 500),
      Drawn("big middling", 3, 41, 50), Drawn("small hardest", 3, 20, 1000),
      Drawn("mid easy", 4, 33, 5)};
  std::vector<MadePuzzle> set;
  std::string error;
  ASSERT_TRUE(DealToLevels(2, puzzles, set, error)) << error;
  std::vector<Dealt> dealt;
  for (const MadePuzzle& puzzle : set) dealt.push_back({puzzle.origin, puzzle.level});
  const std::vector<Dealt> expected = {
      {"easy fourteen", 1}, {"small", 1},           // what level 2 left, by grade
      {"wide", 2},          {"hard twelve", 2},     // "wide" fits no lower level
      {"mid easy", 3},      {"small hardest", 3},   // too few stones to go higher
      {"big easy", 4},      {"mid hardest", 4},     // five hundred, but short of forty
      {"big middling", 5},  {"big hard", 5}};       // the two hardest of forty or more
  EXPECT_EQ(dealt, expected);
}

struct DealFault {
  const char* name;
  std::vector<MadePuzzle> puzzles;
  const char* error;
};

void PrintTo(const DealFault& fault, std::ostream* out) { *out << fault.name; }

const DealFault kDealFaults[] = {
    {"too few of forty stones",
     {Drawn("a", 1, 8, 0), Drawn("b", 2, 20, 0), Drawn("c", 3, 39, 0), Drawn("d", 4, 35, 0),
      Drawn("e", 5, 35, 0)},
     "too few figures for 1 puzzle of each level: level 5 has 0"},
    {"two that only level 2 takes",
     {Drawn("a", 1, 20, 0), Drawn("b", 2, 20, 0), Drawn("c", 3, 41, 0), Drawn("d", 3, 41, 0),
      Drawn("e", 3, 41, 0)},
     "more figures that only level 2 takes than places"},
    {"one too many",
     {Drawn("a", 1, 8, 0), Drawn("b", 2, 20, 0), Drawn("c", 3, 41, 0), Drawn("d", 4, 41, 0),
      Drawn("e", 5, 41, 0), Drawn("f", 5, 41, 0)},
     "more figures of levels 3 to 5 than their 3 places"},
};

class DealToLevelsFault : public ::testing::TestWithParam<DealFault> {};

TEST_P(DealToLevelsFault, IsRefused) {
  std::vector<MadePuzzle> set;
  std::string error;
  EXPECT_FALSE(DealToLevels(1, GetParam().puzzles, set, error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(DealToLevels, DealToLevelsFault, ::testing::ValuesIn(kDealFaults));

TEST(BundledLevelSpans, AreTheSpansOfTheBundledSet) {
  const std::vector<Puzzle> puzzles = testing::BundledPuzzles();
  ASSERT_FALSE(puzzles.empty());

  // Each level's stones and grades as the set has them, to compare with its span.
  std::array<LevelSpan, kBundledLevelSpans.size()> seen{};
  for (int level = 1; level <= static_cast<int>(seen.size()); ++level)
    seen[level - 1] = {level, MaxStones, 0, 99, 0};
  solver::Solver solver;
  for (size_t i = 0; i < puzzles.size(); ++i) {
    const Puzzle& puzzle = puzzles[i];
    SCOPED_TRACE("puzzle " + std::to_string(i + 1));
    ASSERT_GE(puzzle.level, 1);
    ASSERT_LE(puzzle.level, static_cast<int>(kBundledLevelSpans.size()));
    const StoneBoard board = StoneBoard::FromPuzzle(puzzle);
    const PlayerGrade grade = GradeForPlayer(board);
    ASSERT_TRUE(grade.complete);
    const LevelSpan& span = kBundledLevelSpans[puzzle.level - 1];
    EXPECT_TRUE(span.Holds(board.Count(), grade.grade))
        << board.Count() << " stones, grade " << grade.grade;
    const uint32_t paths = CountPaths(solver, board, kLevelPlans[puzzle.level - 1].maxPaths + 1);
    EXPECT_GE(paths, 1u);
    EXPECT_LE(paths, kLevelPlans[puzzle.level - 1].maxPaths);
    LevelSpan& level = seen[puzzle.level - 1];
    level.fewestStones = std::min(level.fewestStones, board.Count());
    level.mostStones = std::max(level.mostStones, board.Count());
    level.lowestGrade = std::min(level.lowestGrade, grade.grade);
    level.highestGrade = std::max(level.highestGrade, grade.grade);
  }
  for (size_t i = 0; i < seen.size(); ++i) {
    const LevelSpan& span = kBundledLevelSpans[i];
    EXPECT_EQ(span.level, static_cast<int>(i) + 1);
    EXPECT_EQ(std::tie(span.fewestStones, span.mostStones, span.lowestGrade, span.highestGrade),
              std::tie(seen[i].fewestStones, seen[i].mostStones, seen[i].lowestGrade,
                       seen[i].highestGrade))
        << "level " << i + 1;
  }
}

}  // namespace
}  // namespace pebron::maker
