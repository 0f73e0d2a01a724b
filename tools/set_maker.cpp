#include "tools/set_maker.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "store/game_data.h"
#include "store/puzzle_set_file.h"
#include "tools/few_paths.h"

namespace pebron::tools {
namespace {

// How far a figure of level 3 or more may be changed to reach a single clearing path.
constexpr VariantSearch kFigureSearch{8, 4};
// Stones a long walk may place, stepping back included, before it starts afresh.
constexpr int kPatience = 100'000;
// The longest move of a long walk: every move closes the points it passes over, so a hundred
// stones only fit on the board with short moves.
constexpr int kLongWalkStep = 2;

MadePuzzle Graded(solver::Solver& solver, int level, std::string origin,
                  const solver::StoneBoard& board) {
  MadePuzzle puzzle{level, std::move(origin), board, solver.Solve(board, FullAnswerOptions()), {}};
  puzzle.grade = GradeForPlayer(board);
  puzzle.drawnLevel = level;
  return puzzle;
}

void Tell(std::ostream& log, const MadePuzzle& puzzle) {
  char line[160];
  std::snprintf(
      line, sizeof line, "level %d  %3d stones  %4llu paths  longest %3d  grade %2d  %s\n",
      puzzle.level, puzzle.board.Count(), static_cast<unsigned long long>(puzzle.answer.pathCount),
      puzzle.answer.longestLength, puzzle.grade.grade, puzzle.origin.c_str());
  log << line << std::flush;
}

// The set as dealt: each puzzle's number, level and grade, and the level it was drawn for when
// the grades moved it; then the grades each level spans.
void TellSet(std::ostream& log, const std::vector<MadePuzzle>& set) {
  char line[160];
  for (size_t i = 0; i < set.size(); ++i) {
    const MadePuzzle& puzzle = set[i];
    std::snprintf(line, sizeof line, "%3zu  level %d  %3d stones  grade %2d  %8.1f  %s", i + 1,
                  puzzle.level, puzzle.board.Count(), puzzle.grade.grade, puzzle.grade.effort,
                  puzzle.origin.c_str());
    log << line;
    if (puzzle.drawnLevel != puzzle.level) log << " (drawn for level " << puzzle.drawnLevel << ")";
    log << "\n";
  }
  for (const LevelPlan& plan : kLevelPlans) {
    int lowest = 0, highest = 0;
    for (const MadePuzzle& puzzle : set) {
      if (puzzle.level != plan.level) continue;
      if (lowest == 0 || puzzle.grade.grade < lowest) lowest = puzzle.grade.grade;
      highest = std::max(highest, puzzle.grade.grade);
    }
    if (lowest > 0)
      log << "level " << plan.level << ": grades " << lowest << " to " << highest << "\n";
  }
  log << std::flush;
}

}  // namespace

solver::SolveOptions FullAnswerOptions() {
  solver::SolveOptions options;
  options.pathCap = 1000;
  options.findLongest = true;
  return options;
}

bool MakeGradedSet(int perLevel, const std::vector<Figure>& figures,
                   std::vector<MadePuzzle>& set, std::string& error, std::ostream& log) {
  solver::Solver solver;
  set.clear();
  // The stone counts first: they are seen at a glance, the paths take the solver.
  for (const Figure& figure : figures) {
    const int stones = figure.board.Count();
    if (!FitsGroup(GroupOf(figure.level), stones)) {
      error = "figure \"" + figure.name + "\" has " + std::to_string(stones) + " stones, " +
              GroupStones(GroupOf(figure.level));
      return false;
    }
  }
  std::vector<MadePuzzle> made;
  for (const Figure& figure : figures) {
    const LevelPlan& plan = kLevelPlans[figure.level - 1];
    solver::StoneBoard board = figure.board;
    const uint32_t paths = CountPaths(solver, board, kFigurePathLimit + 1);
    if (paths == 0) {
      error = "figure \"" + figure.name + "\" cannot be cleared";
      return false;
    }
    if (plan.maxPaths == 1 && paths > 1) {
      const auto variant = UniqueVariant(board, kFigureSearch, solver);
      if (!variant) {
        error = "figure \"" + figure.name + "\" keeps more than one clearing path";
        return false;
      }
      board = *variant;
      if (!FitsGroup(GroupOf(figure.level), board.Count())) {
        error = "figure \"" + figure.name + "\" has " + std::to_string(board.Count()) +
                " stones once it has a single path, " + GroupStones(GroupOf(figure.level));
        return false;
      }
    } else if (paths > plan.maxPaths) {
      error = "figure \"" + figure.name + "\" has more than " + std::to_string(plan.maxPaths) +
              " clearing paths";
      return false;
    }
    made.push_back(Graded(solver, plan.level, figure.name, board));
    Tell(log, made.back());
  }

  if (!DealToLevels(perLevel, made, set, error)) return false;
  TellSet(log, set);
  return true;
}

std::vector<MadePuzzle> MakeWalkSet(uint64_t seed, int stones, int count, std::ostream& log) {
  RandomSource random(seed);
  solver::Solver solver;
  std::vector<MadePuzzle> set;
  const WalkShape shape{stones, BoardSize, BoardSize, kLongWalkStep};
  for (int tries = 0; static_cast<int>(set.size()) < count && tries < 10 * count; ++tries) {
    const std::optional<Walk> walk = PatientWalk(random, shape, kPatience);
    if (!walk) continue;
    solver::SolveOptions options;
    options.pathCap = 1;
    options.findLongest = false;
    MadePuzzle puzzle{5, "walk", walk->board, solver.Solve(walk->board, options), {}};
    Tell(log, puzzle);
    set.push_back(std::move(puzzle));
  }
  return set;
}

std::string SetFileText(const std::vector<MadePuzzle>& set) {
  const auto data = std::make_unique<GameData>();
  data->PuzzleCount = static_cast<int>(set.size());
  for (int p = 1; p <= data->PuzzleCount; ++p) {
    const MadePuzzle& puzzle = set[p - 1];
    data->PuzzleLevel[p] = puzzle.level;
    data->StoneTotal[p] = puzzle.board.Count();
    data->PuzzleRows[p] = puzzle.board.ToRows();
  }
  return FormatPuzzleSet(*data);
}

}  // namespace pebron::tools
