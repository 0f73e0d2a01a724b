#include "tools/set_maker.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "store/game_data.h"
#include "store/puzzle_set_file.h"
#include "tools/few_paths.h"

namespace pebron::tools {

const std::array<LevelPlan, 5> kLevelPlans = {{
    {1, 7, 10, 4, 6, 6, 3},
    {2, 11, 15, 3, 8, 8, 4},
    {3, 16, 22, 1, 10, 10, 5},
    {4, 23, 29, 1, 11, 11, 6},
    {5, 30, 35, 1, 12, 12, 7},
}};

namespace {

// Changed points a figure of level 3 or more may take to reach a single clearing path.
constexpr int kFigureEdits = 3;
// Changes a climb tries before it gives up.
constexpr int kWalkRounds = 600;
constexpr int kFigureRestarts = 200;
constexpr int kFigureRounds = 200;
constexpr int kWalkTries = 400;
// Stones a long walk may place, stepping back included, before it starts afresh.
constexpr int kPatience = 100'000;
// The longest move of a long walk: every move closes the points it passes over, so a hundred
// stones only fit on the board with short moves.
constexpr int kLongWalkStep = 2;

MadePuzzle Graded(solver::Solver& solver, int level, std::string origin,
                  const solver::StoneBoard& board) {
  MadePuzzle puzzle{level, std::move(origin), board, solver.Solve(board, FullAnswerOptions()), 0};
  puzzle.effort = static_cast<double>(puzzle.answer.nodes) /
                  static_cast<double>(std::max<uint64_t>(puzzle.answer.pathCount, 1));
  return puzzle;
}

void Tell(std::ostream& log, const MadePuzzle& puzzle) {
  char line[160];
  std::snprintf(
      line, sizeof line, "level %d  %3d stones  %4llu paths  longest %3d  %8llu positions  %s\n",
      puzzle.level, puzzle.board.Count(), static_cast<unsigned long long>(puzzle.answer.pathCount),
      puzzle.answer.longestLength, static_cast<unsigned long long>(puzzle.answer.nodes),
      puzzle.origin.c_str());
  log << line << std::flush;
}

bool AlreadyIn(const std::vector<MadePuzzle>& set, const solver::StoneBoard& board) {
  return std::any_of(set.begin(), set.end(), [&](const MadePuzzle& p) { return p.board == board; });
}

}  // namespace

solver::SolveOptions FullAnswerOptions() {
  solver::SolveOptions options;
  options.pathCap = 1000;
  options.findLongest = true;
  return options;
}

bool MakeGradedSet(uint64_t seed, int perLevel, const std::vector<Figure>& figures,
                   std::vector<MadePuzzle>& set, std::string& error, std::ostream& log) {
  RandomSource random(seed);
  solver::Solver solver;
  set.clear();
  for (const LevelPlan& plan : kLevelPlans) {
    std::vector<MadePuzzle> level;
    for (const Figure& figure : figures) {
      if (figure.level != plan.level) continue;
      if (static_cast<int>(level.size()) == perLevel) {
        error = "more figures of level " + std::to_string(plan.level) + " than places";
        return false;
      }
      solver::StoneBoard board = figure.board;
      const uint32_t paths = CountPaths(solver, board, kFigurePathLimit + 1);
      if (paths == 0) {
        error = "figure \"" + figure.name + "\" cannot be cleared";
        return false;
      }
      if (plan.maxPaths == 1 && paths > 1) {
        const auto variant =
            UniqueVariant(random, board, kFigureEdits, solver, kFigureRestarts, kFigureRounds);
        if (!variant) {
          error = "figure \"" + figure.name + "\" keeps more than one clearing path";
          return false;
        }
        board = *variant;
      } else if (paths > kFigurePathLimit) {
        error = "figure \"" + figure.name + "\" has more than " + std::to_string(kFigurePathLimit) +
                " clearing paths";
        return false;
      }
      level.push_back(Graded(solver, plan.level, figure.name, board));
      Tell(log, level.back());
    }

    int tries = 0;
    while (static_cast<int>(level.size()) < perLevel) {
      if (++tries > kWalkTries) {
        error = "no more walks for level " + std::to_string(plan.level);
        return false;
      }
      const WalkShape shape{random.Between(plan.fewestStones, plan.mostStones), plan.width,
                            plan.height, plan.longestStep};
      const std::optional<Walk> walk =
          FewPathWalk(random, shape, plan.maxPaths, solver, kWalkRounds);
      if (!walk || AlreadyIn(level, walk->board) || AlreadyIn(set, walk->board)) continue;
      level.push_back(Graded(solver, plan.level, "walk", walk->board));
      Tell(log, level.back());
    }

    std::stable_sort(level.begin(), level.end(),
                     [](const MadePuzzle& a, const MadePuzzle& b) { return a.effort < b.effort; });
    set.insert(set.end(), level.begin(), level.end());
  }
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
    MadePuzzle puzzle{5, "walk", walk->board, solver.Solve(walk->board, options), 0};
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
