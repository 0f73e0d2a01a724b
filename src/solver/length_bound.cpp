#include "solver/length_bound.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>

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
    if (n > 1) {
      const int below = points[n / 2] - points[n / 2 - 1];
      const int above = points[n / 2 + 1] - points[n / 2];
      facts.nearGap = std::min(below, above);
    }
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

// A line with an odd count, and the other line through its middle stone.
struct OddLine {
  int line;
  int cross;      // -1: the middle stone is the start, which keeps its place in the pairs here
  int crossLoss;  // what the cross line loses when the middle stone is left out of its pairs
  int nearGap;
};

// The least the paired spans lose to the stones that cannot turn (see length_bound.h). `facts`
// holds every line with the start counted on its one line, `startLine`.
int LossToStraightStones(const LineFacts (&facts)[kLines], int startLine, int startX, int startY) {
  OddLine oddLines[kLines];
  int odd = 0;
  int evenSharers[kLines] = {};  // odd lines whose middle stone lies on this even line
  int oddSharers[kLines] = {};   // odd lines whose middle stone lies off this odd line's middle
  for (int line = 0; line < kLines; ++line) {
    if (facts[line].count % 2 == 0) continue;
    const bool isRow = line < BoardSize;
    const int middleX = isRow ? facts[line].middle : line - BoardSize;
    const int middleY = isRow ? line : facts[line].middle;
    OddLine& o = oddLines[odd++];
    o = OddLine{line, -1, 0, facts[line].nearGap};
    if (line == startLine && middleX == startX && middleY == startY) continue;
    o.cross = isRow ? BoardSize + middleX : middleY;
    o.crossLoss = LossWithout(facts[o.cross], line % BoardSize);
    if (facts[o.cross].count % 2 == 0) {
      ++evenSharers[o.cross];
    } else if (o.crossLoss > 0) {
      ++oddSharers[o.cross];
    }
  }
  // Each odd line leaves a stone out of its pairs. Left out beside the middle, that costs the
  // line at least nearGap. Or the middle stone goes straight, which leaves it out of the pairs
  // of its cross line too. An even cross line then loses at least the most of what the stones it
  // leaves out would cost alone, never less than their average: the odd lines whose middles lie
  // on it share that. An odd cross line leaves a stone out anyway, and pays for that itself.
  int64_t charge[kLines] = {};
  for (int i = 0; i < odd; ++i) {
    const OddLine& o = oddLines[i];
    int64_t least = int64_t{o.nearGap} * kShareUnits;
    if (o.cross >= 0) {
      const bool crossIsEven = facts[o.cross].count % 2 == 0;
      least = crossIsEven ? std::min(least, o.crossLoss * kShareUnits / evenSharers[o.cross]) : 0;
    }
    charge[o.line] = least;
  }
  // But where the cross line is odd and the middle stone is not its middle too, leaving the
  // stone out costs the cross line crossLoss, more than the charge it pays for itself: the odd
  // lines whose middles lie there share the difference. A line shared so keeps its first charge,
  // since the shares leave it no more than that.
  int64_t total = 0;
  int64_t largest = 0;
  for (int i = 0; i < odd; ++i) {
    const OddLine& o = oddLines[i];
    int64_t least = charge[o.line];
    const bool sharesOddCross =
        o.cross >= 0 && facts[o.cross].count % 2 == 1 && o.crossLoss > 0 && oddSharers[o.line] == 0;
    if (sharesOddCross) {
      const int64_t rest = (o.crossLoss * kShareUnits - charge[o.cross]) / oddSharers[o.cross];
      least = std::min(int64_t{o.nearGap} * kShareUnits, rest);
    }
    total += least;
    // The path's end may be the middle stone of one odd line (not the start's), and it need not
    // turn: the largest charge is let off.
    if (o.cross >= 0) largest = std::max(largest, least);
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
