// A ceiling on how long the rest of a path can be, so that the search for the longest clearing
// path can leave a position that cannot beat the longest already found.
//
// Look at the moves of the rest of the path that run along one row. Two such moves in a row
// of the path go the same way (the path never goes back), so the moves along the row fall into
// runs, each a straight stretch from its first stone to its last, whatever it passes over; and
// no stone belongs to two runs of the row, since two runs that met at a stone would be one. So
// the row adds at most what pairs of its stones, each stone in one pair at most, can span: the
// farthest stone paired with the nearest, the next farthest with the next nearest, and so on.
// The same holds for every row and column; the stones are those still on the board and the
// stone taken last, where the rest of the path starts.
#pragma once

#include "solver/position.h"

namespace pebron::solver {

int LengthBound(const Position& p);

}  // namespace pebron::solver
