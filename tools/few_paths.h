// Puzzles with few clearing paths, made by climbing: a random change is kept when it does not
// give the puzzle more clearing paths, until it has as few as wanted.
//
// A fresh random walk is one clearing path of its stones but seldom the only one: a walk that
// never passes over a taken stone can be walked backwards, its last stones can often be taken
// in another order, and so on. Cutting off the end of the walk, or its beginning, and walking
// on from its end reshapes exactly those parts, and the stones always stay clearable, since
// they are still a walk. A hand-drawn figure gets a few stones added near it instead and keeps
// all of its own, so that the drawing stays whole.
#pragma once

#include <cstdint>
#include <optional>

#include "solver/solver.h"
#include "tools/random_source.h"
#include "tools/random_walk.h"

namespace pebron::tools {

// The clearing paths of the board, counted up to `cap`; `cap` also stands for "more" and for
// "the solver could not tell".
uint32_t CountPaths(solver::Solver& solver, const solver::StoneBoard& board, uint32_t cap);

// A walk of shape.stones stones with at most maxPaths clearing paths, centred on the board, or
// nothing after `rounds` changes in vain.
std::optional<Walk> FewPathWalk(RandomSource& random, const WalkShape& shape, uint32_t maxPaths,
                                solver::Solver& solver, int rounds);

// The figure with at most maxEdits stones added so that it has exactly one clearing path, or
// nothing when `restarts` climbs of `rounds` changes each all fail. The added stones stay
// within one point of the figure's outline box.
std::optional<solver::StoneBoard> UniqueVariant(RandomSource& random,
                                                const solver::StoneBoard& figure, int maxEdits,
                                                solver::Solver& solver, int restarts, int rounds);

}  // namespace pebron::tools
