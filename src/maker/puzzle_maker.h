// A new puzzle of a level, made as the bundled set's levels are made: it can be cleared, it has
// exactly one clearing path from level 3 on (levels 1 and 2 no more paths than their plan
// allows), and its stones and its grade for a player lie within the span of its level in the
// bundled set (set_levels.h). The game makes one whenever the player asks for a new puzzle, and
// pebron-generate --level makes sets of them: one maker for both.
//
// How it is made:
//   - A walk (random_walk.h) of a stone count drawn from the level's span: a walk can always be
//     cleared in the order its stones were placed. For the levels of one path the walk is grown
//     a stone at a time, each the one of a few random ways on that leaves the fewest clearing
//     paths: a walk left to chance has hundreds of paths, most walks grown so a few.
//   - Then random changes, each a stone added near the others or one taken away, the stone
//     count kept within the span: a change is kept when the board still clears and has no more
//     paths than before. Keeping the changes that leave as many lets the board wander over the
//     plateaus where no single change takes a path away, until a change does. A board that has
//     not come down to its level's paths within a few hundred changes is left for a new walk.
//   - Last the grade: a board whose grade falls outside its level's span is left too.
// Every count of paths is bounded by a small budget of positions, and the grading by its own, so
// that the making goes in steps of a few milliseconds, between which it looks for a stop.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>

#include "maker/player_grade.h"
#include "solver/stone_board.h"

namespace pebron::maker {

struct NewPuzzle {
  int level = 1;
  solver::StoneBoard board;  // in the middle of the board
  uint32_t paths = 0;        // its clearing paths, exactly
  PlayerGrade grade;
};

// How far a making has come, for a progress box: boards whose clearing paths it has counted.
struct MakingProgress {
  int boardsCounted = 0;
};

// The highest level a puzzle can be made for (level 6 only ever comes from a set file).
inline constexpr int kHighestMadeLevel = 5;

// A new puzzle of `level` (1 to kHighestMadeLevel). The same seed makes the same puzzle, on any
// machine. Nothing when `stop` is asked before the puzzle is made: the making looks for it every
// few milliseconds. `progress`, when given, hears of every board counted, on the making's thread.
std::optional<NewPuzzle> MakePuzzle(
    int level, uint64_t seed, std::stop_token stop = {},
    const std::function<void(const MakingProgress&)>& progress = {});

}  // namespace pebron::maker
