#include "solver/length_bound.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace pebron::solver {
namespace {

constexpr int kLines = 2 * BoardSize;  // rows 0..15 by y, then columns 16..31 by x
constexpr int kAlone = 1 << 10;        // a loss no line can reach: the point has no neighbour

// What the ceiling needs to know of the points on one line (bit i: point i).
struct LineFacts {
  int count = 0;
  int span = 0;  // the most that pairs of the points span, each point in one pair at most
  // An odd count: the middle point, left out of the pairs, and the least the span loses when
  // another point is left out instead (kAlone for a single point).
  int middle = -1;
  int nearGap = kAlone;
  // An even count: the two middle points.
  int low = -1;
  int high = -1;
};

LineFacts FactsOf(unsigned line) {
  int points[BoardSize];
  int n = 0;
  for (; line != 0; line &= line - 1) points[n++] = std::countr_zero(line);
  LineFacts facts;
  facts.count = n;
  // The outermost two pair up, then the next two inwards, and so on.
  for (int i = 0; i < n / 2; ++i) facts.span += points[n - 1 - i] - points[i];
  if (n % 2 == 1) {
    facts.middle = points[n / 2];
    if (n > 1)
      facts.nearGap = std::min(points[n / 2] - points[n / 2 - 1], points[n / 2 + 1] - points[n / 2]);
  } else if (n > 0) {
    facts.low = points[n / 2 - 1];
    facts.high = points[n / 2];
  }
  return facts;
}

// How much less the line's points span when the one at `point` is left out of the pairs.
int LossWithout(const LineFacts& facts, int point) {
  if (facts.count % 2 == 1) return std::abs(point - facts.middle);
  return point <= facts.low ? facts.high - point : point - facts.low;
}

// Shares of a loss are counted in these units, so that every share 1/k (k <= 16) is whole.
constexpr int64_t kShareUnits = 720720;

// The least the paired spans lose to the stones that cannot turn: see length_bound.h. `facts`
// holds every line with the start counted on its one line, `startLine`.
int LossToStraightStones(const LineFacts (&facts)[kLines], int startLine, int startX, int startY) {
  // Each line with an odd count, and the other line through its middle stone (-1: the middle
  // stone is the start, which keeps its place in the pairs here).
  int oddLines[kLines];
  int crossLine[kLines];
  int odd = 0;
  int sharers[kLines] = {};
  for (int line = 0; line < kLines; ++line) {
    if (facts[line].count % 2 == 0) continue;
    const bool isRow = line < BoardSize;
    const int middleX = isRow ? facts[line].middle : line - BoardSize;
    const int middleY = isRow ? line : facts[line].middle;
    int cross = -1;
    if (line != startLine || middleX != startX || middleY != startY) {
      cross = isRow ? BoardSize + middleX : middleY;
      if (facts[cross].count % 2 == 0) ++sharers[cross];
    }
    oddLines[odd] = line;
    crossLine[odd++] = cross;
  }
  // Each odd line loses at least the least of: leaving out a point beside its middle, so that
  // the middle stone turns; or the middle stone going straight, which takes it out of the
  // pairs of its cross line too. An odd cross line pays for that itself (it leaves out a point
  // anyway); an even one loses at least the most of what the stones it leaves out would cost
  // alone, which is never less than their average, so the odd lines whose middles lie on it
  // share that. The path's end may be the middle stone of one odd line and need not turn: the
  // largest share is let off.
  int64_t total = 0;
  int64_t largest = 0;
  for (int i = 0; i < odd; ++i) {
    const LineFacts& own = facts[oddLines[i]];
    int64_t loss = int64_t{own.nearGap} * kShareUnits;
    const int cross = crossLine[i];
    if (cross >= 0) {
      const LineFacts& across = facts[cross];
      const int64_t straight =
          across.count % 2 == 1
              ? 0
              : LossWithout(across, oddLines[i] % BoardSize) * kShareUnits / sharers[cross];
      loss = std::min(loss, straight);
      largest = std::max(largest, loss);
    }
    total += loss;
  }
  return static_cast<int>((total - largest + kShareUnits - 1) / kShareUnits);
}

}  // namespace

int LengthBound(const Position& p) {
  LineFacts facts[kLines];
  int span = 0;
  for (int i = 0; i < BoardSize; ++i) {
    if (p.rows[i] != 0) facts[i] = FactsOf(p.rows[i]);
    if (p.cols[i] != 0) facts[BoardSize + i] = FactsOf(p.cols[i]);
    span += facts[i].span + facts[BoardSize + i].span;
  }
  // The start is left once, along its row or its column: each is tried. Alone on that line it
  // could not leave along it.
  int bound = 0;
  const int startLines[2] = {p.y, BoardSize + p.x};
  const unsigned withStart[2] = {p.rows[p.y] | 1u << p.x, p.cols[p.x] | 1u << p.y};
  for (int k = 0; k < 2; ++k) {
    const int line = startLines[k];
    const LineFacts without = facts[line];
    facts[line] = FactsOf(withStart[k]);
    if (facts[line].count > 1) {
      const int spanWithStart = span - without.span + facts[line].span;
      bound = std::max(bound, spanWithStart - LossToStraightStones(facts, line, p.x, p.y));
    }
    facts[line] = without;
  }
  return bound;
}

}  // namespace pebron::solver
