// Making a whole puzzle set: the bundled set of ten puzzles for each level 1 to 5, every one a
// hand-drawn figure, checked by the solver and graded for a player; and sets of big random walks
// for putting the solver under load.
//
// The levels, and how puzzles are dealt to them, are in maker/set_levels.h; a figure of level 3 or more
// is brought to a single clearing path by a few changes (maker/few_paths.h).
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "maker/player_grade.h"
#include "maker/random_walk.h"
#include "maker/set_levels.h"
#include "solver/solver.h"
#include "tools/figure_file.h"

namespace pebron::tools {

// Clearing paths counted before a figure is judged: a figure with thousands of paths would take
// the checker too long to count.
inline constexpr uint32_t kFigurePathLimit = 300;

// A figure that made no puzzle, and why: "cannot be cleared".
struct SkippedFigure {
  std::string name;
  int level = 1;
  std::string why;
};

// The bundled set: `perLevel` puzzles of each level, made from the figures (a figure of level 3
// or more that has other paths is changed in a few points until it has one), dealt to the
// levels and ordered within each by grade. Nothing is left to chance: the same figures make the
// same set. A figure that does not fit the levels it is drawn for, cannot be cleared, or keeps
// other paths is skipped and added to `skipped`; the others go on. Returns false with `error`
// when the levels cannot all be filled. `log` hears of each figure as it is made or skipped.
bool MakeGradedSet(int perLevel, const std::vector<Figure>& figures, std::vector<maker::MadePuzzle>& set,
                   std::vector<SkippedFigure>& skipped, std::string& error, std::ostream& log);

// `count` random walks of `stones` stones over the whole board, level 5, not filtered: loads
// for the solver rather than puzzles to play. Fewer when the walks keep running into corners.
std::vector<maker::MadePuzzle> MakeWalkSet(uint64_t seed, int stones, int count);

// The set in the exact form of the puzzle set file.
std::string SetFileText(const std::vector<maker::MadePuzzle>& set);

}  // namespace pebron::tools
