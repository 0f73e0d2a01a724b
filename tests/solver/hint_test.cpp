// The player's hint: on small boards worked out by hand, against trying every click from random
// positions in play, over the bundled set followed hint by hint, and with budgets too small.
#include "solver/hint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "continuations.h"
#include "solver/solver.h"
#include "store/data_file.h"
#include "store/puzzle_set_file.h"

namespace pebron::solver {
namespace {

using testing::ContinuationFinder;

bool Contains(const std::vector<Point>& points, Point p) {
  return std::find(points.begin(), points.end(), p) != points.end();
}

std::string Where(Point p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

// How each answer comes about:
//  - the block with a tail: its one longest path is (2,2) (1,2) (1,1) (2,1) (2,3), the only
//    one from (2,2); from its tail up to (2,2), the two ways on, by (1,2) or by (2,1), are both
//    3 long, so there either stone is right.
//  - a row entered in its middle has two ends left; the hook entered at (3,1) strands (2,1) or
//    (3,3); both can be cleared from an end.
//  - going right along "oooo" from (2,1) to (3,1), the way to (1,1) is back.
//  - the plus has four ends; the diagonal pair shares no line.
//  - the ring with a gap, after (3,1) (3,2) (1,2): (1,1) and (1,3) both strand the other; from
//    (3,2) the way right to (4,2) still clears; after (2,1) (1,1) (1,2) (3,2) the corner (4,2)
//    strands, and one stone back (4,2) and the bottom row still clear.
struct Case {
  const char* name;
  std::vector<std::string> picture;
  std::vector<Point> taken;
  HintVerdict verdict;
  std::vector<Point> next;  // TakeNext: the stones the hint may name
  int stonesBack = 0;       // NoLongerClearable: how far back a clearing path goes on
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case kCases[] = {
    {"block with a tail, fresh: the longest path's first stone", {"oo", "oo", ".o"}, {},
     HintVerdict::TakeNext, {{2, 2}}},
    {"block with a tail, on its longest path", {"oo", "oo", ".o"}, {{2, 2}},
     HintVerdict::TakeNext, {{1, 2}}},
    {"block with a tail, from its tail", {"oo", "oo", ".o"}, {{2, 3}, {2, 2}},
     HintVerdict::TakeNext, {{1, 2}, {2, 1}}},
    {"one stone left", {"o.o"}, {{1, 1}}, HintVerdict::TakeNext, {{3, 1}}},
    {"a row entered in its middle", {"o.o.o"}, {{3, 1}}, HintVerdict::NoLongerClearable, {}, 1},
    {"the hook entered at its corner", {".oo", "..o", "..o"}, {{3, 1}},
     HintVerdict::NoLongerClearable, {}, 1},
    {"the way on is back", {"oooo"}, {{2, 1}, {3, 1}}, HintVerdict::NoLongerClearable, {}, 2},
    {"the ring with a gap, two stones too far", {"ooo.", "o.oo", "oooo"}, {{3, 1}, {3, 2}, {1, 2}, {1, 1}},
     HintVerdict::NoLongerClearable, {}, 2},
    {"the ring with a gap, one stone too far", {"ooo.", "o.oo", "oooo"}, {{2, 1}, {1, 1}, {1, 2}, {3, 2}},
     HintVerdict::NoLongerClearable, {}, 1},
    {"the plus, fresh", {".o.", "ooo", ".o."}, {}, HintVerdict::NeverClearable, {}},
    {"the plus, under way", {".o.", "ooo", ".o."}, {{2, 1}, {2, 2}},
     HintVerdict::NeverClearable, {}},
    {"two stones on a diagonal", {"o.", ".o"}, {{1, 1}}, HintVerdict::NeverClearable, {}},
    {"no stones", {}, {}, HintVerdict::NeverClearable, {}},
    {"every stone taken", {"oo"}, {{1, 1}, {2, 1}}, HintVerdict::Cleared, {}},
    {"a diagonal move", {"o.", ".o"}, {{1, 1}, {2, 2}}, HintVerdict::NotAPath, {}},
    {"a move over a stone", {"ooo"}, {{1, 1}, {3, 1}}, HintVerdict::NotAPath, {}},
    {"a move back", {"ooo"}, {{2, 1}, {3, 1}, {1, 1}}, HintVerdict::NotAPath, {}},
    {"a stone taken twice", {"ooo"}, {{1, 1}, {2, 1}, {1, 1}}, HintVerdict::NotAPath, {}},
    {"an empty point", {"o.o"}, {{2, 1}}, HintVerdict::NotAPath, {}},
    {"off the board", {"o"}, {{0, 1}}, HintVerdict::NotAPath, {}},
};

class HandWorkedHint : public ::testing::TestWithParam<Case> {};

TEST_P(HandWorkedHint, SaysTheWorkedAnswer) {
  const Case& c = GetParam();
  const Hint hint = FindHint(StoneBoard::FromPicture(c.picture), c.taken);
  EXPECT_EQ(hint.verdict, c.verdict);
  if (c.verdict == HintVerdict::TakeNext) {
    EXPECT_TRUE(Contains(c.next, hint.next)) << "the hint names " << Where(hint.next);
    EXPECT_TRUE(hint.onLongest);
  }
  EXPECT_EQ(hint.stonesBack, c.stonesBack);
}

INSTANTIATE_TEST_SUITE_P(Hint, HandWorkedHint, ::testing::ValuesIn(kCases));

// Random positions, cleared or past saving, on boards that can be cleared and boards that
// cannot: the stone named must go on to a clear, along a longest continuation when the hint
// says so (on boards this small it always can), and "no longer" must hold exactly when no
// continuation clears, telling a puzzle that can be cleared from the start from one that cannot.
TEST(Hint, AgreesWithTryingEveryClickFromRandomPositions) {
  const unsigned seed = 20250612;
  std::mt19937 random(seed);
  const testing::BoardKind kinds[] = {{3, 10, 6, 4}, {6, 12, 8, 8}};
  for (const testing::BoardKind& kind : kinds) {
    for (int round = 0; round < 500; ++round) {
      const StoneBoard board = testing::RandomBoard(random, kind, round % 2 == 1);
      const int most = static_cast<int>(random() % (board.Count() + 1));
      const std::vector<Point> taken = testing::RandomPath(random, board, most);
      SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) +
                   ", taken " + testing::Describe(taken) + "\n" + board.ToPicture());
      const testing::Continuations every = ContinuationFinder(board, taken).Find();
      const Hint hint = FindHint(board, taken);

      if (static_cast<int>(taken.size()) == board.Count() && !taken.empty()) {
        ASSERT_EQ(hint.verdict, HintVerdict::Cleared);
      } else if (every.count > 0) {
        ASSERT_EQ(hint.verdict, HintVerdict::TakeNext);
        ASSERT_TRUE(hint.onLongest);
        ASSERT_TRUE(Contains(every.longestNext, hint.next))
            << "the hint names " << Where(hint.next);
      } else {
        const bool puzzleClears =
            taken.empty() ? false : ContinuationFinder(board, {}).Find().count > 0;
        ASSERT_EQ(hint.verdict,
                  puzzleClears ? HintVerdict::NoLongerClearable : HintVerdict::NeverClearable);
        // The latest shorter part of the path taken from which a continuation clears.
        int back = 0;
        if (puzzleClears) {
          for (size_t kept = taken.size(); kept-- > 0;) {
            const std::vector<Point> part(taken.begin(), taken.begin() + kept);
            if (ContinuationFinder(board, part).Find().count > 0) {
              back = static_cast<int>(taken.size() - kept);
              break;
            }
          }
        }
        ASSERT_EQ(hint.stonesBack, back);
      }
    }
  }
}

// The solution's path from random positions, held against trying every click: one that clears
// the board exactly where a continuation does, a longest one, and always starting with the stone
// the hint names, so that the solution stopped anywhere leaves the hint pointing along it.
TEST(ClearingPath, ClearsExactlyWhereAContinuationDoesAndStartsWithTheHint) {
  const unsigned seed = 20261215;
  std::mt19937 random(seed);
  for (int round = 0; round < 600; ++round) {
    const StoneBoard board = testing::RandomBoard(random, {6, 12, 8, 8}, round % 2 == 1);
    const std::vector<Point> taken =
        testing::RandomPath(random, board, static_cast<int>(random() % (board.Count() + 1)));
    SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) +
                 ", taken " + testing::Describe(taken) + "\n" + board.ToPicture());
    const testing::Continuations every = ContinuationFinder(board, taken).Find();
    const ClearingPath path = FindClearingPath(board, taken);
    const bool cleared = !taken.empty() && static_cast<int>(taken.size()) == board.Count();
    if (!cleared && every.count == 0) {
      ASSERT_EQ(path.clearable, Clearable::No);
      ASSERT_TRUE(path.stones.empty());
      continue;
    }
    ASSERT_EQ(path.clearable, Clearable::Yes);
    std::vector<Point> whole = taken;
    whole.insert(whole.end(), path.stones.begin(), path.stones.end());
    ASSERT_TRUE(testing::ClearsBoard(board, whole));
    if (cleared) {
      ASSERT_TRUE(path.stones.empty());
      continue;
    }
    ASSERT_TRUE(path.onLongest);
    // The continuation's length counts from the stone taken last.
    std::vector<Point> goingOn = path.stones;
    if (!taken.empty()) goingOn.insert(goingOn.begin(), taken.back());
    ASSERT_EQ(PathLength(goingOn), every.longest);
    ASSERT_EQ(FindHint(board, taken).next, path.stones.front());
  }
}

// A budget too small for the block decides nothing, and a path that breaks the rules has none.
TEST(ClearingPath, UndecidedWithinTheBudgetAndNoneAfterABrokenPath) {
  const StoneBoard block = StoneBoard::FromPicture(std::vector<std::string>(10, "oooooooooo"));
  HintOptions options;
  options.nodeBudget = 5;
  const ClearingPath undecided = FindClearingPath(block, {{1, 1}, {2, 1}}, options);
  EXPECT_EQ(undecided.clearable, Clearable::Unknown);
  EXPECT_TRUE(undecided.stones.empty());
  EXPECT_LE(undecided.nodes, options.nodeBudget);
  EXPECT_EQ(FindClearingPath(StoneBoard::FromPicture({"ooo"}), {{1, 1}, {3, 1}}).clearable, Clearable::No);
}

// With no positions to spare for the longest path the hint still names a stone of a clearing
// path, only not necessarily a longest one.
TEST(Hint, WithoutBudgetForTheLongestNamesAStoneOfAnyClearingPath) {
  const unsigned seed = 20250613;
  std::mt19937 random(seed);
  HintOptions options;
  options.longestBudget = 0;
  for (int round = 0; round < 300; ++round) {
    const StoneBoard board = testing::RandomBoard(random, {6, 12, 6, 6}, true);
    const std::vector<Point> taken =
        testing::RandomPath(random, board, static_cast<int>(random() % 4));
    const testing::Continuations every = ContinuationFinder(board, taken).Find();
    if (every.count == 0 || static_cast<int>(taken.size()) == board.Count()) continue;
    SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) + ", taken " +
                 testing::Describe(taken) + "\n" + board.ToPicture());
    const Hint hint = FindHint(board, taken, options);
    ASSERT_EQ(hint.verdict, HintVerdict::TakeNext);
    ASSERT_FALSE(hint.onLongest);
    ASSERT_TRUE(Contains(every.next, hint.next)) << "the hint names " << Where(hint.next);
  }
}

// However small the budget, the way back it names leads to a position from which a continuation
// clears: a position the search could not decide is never counted as one.
TEST(Hint, TheWayBackOnASmallBudgetIsStillTrue) {
  const unsigned seed = 20261214;
  std::mt19937 random(seed);
  const testing::BoardKind kind{6, 12, 8, 8};
  int named = 0;
  for (int round = 0; round < 1500; ++round) {
    const StoneBoard board = testing::RandomBoard(random, kind, true);
    const std::vector<Point> taken =
        testing::RandomPath(random, board, static_cast<int>(random() % (board.Count() + 1)));
    HintOptions options;
    options.nodeBudget = 1 + random() % 60;
    const Hint hint = FindHint(board, taken, options);
    if (hint.verdict != HintVerdict::NoLongerClearable || hint.stonesBack == 0) continue;
    ++named;
    SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) + ", budget " +
                 std::to_string(options.nodeBudget) + ", taken " + testing::Describe(taken) + "\n" +
                 board.ToPicture());
    ASSERT_LE(hint.stonesBack, static_cast<int>(taken.size()));
    const std::vector<Point> part(taken.begin(), taken.end() - hint.stonesBack);
    ASSERT_GT(ContinuationFinder(board, part).Find().count, 0);
  }
  // Enough answers within the small budgets for the test to mean something.
  EXPECT_GT(named, 20);
}

// A 10 × 10 block, with more paths than any search could count, and a budget of a few positions.
TEST(Hint, BudgetTooSmallGivesNotFound) {
  const StoneBoard block = StoneBoard::FromPicture(std::vector<std::string>(10, "oooooooooo"));
  HintOptions options;
  options.nodeBudget = 5;
  for (const std::vector<Point>& taken :
       {std::vector<Point>{}, std::vector<Point>{{1, 1}, {2, 1}}}) {
    SCOPED_TRACE(testing::Describe(taken));
    const Hint hint = FindHint(block, taken, options);
    EXPECT_EQ(hint.verdict, HintVerdict::NotFound);
    EXPECT_LE(hint.nodes, options.nodeBudget);
  }
}

std::vector<StoneBoard> BundledSet() {
  const std::string path = PEBRON_ASSETS_DIR "MENDATA.txt";
  std::string text;
  bool exists = false;
  PuzzleSet set;
  EXPECT_FALSE(ReadDataFile(path, text, exists));
  EXPECT_TRUE(exists);
  EXPECT_FALSE(ParsePuzzleSet(text, path, set));
  std::vector<StoneBoard> boards;
  for (const Puzzle& puzzle : set.puzzles) boards.push_back(StoneBoard::FromPuzzle(puzzle));
  return boards;
}

// Taking every stone the hint names clears each bundled puzzle along a longest path: each hint
// is found within the default budget and lies on a longest continuation of the one before.
TEST(Hint, FollowedClearsEveryBundledPuzzleAlongALongestPath) {
  const std::vector<StoneBoard> set = BundledSet();
  ASSERT_EQ(set.size(), 50u);
  for (size_t number = 0; number < set.size(); ++number) {
    SCOPED_TRACE("puzzle " + std::to_string(number + 1));
    const StoneBoard& board = set[number];
    std::vector<Point> taken;
    for (Hint hint = FindHint(board, taken); hint.verdict != HintVerdict::Cleared;
         hint = FindHint(board, taken)) {
      ASSERT_EQ(hint.verdict, HintVerdict::TakeNext) << "after " << testing::Describe(taken);
      ASSERT_TRUE(hint.onLongest) << "after " << testing::Describe(taken);
      taken.push_back(hint.next);
    }
    EXPECT_TRUE(testing::ClearsBoard(board, taken));
    EXPECT_EQ(PathLength(taken), Solve(board).longestLength);
  }
}

}  // namespace
}  // namespace pebron::solver
