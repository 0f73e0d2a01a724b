// What the set checker says about one puzzle.
#include <gtest/gtest.h>

#include "tools/puzzle_check.h"

namespace pebron::tools {
namespace {

// A puzzle whose rows, from the top, hold these digits ('1' a stone); the rest are '0'.
Puzzle Stored(int level, int statedStones, const std::vector<std::string>& rows) {
  Puzzle puzzle{level, statedStones, {}};
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x)
      puzzle.digits[PointIndex(static_cast<int>(x) + 1, static_cast<int>(y) + 1)] =
          static_cast<std::int8_t>(rows[y][x] - '0');
  return puzzle;
}

struct CheckCase {
  const char* name;
  Puzzle puzzle;
  int uniqueFromLevel;
  std::vector<std::string> problems;
  const char* line;  // the table line up to the longest length
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

const CheckCase kCases[] = {
    {"a sound puzzle",
     Stored(1, 4, {"0110", "0010", "0010"}),
     0,
     {},
     "   7     1      4       2       3"},
    {"one that cannot be cleared",
     Stored(2, 5, {"010", "111", "010"}),
     0,
     {"cannot be cleared"},
     "   7     2      5       0       -"},
    {"a stated count the rows do not hold",
     Stored(1, 5, {"0110", "0010", "0010"}),
     0,
     {"the file says 5 stones, its rows hold 4"},
     "   7     1      4       2       3"},
    {"a digit other than 1 is no stone",
     Stored(1, 3, {"0112", "0010"}),
     0,
     {},
     "   7     1      3       2       2"},
    {"two paths where one is wanted",
     Stored(3, 4, {"0110", "0010", "0010"}),
     3,
     {"2 clearing paths where one is wanted"},
     "   7     3      4       2       3"},
    {"two paths below the level that wants one",
     Stored(2, 4, {"0110", "0010", "0010"}),
     3,
     {},
     "   7     2      4       2       3"},
};

class CheckOnePuzzle : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckOnePuzzle, FindsItsProblems) {
  const CheckCase& c = GetParam();
  CheckRules rules;
  rules.uniqueFromLevel = c.uniqueFromLevel;
  solver::Solver solver;
  const PuzzleCheck check = CheckPuzzle(c.puzzle, 7, solver, rules);
  EXPECT_EQ(check.problems, c.problems);
  const std::string line = CheckTableLine(check, rules);
  EXPECT_EQ(line.substr(0, std::string(c.line).size()), c.line);
  if (!c.problems.empty()) {
    EXPECT_NE(line.find("!! " + c.problems[0]), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Check, CheckOnePuzzle, ::testing::ValuesIn(kCases));

TEST(Check, CountsAtTheCapAndUndecidedAnswersAreMarked) {
  solver::Solver solver;
  const Puzzle block = Stored(1, 16, {"1111", "1111", "1111", "1111"});

  CheckRules capped;
  capped.solve.pathCap = 5;
  const PuzzleCheck atCap = CheckPuzzle(block, 1, solver, capped);
  EXPECT_TRUE(atCap.problems.empty());
  // Five paths or more; the longest length is still searched to the end, so it is exact.
  const std::string line = CheckTableLine(atCap, capped);
  EXPECT_EQ(line.substr(0, 25), "   1     1     16      5+");
  EXPECT_EQ(line.substr(25, 8).find('+'), std::string::npos);

  CheckRules stopped;
  stopped.solve.nodeBudget = 2;
  const PuzzleCheck undecided = CheckPuzzle(block, 1, solver, stopped);
  EXPECT_EQ(undecided.problems, std::vector<std::string>{"not decided within 2 positions"});
  EXPECT_EQ(CheckTableLine(undecided, stopped).substr(0, 33),
            "   1     1     16       ?       ?");
}

// A question about the count alone: the longest is shown where the count stayed below the cap,
// which walked every path, and otherwise, like the grade, marked as not searched.
struct CountAloneCase {
  const char* name;
  Puzzle puzzle;
  uint32_t cap;
  const char* line;  // the table line up to the longest length
};

void PrintTo(const CountAloneCase& c, std::ostream* out) { *out << c.name; }

const CountAloneCase kCountAloneCases[] = {
    {"count below the cap", Stored(1, 4, {"0110", "0010", "0010"}), 3, "   1     1      4       2       3"},
    {"count at the cap", Stored(1, 4, {"0110", "0010", "0010"}), 2, "   1     1      4      2+       -"},
    {"cannot be cleared", Stored(2, 5, {"010", "111", "010"}), 2, "   1     2      5       0       -"},
};

class CheckTheCountAlone : public ::testing::TestWithParam<CountAloneCase> {};

TEST_P(CheckTheCountAlone, ShowsTheLongestOnlyWhereItCameWithTheCount) {
  const CountAloneCase& c = GetParam();
  CheckRules rules;
  rules.solve.pathCap = c.cap;
  rules.solve.findLongest = false;
  rules.grade = false;
  solver::Solver solver;
  const PuzzleCheck check = CheckPuzzle(c.puzzle, 1, solver, rules);
  EXPECT_FALSE(check.grade);
  const std::string line = CheckTableLine(check, rules);
  EXPECT_EQ(line.substr(0, std::string(c.line).size()), c.line);
  // The grade's cell is marked too where there was something to grade.
  EXPECT_EQ(line.ends_with("     -"), check.answer.clearable == solver::Clearable::Yes) << line;
}

INSTANTIATE_TEST_SUITE_P(Check, CheckTheCountAlone, ::testing::ValuesIn(kCountAloneCases));

TEST(Check, FootnoteNamesWhatWasNotSearched) {
  CheckRules full;
  EXPECT_EQ(CheckTableFootnote(full), "");
  CheckRules countAlone;
  countAlone.solve.findLongest = false;
  countAlone.grade = false;
  EXPECT_EQ(CheckTableFootnote(countAlone),
            "-: not searched: the longest length once the count reaches the cap and the grade");
  CheckRules ungraded;
  ungraded.grade = false;
  EXPECT_EQ(CheckTableFootnote(ungraded), "-: not searched: the grade");
}

}  // namespace
}  // namespace pebron::tools
