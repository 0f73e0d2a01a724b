#include "solver/length_bound.h"

#include <algorithm>
#include <bit>

namespace pebron::solver {
namespace {

// The most that pairs of the line's points (bit i: point i), each point in one pair at most,
// span together: the outermost two, then the next two inwards, and so on.
int PairedSpan(unsigned line) {
  int span = 0;
  while ((line & (line - 1)) != 0) {  // two points or more
    const int first = std::countr_zero(line);
    const int last = std::bit_width(line) - 1;
    span += last - first;
    line &= ~((1u << first) | (1u << last));
  }
  return span;
}

}  // namespace

int LengthBound(const Position& p) {
  int bound = 0;
  for (int i = 0; i < BoardSize; ++i) bound += PairedSpan(p.rows[i]) + PairedSpan(p.cols[i]);
  // The stone taken last is left once, so it starts one run, along its row or its column.
  const unsigned row = p.rows[p.y];
  const unsigned col = p.cols[p.x];
  return bound + std::max(PairedSpan(row | 1u << p.x) - PairedSpan(row),
                          PairedSpan(col | 1u << p.y) - PairedSpan(col));
}

}  // namespace pebron::solver
