// The solver and the play engine agree: every path the solver reports is taken by the engine
// click by click, without a beep, and clears the puzzle with the length the solver gave; and on
// small boards, trying every click through the engine itself finds exactly the paths the solver
// counts, including none at all on a board that cannot be cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include "solver/solver.h"
#include "support/play_harness.h"

namespace pebron::solver {
namespace {

using testing::PlayHarness;

std::vector<std::string> Drawing(const StoneBoard& board) {
  std::vector<std::string> rows;
  for (int y = 1; y <= BoardSize; ++y) {
    std::string row;
    for (int x = 1; x <= BoardSize; ++x) row += board.Has({x, y}) ? 'o' : '.';
    rows.push_back(row);
  }
  return rows;
}

// Clicks the path on the puzzle on the board; every click must be taken, and the last one must
// clear the puzzle with the given length.
void ExpectEngineClears(PlayHarness& game, const std::vector<Point>& path, int length) {
  const int beepsBefore = game.player.beeps;
  for (size_t k = 0; k < path.size(); ++k) {
    SCOPED_TRACE("step " + std::to_string(k + 1) + " at (" + std::to_string(path[k].x) + "," +
                 std::to_string(path[k].y) + ")");
    ASSERT_FALSE(game.play().Cleared()) << "cleared before the path ended";
    game.Click(path[k].x, path[k].y);
    ASSERT_EQ(game.player.beeps, beepsBefore) << "the engine refused the move";
  }
  EXPECT_TRUE(game.play().Cleared());
  EXPECT_EQ(game.play().Length(), length);
}

// Every clearing path, found by clicking through the engine: each stone is clicked, a refused
// click (a beep) is passed by, an accepted one is explored and given back with undo, after a
// clear too.
class EngineExplorer {
 public:
  EngineExplorer(PlayHarness& game, const StoneBoard& board)
      : game_(game), stones_(board.Stones()) {}

  void Explore() {
    for (const Point& stone : stones_) {
      const int beeps = game_.player.beeps;
      game_.Click(stone.x, stone.y);
      if (game_.player.beeps != beeps) continue;
      if (game_.play().Cleared()) {
        ++paths;
        longest = std::max(longest, game_.play().Length());
      } else {
        Explore();
      }
      game_.Give(Command::Undo);
    }
  }

  uint64_t paths = 0;
  int longest = -1;

 private:
  PlayHarness& game_;
  std::vector<Point> stones_;
};

const std::vector<std::vector<std::string>> kSmallBoards = {
    {".oo", "..o", "..o"}, {"oo", "oo", ".o"},       {"o.o", "...", "o.o"},
    {".o.", "ooo", ".o."}, {"oo.o", ".o.o", "...o"}, {"o.oo", "oo.o", ".oo."},
};

TEST(SolverAndEngine, EveryClickTriedThroughTheEngineFindsTheSolversPaths) {
  std::vector<StoneBoard> boards;
  for (const auto& picture : kSmallBoards) boards.push_back(StoneBoard::FromPicture(picture));
  const unsigned seed = 7031;
  std::mt19937 random(seed);
  while (boards.size() < kSmallBoards.size() + 30) {
    StoneBoard board;
    const int stones = 3 + static_cast<int>(random() % 5);
    for (int i = 0; i < stones; ++i)
      board.Put({1 + static_cast<int>(random() % 4), 1 + static_cast<int>(random() % 4)});
    boards.push_back(board);
  }

  Solver solver;
  for (const StoneBoard& board : boards) {
    SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + board.ToPicture());
    PlayHarness game({{1, Drawing(board)}});
    ASSERT_TRUE(game.started);
    EngineExplorer engine(game, board);
    engine.Explore();

    const Solution solution = solver.Solve(board);
    EXPECT_EQ(solution.pathCount, engine.paths);
    EXPECT_EQ(solution.clearable, engine.paths > 0 ? Clearable::Yes : Clearable::No);
    if (engine.paths == 0) continue;
    EXPECT_EQ(solution.longestLength, engine.longest);
    game.Give(Command::Restart);
    ExpectEngineClears(game, solution.longestPath, solution.longestLength);
  }
}

std::string BundledSet() {
  std::ifstream in(PEBRON_ASSETS_DIR "MENDATA.txt", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(SolverAndEngine, EngineTakesTheLongestPathOfEveryPuzzleOfTheBundledSet) {
  PlayHarness game({});
  game.folder.Write("MENDATA.txt", BundledSet());
  ASSERT_TRUE(game.StartUp());
  ASSERT_GT(game.data().set.Count(), 0);

  Solver solver;
  for (int p = 1; p <= game.data().set.Count(); ++p) {
    SCOPED_TRACE("puzzle " + std::to_string(p));
    const Solution solution = solver.Solve(StoneBoard::FromPuzzle(game.data().set.puzzles[p - 1]));
    ASSERT_EQ(solution.clearable, Clearable::Yes);
    ASSERT_TRUE(solution.complete);
    game.GoTo(p);
    ExpectEngineClears(game, solution.longestPath, solution.longestLength);
    // The clear keeps the path as the record: the solver's longest cannot be beaten.
    EXPECT_EQ(game.RecordOf(p).length, solution.longestLength);
  }
}

}  // namespace
}  // namespace pebron::solver
