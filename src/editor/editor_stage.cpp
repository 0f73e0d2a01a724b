#include "editor/editor_stage.h"

#include <cstdint>

#include "solver/hint.h"
#include "solver/solver.h"

namespace pebron {
namespace {

// Positions the check before a save may visit: the hint's budget, for the same reason (the
// figures are with the hint's in docs/measurements.md). The question "can it be cleared at
// all" is the hint's cheapest, and the author waits at most a moment on the largest stage.
constexpr uint64_t kSaveCheckBudget = solver::kHintBudget;

// The game's puzzles from this level on have a single clearing path.
constexpr int SinglePathLevel = 3;

}  // namespace

EditorStage EmptyStage(int puzzlesInSet) { return EditorStage{puzzlesInSet + 1, Puzzle{}, false}; }

bool ToggleStone(EditorStage& stage, Point p) {
  if (!OnBoard(p)) return false;
  Puzzle& puzzle = stage.puzzle;
  const bool stone = puzzle.HasStone(p);
  if (!stone && puzzle.stoneTotal == MaxStones) return false;
  puzzle.SetStone(p, !stone);
  puzzle.stoneTotal = puzzle.CountStones();
  stage.changedSinceSave = true;
  return true;
}

void RaiseLevel(EditorStage& stage) {
  int& level = stage.puzzle.level;
  level = level >= MaxEditorLevel ? 1 : level + 1;
  stage.changedSinceSave = true;
}

// One search answers both: whether no path clears the stage, and, for the levels whose puzzles
// have a single clearing path, whether a second one was found.
StageCheck CheckStage(const Puzzle& stage) {
  solver::SolveOptions options;
  options.nodeBudget = kSaveCheckBudget;
  options.pathCap = stage.level >= SinglePathLevel ? 2 : 1;
  options.findLongest = false;
  const solver::Solution solution = solver::Solve(solver::StoneBoard::FromPuzzle(stage), options);
  // A count is a lower bound even when the budget ran out: two paths found are two paths.
  return {solution.clearable == solver::Clearable::No, solution.pathCount >= 2};
}

}  // namespace pebron
