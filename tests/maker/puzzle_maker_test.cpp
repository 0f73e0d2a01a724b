// A new puzzle of a level: checked by the solver and graded again here, it keeps its level's rules
// (clearable, one path from level 3 on, stones and grade within the bundled set's span); the same
// seed makes the same puzzle; and a stop asked from another thread ends the making at its next
// step.
#include "maker/puzzle_maker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "maker/random_walk.h"
#include "maker/set_levels.h"
#include "solver/solver.h"

namespace pebron::maker {
namespace {

TEST(MakePuzzle, EachLevelKeepsItsRules) {
  solver::Solver solver;
  for (int level = 1; level <= kHighestMadeLevel; ++level) {
    const LevelPlan& plan = kLevelPlans[level - 1];
    const LevelSpan& span = kBundledLevelSpans[level - 1];
    for (const uint64_t seed : {1, 2, 3}) {
      SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(seed));
      const std::optional<NewPuzzle> made = MakePuzzle(level, seed);
      ASSERT_TRUE(made);
      SCOPED_TRACE(made->board.ToPicture());
      EXPECT_EQ(made->level, level);
      // The whole answer, with the solver's full budget: every path counted.
      solver::SolveOptions options;
      options.pathCap = plan.maxPaths + 1;
      const solver::Solution answer = solver.Solve(made->board, options);
      ASSERT_EQ(answer.clearable, solver::Clearable::Yes);
      ASSERT_TRUE(answer.complete);
      EXPECT_LE(answer.pathCount, plan.maxPaths);
      if (level >= 3) {
        EXPECT_EQ(answer.pathCount, 1u);
      }
      EXPECT_EQ(answer.pathCount, made->paths);
      const PlayerGrade grade = GradeForPlayer(made->board);
      ASSERT_TRUE(grade.complete);
      EXPECT_EQ(grade.grade, made->grade.grade);
      EXPECT_TRUE(span.Holds(made->board.Count(), grade.grade))
          << made->board.Count() << " stones, grade " << grade.grade;
      EXPECT_EQ(Centred(made->board), made->board);
    }
  }
}

TEST(MakePuzzle, TheSameSeedMakesTheSamePuzzle) {
  const std::optional<NewPuzzle> first = MakePuzzle(4, 11);
  ASSERT_TRUE(first);
  // Another making in between changes nothing: each making has a solver of its own.
  ASSERT_TRUE(MakePuzzle(5, 12));
  const std::optional<NewPuzzle> again = MakePuzzle(4, 11);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->board, first->board);
  const std::optional<NewPuzzle> other = MakePuzzle(4, 13);
  ASSERT_TRUE(other);
  EXPECT_NE(other->board, first->board);
}

TEST(MakePuzzle, AStopFromAnotherThreadEndsItAtItsNextStep) {
  // The making runs on a thread of its own, as the game runs it; this thread asks it to stop
  // once it is under way. It must then stop within the board it is counting, not finish.
  std::stop_source stop;
  std::atomic<int> counted = 0;
  std::atomic<int> countedAfterTheStop = 0;
  std::atomic<bool> done = false;
  std::optional<NewPuzzle> made;
  std::thread making([&] {
    made = MakePuzzle(5, 1, stop.get_token(), [&](const MakingProgress& progress) {
      counted = progress.boardsCounted;
      if (stop.stop_requested()) ++countedAfterTheStop;
    });
    done = true;
  });
  while (counted < 20 && !done) std::this_thread::yield();
  stop.request_stop();
  making.join();
  ASSERT_GE(counted, 20) << "made before it could be stopped: take a level that takes longer";
  EXPECT_FALSE(made);
  EXPECT_LE(countedAfterTheStop, 1);
  // A stop asked before the making starts makes nothing at all.
  int before = 0;
  EXPECT_FALSE(MakePuzzle(1, 1, stop.get_token(),
                          [&](const MakingProgress& progress) { before = progress.boardsCounted; }));
  EXPECT_EQ(before, 0);
}

}  // namespace
}  // namespace pebron::maker
