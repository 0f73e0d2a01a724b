// Making a whole puzzle set: the bundled set of ten puzzles for each level 1 to 5, hand-drawn
// figures among random walks, every puzzle graded and checked by the solver; and sets of big
// random walks for putting the solver under load.
//
// A level is a band of stone counts and a limit on clearing paths: levels 1 and 2 allow a few
// paths (the records reward finding the longest), from level 3 on a puzzle has exactly one.
// Within a level the puzzles are numbered by measured effort: the positions the solver
// searches per clearing path, which grows with the stones, with the puzzle's dead ends and with
// how few paths there are to find.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "solver/solver.h"
#include "tools/figure_file.h"
#include "tools/random_walk.h"

namespace pebron::tools {

struct LevelPlan {
  int level;
  int fewestStones;  // stone counts of the random walks
  int mostStones;
  uint32_t maxPaths;  // clearing paths a random walk may keep
  int width;          // the area the walks stay in, and their longest move
  int height;
  int longestStep;
};
extern const std::array<LevelPlan, 5> kLevelPlans;

// Clearing paths a hand-drawn figure of level 1 or 2 may have: figures are easy, but a figure
// with thousands of paths would take the checker too long to count.
inline constexpr uint32_t kFigurePathLimit = 300;

struct MadePuzzle {
  int level = 1;
  std::string origin;  // the figure's name, or "walk"
  solver::StoneBoard board;
  solver::Solution answer;  // paths up to the cap, the longest length, positions searched
  double effort = 0;        // positions searched per clearing path
};

// The options of every full answer the makers give.
solver::SolveOptions FullAnswerOptions();

// The bundled set: the figures at their levels (a figure of level 3 or more that has other
// paths is changed in a few points until it has one), random walks for the other places, each
// level ordered by effort. Returns false with `error` when a figure does not fit its level.
// `log` hears of each puzzle as it is made.
bool MakeGradedSet(uint64_t seed, int perLevel, const std::vector<Figure>& figures,
                   std::vector<MadePuzzle>& set, std::string& error, std::ostream& log);

// `count` random walks of `stones` stones over the whole board, level 5, not filtered: loads
// for the solver rather than puzzles to play. Fewer when the walks keep running into corners.
std::vector<MadePuzzle> MakeWalkSet(uint64_t seed, int stones, int count, std::ostream& log);

// The set in the exact form of the puzzle set file.
std::string SetFileText(const std::vector<MadePuzzle>& set);

}  // namespace pebron::tools
