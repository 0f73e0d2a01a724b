#include "tools/set_maker.h"

#include <bit>
#include <memory>

#include "maker/few_paths.h"
#include "store/game_data.h"
#include "store/puzzle_set_file.h"
#include "tools/printable_text.h"

namespace pebron::tools {

using maker::LevelGroup;
using maker::LevelPlan;
using maker::MadePuzzle;

namespace {

// How far a figure of level 3 or more may be changed to reach a single clearing path.
constexpr maker::VariantSearch kFigureSearch{8, 4};
// Stones a long walk may place, stepping back included, before it starts afresh.
constexpr int kPatience = 100'000;
// The longest move of a long walk: every move closes the points it passes over, so a hundred
// stones only fit on the board with short moves.
constexpr int kLongWalkStep = 2;

// "68 clearing paths", "more than 300 clearing paths"
std::string PathsInWords(uint32_t paths) {
  if (paths > kFigurePathLimit)
    return "more than " + std::to_string(kFigurePathLimit) + " clearing paths";
  return std::to_string(paths) + (paths == 1 ? " clearing path" : " clearing paths");
}

int PointsChanged(const solver::StoneBoard& a, const solver::StoneBoard& b) {
  int changed = 0;
  for (int y = 1; y <= BoardSize; ++y)
    changed += std::popcount(static_cast<unsigned>(a.Row(y) ^ b.Row(y)));
  return changed;
}

// The figure as a puzzle of its levels, or nothing with `why`; `told` says what was done.
std::optional<solver::StoneBoard> FigurePuzzle(const Figure& figure, solver::Solver& solver,
                                               std::string& told, std::string& why) {
  const LevelPlan& plan = maker::kLevelPlans[figure.level - 1];
  const LevelGroup& group = maker::GroupOf(figure.level);
  const int stones = figure.board.Count();
  // The stone count first: it is seen at a glance, the paths take the solver.
  if (!maker::FitsGroup(group, stones)) {
    why = "has " + std::to_string(stones) + " stones, " + maker::GroupStones(group);
    return std::nullopt;
  }
  const uint32_t paths = maker::CountPaths(solver, figure.board, kFigurePathLimit + 1);
  if (paths == 0) {
    why = "cannot be cleared";
    return std::nullopt;
  }
  if (plan.maxPaths > 1 || paths == 1) {
    if (paths > plan.maxPaths) {
      why = "has " + PathsInWords(paths) + ", where level " + std::to_string(plan.level) +
            " allows " + std::to_string(plan.maxPaths);
      return std::nullopt;
    }
    told = std::to_string(stones) + " stones, " + PathsInWords(paths);
    return figure.board;
  }
  const std::optional<solver::StoneBoard> variant =
      maker::UniqueVariant(figure.board, kFigureSearch, solver);
  if (!variant) {
    why = "has " + PathsInWords(paths) + ", and no change of up to " +
          std::to_string(kFigureSearch.maxEdits) + " points leaves one";
    return std::nullopt;
  }
  if (!maker::FitsGroup(group, variant->Count())) {
    why = "has " + std::to_string(variant->Count()) + " stones once it has a single path, " +
          maker::GroupStones(group);
    return std::nullopt;
  }
  const int changed = PointsChanged(figure.board, *variant);
  told = std::to_string(stones) + " stones with " + PathsInWords(paths) + " as drawn; " +
         std::to_string(variant->Count()) + " stones with one after " + std::to_string(changed) +
         (changed == 1 ? " change" : " changes");
  return variant;
}

}  // namespace

bool MakeGradedSet(int perLevel, const std::vector<Figure>& figures, std::vector<MadePuzzle>& set,
                   std::vector<SkippedFigure>& skipped, std::string& error, std::ostream& log) {
  solver::Solver solver;
  set.clear();
  skipped.clear();
  std::vector<MadePuzzle> made;
  for (const Figure& figure : figures) {
    const std::string named = Quoted(figure.name) + " (level " + std::to_string(figure.level) + ")";
    std::string told;
    std::string why;
    const std::optional<solver::StoneBoard> board = FigurePuzzle(figure, solver, told, why);
    if (!board) {
      log << named << " skipped: " << why << "\n" << std::flush;
      skipped.push_back({figure.name, figure.level, why});
      continue;
    }
    log << named << ": " << told << "\n" << std::flush;
    MadePuzzle puzzle{figure.level, figure.name, *board, maker::GradeForPlayer(*board), figure.level};
    made.push_back(std::move(puzzle));
  }
  return maker::DealToLevels(perLevel, made, set, error);
}

std::vector<MadePuzzle> MakeWalkSet(uint64_t seed, int stones, int count) {
  maker::RandomSource random(seed);
  std::vector<MadePuzzle> set;
  const maker::WalkShape shape{stones, BoardSize, BoardSize, kLongWalkStep};
  for (int tries = 0; static_cast<int>(set.size()) < count && tries < 10 * count; ++tries) {
    if (const std::optional<maker::Walk> walk = maker::PatientWalk(random, shape, kPatience))
      set.push_back({5, "walk", walk->board, {}, 5});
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
