// A ceiling on how long the rest of a path can be, so that the search for the longest clearing
// path can leave a position that cannot beat the longest already found.
//
// Look at the moves of the rest of the path that run along one row. Two such moves in a row
// of the path go the same way (the path never goes back), so the moves along the row fall into
// runs, each a straight stretch from its first stone to its last, whatever it passes over; and
// no stone belongs to two runs of the row, since two runs that met at a stone would be one. So
// the row adds at most what pairs of its stones, each stone in one pair at most, can span: the
// farthest stone paired with the nearest, the next farthest with the next nearest, and so on.
// The same holds for every row and column, for the stones still on the board. The stone taken
// last, where the rest of the path starts, is left once and entered never again, so it belongs to
// one run only: it is paired on its row or on its column, whichever adds more.
//
// The pairs of a row and of a column are not free of each other. A stone the path passes
// straight over ends no run, on either of its lines; one where it turns ends a run on both; only
// the two ends of the path end a run on one line alone. So a line holding an odd number of
// stones, where one of them is left out of the pairs, costs something: either another stone
// than the middle one is left out, and the span shrinks by its distance to the middle; or the
// middle stone goes straight, and leaves the pairs of its other line too, unless it is the
// path's end. The ceiling takes off the least these can cost together.
#pragma once

#include "solver/position.h"

namespace pebron::solver {

int LengthBound(const Position& p);

}  // namespace pebron::solver
