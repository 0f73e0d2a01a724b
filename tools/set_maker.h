// Making a whole puzzle set: the bundled set of ten puzzles for each level 1 to 5, every one a
// hand-drawn figure, checked by the solver and graded for a player; and sets of big random walks
// for putting the solver under load.
//
// A level is a band of stone counts and a limit on clearing paths: levels 1 and 2 allow a few
// hundred paths (the records reward finding the longest), from level 3 on a puzzle has exactly
// one, which the generator reaches by adding a few stones beside the drawing (few_paths.h).
// Within a level the puzzles are numbered by their grade for a player (player_grade.h).
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "solver/solver.h"
#include "tools/figure_file.h"
#include "tools/player_grade.h"
#include "tools/random_walk.h"

namespace pebron::tools {

struct LevelPlan {
  int level;
  int fewestStones;  // stone counts of its figures
  int mostStones;
  uint32_t maxPaths;  // clearing paths a puzzle of the level may have
};
extern const std::array<LevelPlan, 5> kLevelPlans;

// Clearing paths counted before a figure is judged: a figure with thousands of paths would take
// the checker too long to count.
inline constexpr uint32_t kFigurePathLimit = 300;

struct MadePuzzle {
  int level = 1;
  std::string origin;  // the figure's name, or "walk"
  solver::StoneBoard board;
  solver::Solution answer;  // paths up to the cap, the longest length, positions searched
  PlayerGrade grade;
};

// The options of every full answer the makers give.
solver::SolveOptions FullAnswerOptions();

// The bundled set: the figures at their levels, `perLevel` of each (a figure of level 3 or more
// that has other paths is changed in a few points until it has one), each level ordered by
// grade. Nothing is left to chance: the same figures make the same set. Returns false with `error` when a figure does not fit its level or a level has too few.
// `log` hears of each puzzle as it is made.
bool MakeGradedSet(int perLevel, const std::vector<Figure>& figures,
                   std::vector<MadePuzzle>& set, std::string& error, std::ostream& log);

// `count` random walks of `stones` stones over the whole board, level 5, not filtered: loads
// for the solver rather than puzzles to play. Fewer when the walks keep running into corners.
std::vector<MadePuzzle> MakeWalkSet(uint64_t seed, int stones, int count, std::ostream& log);

// The set in the exact form of the puzzle set file.
std::string SetFileText(const std::vector<MadePuzzle>& set);

}  // namespace pebron::tools
