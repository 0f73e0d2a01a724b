#include "solver/length_bound.h"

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
  for (int i = 0; i < BoardSize; ++i) {
    bound += PairedSpan(p.rows[i] | (i == p.y ? 1u << p.x : 0u));
    bound += PairedSpan(p.cols[i] | (i == p.x ? 1u << p.y : 0u));
  }
  return bound;
}

}  // namespace pebron::solver
