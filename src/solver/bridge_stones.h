// Stones the path can pass only once between two parts of the board.
//
// Take the rows and the columns as the 32 points of a graph, in which every stone still on the
// board, and the stone taken last, joins its row to its column. Two stones one after the other
// on the path share a row or a column, so the path runs along this graph's links, using each
// stone once. A bridge of the graph is a stone S whose removal cuts the other stones into two
// groups with no row or column in common: the path can get from one group to the other only
// through S, so it crosses once, and by the time it crosses it has taken every stone of the
// group it started in. Hence, with the path starting at the stone taken last:
//   - that stone itself cannot be a bridge with stones on both sides: it could never come back;
//   - every other bridge with stones beyond it (seen from the start) has the path's end beyond
//     it, so those bridges all lie one behind the other on the way from the start to the end:
//     two of them side by side would need two ends;
//   - a stone that can only be the end of the path lies beyond all of them.
// The same walk over the graph finds whether all stones hang together at all.
#pragma once

#include "solver/position.h"

namespace pebron::solver {

enum class BridgeVerdict {
  NoObjection,
  CutOff,         // some stone hangs on no row or column linked to the current stone's
  CrossedTwice,   // the path would have to come back over a bridge
};

// What the bridges of p's graph say about a clearing path from its current stone. `endX`,
// `endY` is a stone that can only be the path's end, or −1, −1.
BridgeVerdict JudgeBridges(const Position& p, int endX, int endY);

}  // namespace pebron::solver
