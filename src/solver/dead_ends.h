// Quick proofs that a position cannot lead to a clear, so that the search can leave it at once.
//
// Every stone still on the board must be reached from a stone on its row or column (the stone
// before it in the path), and every stone except the last must be left again along its row or
// column, never back the way it came. From that:
//   - the stones left, with the stone taken last, must hang together along rows and columns:
//     a group that no row or column links to the rest can never be reached; and where they
//     hang on a single stone, the path can pass there only once (bridge_stones.h);
//   - a stone with no other stone on its lines can never be reached at all;
//   - a stone whose line partners all lie to one side of it (or, apart from the stone taken
//     last, none at all) can be entered but never left, so it can only be the last stone of the
//     path; two such stones mean no clear.
// Before the first stone is taken the same holds with one difference: a stone with partners on
// one side only may also be the first stone, so up to two such ends are allowed.
//
// These are necessary conditions only ("some stone lies that way" stands for "a move that way
// might become possible"), so they never cut off a position that could still be cleared.
#pragma once

#include "solver/position.h"

namespace pebron::solver {

// Why a position cannot lead to a clear, as far as these proofs see.
enum class DeadEnd {
  None,          // no proof: it may still lead to a clear
  Unreachable,   // a stone with no other stone on its row or column
  TwoEnds,       // two stones that can each only be the last
  CutOff,        // a group of stones that no row or column links to the rest
  CrossedTwice,  // a bridge stone the path would have to cross back over
};

// With the path under way from p's current stone.
DeadEnd WhyCannotBeCleared(const Position& p);
inline bool CannotBeCleared(const Position& p) { return WhyCannotBeCleared(p) != DeadEnd::None; }

// Before the first stone: the stones of p, none taken.
bool StonesCannotBeCleared(const Position& p);

}  // namespace pebron::solver
