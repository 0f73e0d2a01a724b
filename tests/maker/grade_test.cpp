// The grade for a player: the positions a player who sees the plain rules thinks through, on
// average, before the board is clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "maker/player_grade.h"
#include "maker/random_walk.h"
#include "solver/dead_ends.h"
#include "solver/position.h"
#include "support/every_path.h"

namespace pebron::maker {
namespace {

using solver::Point;
using solver::Position;
using solver::StoneBoard;
using testing::EveryPathFinder;

// The player's search followed literally: every order the choices can come in is tried, one by
// one, and the wrong positions met before a right choice are averaged over the orders. The next
// stones are those the play engine accepts; only "breaks a rule at once" is the solver's, as
// the grade defines it. Nothing is remembered, so only small boards are within reach.
class LiteralPlayer {
 public:
  explicit LiteralPlayer(const StoneBoard& board) : board_(board) {}

  double Effort() { return Expected({}); }

 private:
  // The position after `path`, as the dead-end rules see it.
  Position At(const std::vector<Point>& path) const {
    Position p(board_);
    for (size_t i = 0; i < path.size(); ++i) {
      uint8_t direction = solver::NoDirection;
      if (i > 0) {
        const int dx = path[i].x - path[i - 1].x, dy = path[i].y - path[i - 1].y;
        direction = dx > 0   ? solver::Right
                    : dx < 0 ? solver::Left
                    : dy > 0 ? solver::Down
                             : solver::Up;
      }
      p.Take(path[i].x - 1, path[i].y - 1, direction);
    }
    return p;
  }

  std::vector<Point> Next(const std::vector<Point>& path) const {
    StoneBoard left = board_;
    for (const Point& p : path) left.Remove(p);
    std::vector<Point> next;
    for (const Point& stone : left.Stones())
      if (EveryPathFinder::Accepts(path, stone, left)) next.push_back(stone);
    return next;
  }

  bool Clears(std::vector<Point>& path) const {
    if (static_cast<int>(path.size()) == board_.Count()) return true;
    for (const Point& next : Next(path)) {
      path.push_back(next);
      const bool clears = Clears(path);
      path.pop_back();
      if (clears) return true;
    }
    return false;
  }

  // The positions thought through below a wrong position.
  double Wrong(std::vector<Point>& path) const {
    const std::vector<Point> next = Next(path);
    if (solver::CannotBeCleared(At(path)) || next.empty()) return 0;
    double positions = 1;
    for (const Point& stone : next) {
      path.push_back(stone);
      positions += Wrong(path);
      path.pop_back();
    }
    return positions;
  }

  double Expected(std::vector<Point> path) const {
    if (static_cast<int>(path.size()) == board_.Count()) return 0;
    const std::vector<Point> next = Next(path);
    std::vector<bool> right(next.size());
    std::vector<double> cost(next.size());
    for (size_t i = 0; i < next.size(); ++i) {
      path.push_back(next[i]);
      right[i] = Clears(path);
      cost[i] = right[i] ? Expected(path) : Wrong(path);
      path.pop_back();
    }
    std::vector<size_t> order(next.size());
    std::iota(order.begin(), order.end(), 0);
    double total = 0;
    long orders = 0;
    do {
      for (const size_t i : order) {
        total += cost[i];
        if (right[i]) break;
      }
      ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    return total / static_cast<double>(orders);
  }

  StoneBoard board_;
};

struct SmallBoard {
  const char* name;
  std::vector<std::string> picture;
};

void PrintTo(const SmallBoard& board, std::ostream* out) { *out << board.name; }

const SmallBoard kSmallBoards[] = {
    {"a line, every wrong move plain at once", {"ooo.o", "....o"}},
    {"one path, one start to think through", {".o...", ".....", "ooo.o", "..o.o"}},
    {"one path, a wall to climb", {"o....", "oo..o", "o..o.", "o..o."}},
    {"a little house", {".o.", "o.o", "ooo"}},
    {"an hourglass", {"ooo", ".o.", "ooo"}},
    {"a box", {"ooo", "o.o", "ooo"}},
    {"a hook of several paths", {"..ooo", "..o.o", "..o.o", "...o."}},
    {"a scatter of several paths", {"o...o", "..o.o", "o.o.o", "..o.."}},
    {"a corner of several paths", {"o.oo.", "ooo..", "oo..."}},
};

class GradeOfSmallBoard : public ::testing::TestWithParam<SmallBoard> {};

TEST_P(GradeOfSmallBoard, IsWhatALiteralPlayerMeetsOnAverage) {
  const StoneBoard board = StoneBoard::FromPicture(GetParam().picture);
  const double expected = LiteralPlayer(board).Effort();
  const PlayerGrade grade = GradeForPlayer(board);
  ASSERT_TRUE(grade.complete);
  EXPECT_NEAR(grade.effort, expected, 1e-9);
  EXPECT_EQ(grade.grade, 1 + static_cast<int>(std::floor(std::log2(1 + expected))));
}

INSTANTIATE_TEST_SUITE_P(Grade, GradeOfSmallBoard, ::testing::ValuesIn(kSmallBoards));

StoneBoard Mirrored(const StoneBoard& board) {
  StoneBoard mirror;
  for (const Point& p : board.Stones()) mirror.Put({BoardSize + 1 - p.x, p.y});
  return mirror;
}

TEST(Grade, DependsOnTheFigureNotWhereItLiesOrWhichWayItFaces) {
  // A snail of the bundled set as drawn, before a change left it one path: large enough that
  // positions meet again in other orders, and with paths enough to need more positions than a
  // grading remembers unless told.
  const StoneBoard snail = Centred(StoneBoard::FromPicture(
      {".oooo...", "o....o..", "o.oo.o..", "o.o..o..", "o..oo...", ".o.....o", "..oooooo"}));
  constexpr size_t positions = 1'000'000;
  const PlayerGrade grade = GradeForPlayer(snail, positions);
  ASSERT_TRUE(grade.complete);
  ASSERT_GT(grade.effort, 1);
  const StoneBoard inCorner = StoneBoard::FromPicture(
      {".oooo...", "o....o..", "o.oo.o..", "o.o..o..", "o..oo...", ".o.....o", "..oooooo"});
  for (const StoneBoard& same : {inCorner, Mirrored(snail)}) {
    const PlayerGrade other = GradeForPlayer(same, positions);
    EXPECT_NEAR(other.effort, grade.effort, 1e-9 * grade.effort);
    EXPECT_EQ(other.grade, grade.grade);
    EXPECT_EQ(other.hardestStep, grade.hardestStep);
  }
}

TEST(Grade, ALongFigureOfPlainMovesIsGradeOne) {
  // Thirty-one stones, yet every wrong move breaks a rule at once.
  std::vector<std::string> stairs;
  for (int row = 0; row < 16; ++row) {
    std::string line(16, '.');
    line[row] = 'o';
    if (row + 1 < 16) line[row + 1] = 'o';
    stairs.push_back(line);
  }
  const PlayerGrade grade = GradeForPlayer(StoneBoard::FromPicture(stairs));
  EXPECT_EQ(grade.effort, 0);
  EXPECT_EQ(grade.grade, 1);
  EXPECT_EQ(grade.Describe(), "every wrong move breaks a rule at once");
}

TEST(Grade, SaysSoWhenItRunsOutOfPositions) {
  const StoneBoard ring = StoneBoard::FromPicture({"oooo", "o..o", "o..o", "oooo"});
  const PlayerGrade grade = GradeForPlayer(ring, 5);
  EXPECT_FALSE(grade.complete);
  EXPECT_EQ(grade.Describe(), "not graded: more positions than a grading remembers");
}

TEST(Grade, StopsWhenAskedTo) {
  const StoneBoard ring = StoneBoard::FromPicture({"oooo", "o..o", "o..o", "oooo"});
  ASSERT_TRUE(GradeForPlayer(ring).complete);
  std::stop_source stop;
  stop.request_stop();
  EXPECT_FALSE(GradeForPlayer(ring, kGradePositions, stop.get_token()).complete);
}

}  // namespace
}  // namespace pebron::maker
