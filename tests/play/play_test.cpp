// A play on its own: the verdict of each take, and its history, which undo and redo move along.
// A play holds its puzzle as a value, so these puzzles belong to no set.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "play/play.h"
#include "solver/stone_board.h"

namespace pebron {

// For GoogleTest's messages, which find it beside the verdict's type.
void PrintTo(TakeVerdict verdict, std::ostream* out) {
  // The names are indexed by the verdict's value, so their order must follow the declaration order
  // of TakeVerdict.
  static const char* const names[] = {"Taken",  "Cleared",      "NoStone", "PlayOver",
                                      "OffLine", "StoneBetween", "Backward"};
  *out << names[static_cast<int>(verdict)];
}

namespace {

// A stated count of 0 or more replaces the puzzle's stoneTotal, so a puzzle can clear with stones
// still on the board. The default of -1 keeps the total built from the picture.
Puzzle Drawn(const std::vector<std::string>& rows, int stated = -1) {
  Puzzle puzzle = solver::StoneBoard::FromPicture(rows).ToPuzzle(1);
  if (stated >= 0) puzzle.stoneTotal = stated;
  return puzzle;
}

// One take at a point with the verdict it must get.
struct Take {
  int x, y;
  TakeVerdict verdict;
};

// Each take in turn, with the verdict it must get; a refused one changes nothing.
TEST(Play, EachTakeGetsTheVerdictOfTheFirstRuleThatRefusesIt) {
  using V = TakeVerdict;
  const struct {
    const char* name;
    std::vector<std::string> board;
    int stated;
    std::vector<Take> takes;
  } cases[] = {
      {"any first stone; nothing at an empty point", {"o.o", "..o"}, -1,
       {{2, 1, V::NoStone}, {3, 1, V::Taken}, {3, 1, V::NoStone}, {3, 2, V::Taken}}},
      {"off both lines", {"o", ".o"}, -1, {{1, 1, V::Taken}, {2, 2, V::OffLine}}},
      {"a stone between", {"ooo"}, -1, {{1, 1, V::Taken}, {3, 1, V::StoneBetween}, {2, 1, V::Taken}}},
      {"a stone taken is passed over", {"", "ooo", "oo"}, -1,
       {{2, 2, V::Taken}, {2, 3, V::Taken}, {1, 3, V::Taken}, {1, 2, V::Taken}, {3, 2, V::Cleared}}},
      {"backwards", {"o..o.o"}, -1, {{4, 1, V::Taken}, {6, 1, V::Taken}, {1, 1, V::Backward}}},
      {"the last stone clears; the play is then over", {"oo", "o"}, -1,
       {{1, 2, V::Taken}, {1, 1, V::Taken}, {2, 1, V::Cleared}, {1, 2, V::PlayOver}}},
      {"cleared at the stated count, with stones left", {"o.o.o"}, 2,
       {{1, 1, V::Taken}, {3, 1, V::Cleared}, {5, 1, V::PlayOver}}},
      {"a point off the board", {"o"}, -1, {{0, 1, V::NoStone}, {1, 17, V::NoStone}, {1, 1, V::Cleared}}},
  };
  // The expected path grows only on takes whose verdict IsTaken accepts. Cleared stays true from
  // the clearing take on, including the takes refused afterwards as PlayOver.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Play play(Drawn(c.board, c.stated));
    std::vector<Point> path;
    for (const Take& take : c.takes) {
      SCOPED_TRACE(std::to_string(take.x) + "," + std::to_string(take.y));
      EXPECT_EQ(play.Take({take.x, take.y}), take.verdict);
      if (IsTaken(take.verdict)) path.push_back({take.x, take.y});
      EXPECT_EQ(play.Path(), path);
      EXPECT_EQ(play.Cleared(), take.verdict == V::Cleared || take.verdict == V::PlayOver);
    }
  }
}

// (1,1) → (4,1) → (4,3) → (7,3): lengths 3, 2 and 3.
const std::vector<std::string> kZigzag = {"o..o", "", "...o..o", "", "", "", "", "o"};

// Undo gives back the most recent stone first. Redo retakes the stones in their order and reports
// each verdict.
TEST(Play, UndoAndRedoMoveAlongTheHistory) {
  Play play(Drawn(kZigzag));
  for (Point p : {Point{1, 1}, Point{4, 1}, Point{4, 3}, Point{7, 3}}) ASSERT_EQ(play.Take(p), TakeVerdict::Taken);
  EXPECT_EQ(play.Length(), 8);
  EXPECT_FALSE(play.CanRedo());

  // After two undos only (1,1) to (4,1) remains, a length of 3.
  EXPECT_EQ(play.Undo(), std::optional(Point{7, 3}));
  EXPECT_EQ(play.Undo(), std::optional(Point{4, 3}));
  EXPECT_EQ(play.Length(), 3);
  EXPECT_TRUE(play.StoneLeft({4, 3}));
  EXPECT_TRUE(play.CanRedo());

  EXPECT_EQ(play.Redo(), std::optional(TakeVerdict::Taken));
  EXPECT_EQ(play.Path().back(), (Point{4, 3}));
  EXPECT_EQ(play.Length(), 5);
  // MoveInto is indexed by path position. Index 2 is the move (4,1) to (4,3), which has dy 2, and
  // index 0, the first stone, has no move into it.
  ASSERT_TRUE(play.MoveInto(2));
  EXPECT_EQ(play.MoveInto(2)->dy, 2) << "the move into the third stone, downwards";
  EXPECT_FALSE(play.MoveInto(0)) << "the first stone has none";

  // A take the rules refuse leaves what can be redone; one they allow drops it.
  EXPECT_EQ(play.Take({1, 8}), TakeVerdict::OffLine);
  // (1,8) is on neither line through (4,3), so the take is refused and the redo history survives.
  EXPECT_TRUE(play.CanRedo());
  // This is an accepted take, so it clears the redo history even though it takes the same (7,3)
  // that redo would have taken.
  EXPECT_EQ(play.Take({7, 3}), TakeVerdict::Taken);
  EXPECT_FALSE(play.CanRedo()) << "even a take of the very stone redo would take";
  EXPECT_EQ(play.Redo(), std::nullopt);

  // Undo until it returns nullopt, which empties the path. Four redos then replay the whole
  // history rebuilt by the last take.
  while (play.Undo()) {
  }
  EXPECT_EQ(play.Length(), 0);
  EXPECT_EQ(play.Undo(), std::nullopt);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(play.Redo(), std::optional(TakeVerdict::Taken));
  EXPECT_EQ(play.Path(), (std::vector<Point>{{1, 1}, {4, 1}, {4, 3}, {7, 3}}));
  EXPECT_EQ(play.Length(), 8);
}

// Undoing the clearing take opens the play again. Redo retakes that stone and reports Cleared
// again, with the length back at the 2 of the two unit moves.
TEST(Play, UndoAfterAClearOpensThePlayAgainAndRedoClearsIt) {
  Play play(Drawn({"oo", "o"}));
  play.Take({1, 2});
  play.Take({1, 1});
  ASSERT_EQ(play.Take({2, 1}), TakeVerdict::Cleared);
  EXPECT_TRUE(play.CanUndo());
  EXPECT_EQ(play.Undo(), std::optional(Point{2, 1}));
  EXPECT_FALSE(play.Cleared());
  EXPECT_EQ(play.Redo(), std::optional(TakeVerdict::Cleared));
  EXPECT_TRUE(play.Cleared());
  EXPECT_EQ(play.Length(), 2);
}

// A Play built with no puzzle has no stones, so any take gets NoStone and there is nothing to
// undo.
TEST(Play, OfNothingTakesNothing) {
  Play play;
  EXPECT_EQ(play.Take({1, 1}), TakeVerdict::NoStone);
  EXPECT_FALSE(play.CanUndo());
  EXPECT_FALSE(play.Cleared());
}

}  // namespace
}  // namespace pebron
