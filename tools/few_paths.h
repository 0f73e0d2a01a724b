// Puzzles with a single clearing path, made from hand-drawn figures: a figure as drawn seldom
// has only one (a drawing that is the same mirrored has every path's mirror image too), so a
// few stones are added beside it, or a few of its own left out, until one path is left.
#pragma once

#include <cstdint>
#include <optional>

#include "solver/solver.h"

namespace pebron::tools {

// The clearing paths of the board, counted up to `cap`; `cap` also stands for "more" and for
// "the solver could not tell".
uint32_t CountPaths(solver::Solver& solver, const solver::StoneBoard& board, uint32_t cap);

// The figure changed in at most maxEdits points so that it has exactly one clearing path, or
// nothing. The changes stay within one point of the figure's outline box, and take away at most
// three stones of the drawing itself.
std::optional<solver::StoneBoard> UniqueVariant(const solver::StoneBoard& figure, int maxEdits,
                                                solver::Solver& solver);

}  // namespace pebron::tools
