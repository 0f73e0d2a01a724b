// Judging clicks on the board in play: which stone may be taken next.
#include <gtest/gtest.h>

#include "play/move_rules.h"
#include "support/play_harness.h"

namespace pebron {
namespace {

using testing::PlayHarness;

// What each click should get: Take means the stone leaves the board with the StoneTaken sound, and
// Refuse means one beep with nothing else changed.
enum Verdict { Take, Refuse };

// One click, in the board's coordinates counted from 1, with the verdict it must get.
struct Step {
  int x, y;
  Verdict verdict;
};

// The board is drawn as rows of text, with 'o' a stone: row k is y = k and its k-th character is x
// = k. The steps are clicked in order on a fresh start of that one puzzle.
struct MoveCase {
  const char* name;
  std::vector<std::string> board;
  std::vector<Step> steps;
};

// Gives GoogleTest the case's name to print for a failing parameter.
void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

// For example, in "a remaining stone between" the stones are (2,3), (4,3) and (6,3). After (2,3)
// is taken, (6,3) is refused because (4,3) lies between them. Once (4,3) is taken, (6,3) is
// accepted.
const MoveCase kMoveCases[] = {
    {"the first stone may be any stone", {"o.....o", "", "", "...o"}, {{4, 4, Take}}},
    {"a remaining stone between blocks the move",
     {"", "", ".o.o.o"},
     {{2, 3, Take}, {6, 3, Refuse}, {4, 3, Take}, {6, 3, Take}}},
    {"going back is refused even with nothing between",
     {"", ".......o", "", "", ".o..o..o..o", "", "", "", ".......o"},
     {{5, 5, Take}, {8, 5, Take}, {2, 5, Refuse}, {11, 5, Take}}},
    {"turning left is accepted",
     {"", ".......o", "", "", ".o..o..o..o", "", "", "", ".......o"},
     {{5, 5, Take}, {8, 5, Take}, {8, 2, Take}}},
    {"turning right is accepted",
     {"", ".......o", "", "", ".o..o..o..o", "", "", "", ".......o"},
     {{5, 5, Take}, {8, 5, Take}, {8, 9, Take}}},
    {"the second stone may lie in any direction, at any distance",
     {"", "", "", "", "", "o....o.........o"},
     {{6, 6, Take}, {1, 6, Take}}},
    {"the second stone may lie upward", {"...o", "", "", "", "", "", "...o"}, {{4, 7, Take}, {4, 1, Take}}},
    {"diagonal neighbours and stones off both lines are refused",
     {"o", ".o", "....o", ".o"},
     {{2, 2, Take}, {1, 1, Refuse}, {5, 3, Refuse}, {2, 4, Take}}},
    {"a click on an empty point or a taken stone beeps",
     {"oo"},
     {{1, 1, Take}, {5, 5, Refuse}, {1, 1, Refuse}, {2, 1, Take}}},
    {"a taken stone between does not block",
     {"", "oo.o", "", ".o.o"},
     {{2, 2, Take}, {2, 4, Take}, {4, 4, Take}, {4, 2, Take}, {1, 2, Take}}},
};

class MoveRules : public ::testing::TestWithParam<MoveCase> {};

// A take must add no beep and start with StoneTaken, leave a Ring at the point and end the path
// there. A refusal must add exactly one beep and leave the sounds, the look, the path and its
// length as they were. After every step the path holds one point per take.
TEST_P(MoveRules, EachClickIsTakenOrRefusedWithABeep) {
  const MoveCase& c = GetParam();
  PlayHarness game({{1, c.board}});
  ASSERT_TRUE(game.started);
  int taken = 0;
  for (const Step& step : c.steps) {
    SCOPED_TRACE("click on (" + std::to_string(step.x) + "," + std::to_string(step.y) + ")");
    // Everything a refusal must leave alone is read before the click, so it can be compared after.
    const int beepsBefore = game.player.beeps;
    const size_t soundsBefore = game.player.sounds.size();
    const CircleLook lookBefore = game.Look(step.x, step.y);
    const std::vector<Point> pathBefore = game.play().Path();
    const int lengthBefore = game.play().Length();
    game.Click(step.x, step.y);
    if (step.verdict == Take) {
      ++taken;
      EXPECT_EQ(game.player.beeps, beepsBefore);
      // at() throws if the click added no sound, which GoogleTest reports as a failure rather than
      // reading past the end.
      EXPECT_EQ(game.player.sounds.at(soundsBefore), GameSound::StoneTaken);
      EXPECT_EQ(game.Look(step.x, step.y), CircleLook::Ring);
      EXPECT_EQ(game.play().StoneLeft({step.x, step.y}), false);
      EXPECT_EQ(game.play().Path().back(), (Point{step.x, step.y}));
    } else {
      EXPECT_EQ(game.player.beeps, beepsBefore + 1);
      EXPECT_EQ(game.player.sounds.size(), soundsBefore);
      EXPECT_EQ(game.Look(step.x, step.y), lookBefore);
      EXPECT_EQ(game.play().Path(), pathBefore);
      EXPECT_EQ(game.play().Length(), lengthBefore);
    }
    EXPECT_EQ(game.play().Path().size(), static_cast<size_t>(taken));
  }
}

// Runs the test once for each entry of kMoveCases.
INSTANTIATE_TEST_SUITE_P(Play, MoveRules, ::testing::ValuesIn(kMoveCases));

// The verdict names the first rule that refuses, in the order the game checks them: off both
// lines, then a stone between, then back along the previous move.
TEST(JudgeMove, NamesTheFirstRuleThatRefuses) {
  using rules::MoveVerdict;
  // The previous move is the step of the move into the from point. With nullopt there is none, as
  // when the from point is the first stone taken.
  struct Case {
    const char* name;
    std::vector<std::string> board;  // the stones still on the board
    int fromX, fromY, toX, toY;
    std::optional<rules::Step> previous;
    MoveVerdict verdict;
  };
  const Case cases[] = {
      {"straight on to a neighbour", {"oo"}, 1, 1, 2, 1, rules::Step{3, 0}, MoveVerdict::Accepted},
      {"a turn, far away", {"o", "", "", "", "", "o"}, 1, 1, 1, 6, rules::Step{2, 0}, MoveVerdict::Accepted},
      {"the second stone, backwards of nothing", {"o.o"}, 3, 1, 1, 1, std::nullopt, MoveVerdict::Accepted},
      {"a diagonal neighbour", {"o", ".o"}, 1, 1, 2, 2, std::nullopt, MoveVerdict::OffLine},
      {"off both lines, and backwards", {"o", "", "..o"}, 3, 3, 1, 1, rules::Step{1, 0}, MoveVerdict::OffLine},
      {"a stone between in the row", {"ooo"}, 1, 1, 3, 1, std::nullopt, MoveVerdict::StoneBetween},
      {"a stone between in the column", {"o", "o", "", "o"}, 1, 4, 1, 1, std::nullopt, MoveVerdict::StoneBetween},
      {"a stone between, and backwards", {"ooo"}, 3, 1, 1, 1, rules::Step{1, 0}, MoveVerdict::StoneBetween},
      {"backwards along the row", {"o..o"}, 4, 1, 1, 1, rules::Step{2, 0}, MoveVerdict::Backward},
      {"backwards along the column", {"o", "", "o"}, 1, 1, 1, 3, rules::Step{0, -5}, MoveVerdict::Backward},
  };
  for (const Case& c : cases) {
    // Coordinates go from 1 to 0-based indices. A y or x of 0 or below wraps to a huge size_t and
    // so fails the bounds checks, and a point past the end of a short row counts as empty.
    const auto stoneAt = [&c](int x, int y) {
      const size_t row = static_cast<size_t>(y - 1), column = static_cast<size_t>(x - 1);
      return row < c.board.size() && column < c.board[row].size() && c.board[row][column] == 'o';
    };
    // In "off both lines, and backwards", going from (3,3) to (1,1) after a step of {1,0} would
    // also go back, yet OffLine is expected because that rule is checked first.
    EXPECT_EQ(rules::JudgeMove(c.fromX, c.fromY, c.toX, c.toY, c.previous, stoneAt), c.verdict) << c.name;
  }
}

// The first take adds 0. Then (1,1) to (4,1) adds 3 and (4,1) to (4,3) adds 2, giving 5.
TEST(PathLength, IsTheSumOfTheGridStepsOfEachMove) {
  PlayHarness game({{1, {"o..o", "", "...o", "", "", "", "", "", "o"}}});
  game.Click(1, 1);
  EXPECT_EQ(game.play().Length(), 0);
  game.Click(4, 1);
  EXPECT_EQ(game.play().Length(), 3);
  game.Click(4, 3);
  EXPECT_EQ(game.play().Length(), 5);
}

// The arrow on each taken stone after the first shows the direction of the move that reached it.
TEST(PathMarks, EachMoveMarksItsStoneWithItsDirection) {
  // The stone at (1,9) is never reached, so the play does not end in a clear.
  PlayHarness game({{1, {"", "...o....o", "..o", "", "", "", "..o.....o", "", "o"}}});
  struct Expect {
    int x, y;
    const char* mark;
  };
  // The route is (3,3) down to (3,7), right to (9,7), up to (9,2) and left to (4,2). Each turn is
  // a left or right turn, so no step goes back.
  const Expect steps[] = {{3, 3, ""}, {3, 7, "↓"}, {9, 7, "→"}, {9, 2, "↑"}, {4, 2, "←"}};
  for (const Expect& step : steps) {
    game.Click(step.x, step.y);
    EXPECT_EQ(game.Mark(step.x, step.y), step.mark) << step.x << "," << step.y;
  }
  EXPECT_EQ(game.Mark(3, 3), "") << "the first stone never gets a mark";
  // No beep means every one of the five clicks was accepted.
  EXPECT_EQ(game.player.beeps, 0);

  game.Give(Command::Undo);
  EXPECT_EQ(game.Mark(4, 2), "") << "undo removes the mark of the stone given back";
  EXPECT_EQ(game.Mark(9, 2), "↑") << "and only that one";
}

// With the editor holding the board, the clicks change the editor's stage. The stage then holds
// exactly (1,1) and (5,5), and the play's path stays empty.
TEST(EditorClicks, NeverBeepOrTakeWhileTheEditorHasTheBoard) {
  PlayHarness game({{1, {"oo"}}});
  game.Give(Command::EnterEditor);
  game.Click(1, 1);
  game.Click(5, 5);
  EXPECT_EQ(game.game.EditorStageShown()->puzzle.Stones(), (std::vector<Point>{{1, 1}, {5, 5}}));
  EXPECT_EQ(game.player.beeps, 0);
  EXPECT_TRUE(game.play().Path().empty());
}

}  // namespace
}  // namespace pebron
