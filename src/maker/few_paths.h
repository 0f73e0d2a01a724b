// Puzzles with a single clearing path, made from hand-drawn figures: a figure as drawn seldom
// has only one (a drawing that is the same mirrored has every path's mirror image too), so a
// few stones are added beside it, or a few of its own left out, until one path is left.
#pragma once

#include <cstdint>
#include <optional>

#include "solver/solver.h"

namespace pebron::maker {

// Positions a count of clearing paths may search unless told otherwise.
inline constexpr uint64_t kCountPositions = 2'000'000;

// The clearing paths of the board, counted up to `cap`; `cap` also stands for "more" and for
// "the solver could not tell within `positions`".
uint32_t CountPaths(solver::Solver& solver, const solver::StoneBoard& board, uint32_t cap,
                    uint64_t positions = kCountPositions);

struct VariantSearch {
  // Points changed, at most.
  int maxEdits = 8;
  // Boards kept from one round of changes to the next.
  int width = 4;
};

// The figure changed in at most search.maxEdits points so that it has exactly one clearing
// path, or nothing. A change adds a stone on an empty point touching the drawing (at a side or
// a corner), or, when no such changes do, up to three points away from it; or it takes away a
// stone at the end of a line, so that no line is broken, at most three of the drawing's own.
std::optional<solver::StoneBoard> UniqueVariant(const solver::StoneBoard& figure,
                                                const VariantSearch& search,
                                                solver::Solver& solver);

}  // namespace pebron::maker
