#include "solver/solver.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>

#include "play/move_rules.h"
#include "solver/dead_ends.h"
#include "solver/length_bound.h"
#include "solver/position.h"
#include "solver/transposition_table.h"

namespace pebron::solver {
namespace {

// With fewer stones left a position is cheaper to search again than to look up and remember.
constexpr int kRememberFrom = 4;
// With fewer stones left the dead-end proofs cost more than the few moves they would save.
constexpr int kProveFrom = 3;
constexpr uint64_t kProgressEvery = uint64_t{1} << 20;
// The positions of the first round of a search for one path.
constexpr uint64_t kFirstRound = 4096;

// The number of sides in a set of them, looked up: four bits, and no popcount instruction to
// count on.
int SideCount(unsigned sides) { return (0x4332322132212110ULL >> (4 * sides)) & 0xF; }

// How many ways on the stone a move reaches leaves open: the sides of it where stones lie, but
// the one it came from.
int WaysOn(const Position& p, const Move& move) {
  const unsigned row = p.rows[move.y] & ~(1u << move.x);
  const unsigned col = p.cols[move.x] & ~(1u << move.y);
  return SideCount(SidesWithStones(row, col, move.x, move.y) & ~(1u << Opposite[move.direction]));
}

// How many sides of the stone at `stone` other stones lie on.
int WaysFrom(const Position& p, Point stone) {
  const int x = stone.x - 1;
  const int y = stone.y - 1;
  const unsigned sides = SidesWithStones(p.rows[y] & ~(1u << x), p.cols[x] & ~(1u << y), x, y);
  return SideCount(sides);
}

// The direction of a move along a row or column; NoDirection for none.
uint8_t DirectionOf(const std::optional<rules::Step>& step) {
  if (!step) return NoDirection;
  if (step->dx != 0) return step->dx > 0 ? Right : Left;
  return step->dy > 0 ? Down : Up;
}

// Puts the moves in the order to try them, best first, by a key where smaller is better.
template <class Key>
void OrderMoves(Move (&moves)[4], int count, Key key) {
  int keys[4];
  for (int i = 0; i < count; ++i) keys[i] = key(moves[i]);
  for (int i = 1; i < count; ++i)
    for (int j = i; j > 0 && keys[j] < keys[j - 1]; --j) {
      std::swap(keys[j], keys[j - 1]);
      std::swap(moves[j], moves[j - 1]);
    }
}

}  // namespace

class Solver::Search {
 public:
  // `from`: the position in play to search from; none to search from every first stone of
  // `board`. Either way `board` holds the stones still on the board.
  Search(const StoneBoard& board, const std::optional<Position>& from, const SolveOptions& options,
         TranspositionTable& table)
      : options_(options),
        table_(table),
        board_(board),
        allStones_(board),
        from_(from),
        position_(board),
        cap_(std::max<uint32_t>(options.pathCap, 1)),
        budget_(options.nodeBudget) {}

  Solution Run();

 private:
  // Counts the clearing continuations of the position, up to the cap.
  Outcome Count();
  // The longest continuation of the position when it is longer than `enough`; otherwise a length
  // no continuation exceeds, at most `enough`. -1: no continuation at all.
  int Longest(int enough);
  // Whether the budget lets the search visit one more position; counts it.
  bool Enter();
  // The rest of a longest path from the current position, `length` long, stone by stone.
  void FollowLongest(int length, std::vector<Point>& path);
  // Orders equally good moves: as they come in the first round, shuffled in each later one.
  int TieBreak(int x, int y, uint8_t direction) const {
    if (round_ == 0) return direction;
    const uint32_t mixed = (round_ * 0x9E3779B9u) ^ (static_cast<uint32_t>(y * BoardSize + x) * 0x85EBCA6Bu) ^
                           (direction * 0xC2B2AE35u);
    return static_cast<int>((mixed * 0x27D4EB2Fu) >> 29);
  }
  // Makes the position after the path's first stone the current one: `start` taken first from
  // the full board, or the position in play the search starts from.
  void StartAt(const Point& start) {
    if (from_) {
      position_ = *from_;
      return;
    }
    position_ = allStones_;
    position_.Take(start.x - 1, start.y - 1, NoDirection);
  }
  uint32_t Add(uint32_t a, uint32_t b) const {
    return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{a} + b, cap_));
  }

  const SolveOptions& options_;
  TranspositionTable& table_;
  const StoneBoard& board_;
  const Position allStones_;
  const std::optional<Position> from_;
  Position position_;
  const uint32_t cap_;
  uint64_t budget_;
  uint64_t nodes_ = 0;
  uint64_t nextProgress_ = kProgressEvery;
  bool stopped_ = false;          // the budget, or the round's share of it, ran out
  uint64_t roundEnd_ = std::numeric_limits<uint64_t>::max();
  uint32_t round_ = 0;            // the rounds of a search for one path, counted from 0
  std::vector<Point> path_;       // the stones taken on the way to the current position
  std::vector<Point> firstPath_;  // the first clearing path met
};

bool Solver::Search::Enter() {
  if (nodes_ >= budget_ || nodes_ >= roundEnd_) {
    stopped_ = true;
    return false;
  }
  if (++nodes_ >= nextProgress_) {
    nextProgress_ += kProgressEvery;
    if (options_.progress) options_.progress(nodes_);
  }
  return true;
}

Outcome Solver::Search::Count() {
  if (position_.remaining == 0) {
    if (firstPath_.empty()) firstPath_ = path_;
    return Outcome{1, 0, NoDirection, Searched::Everything};
  }
  if (!Enter()) return Outcome{};

  const bool remember = position_.remaining >= kRememberFrom;
  uint8_t incoming = NoDirection;
  uint64_t hash = 0;
  if (remember) {
    incoming = position_.IncomingThatMatters();
    hash = position_.Hash(incoming);
    // The look-up mostly waits for memory: ask for it now and prove dead ends meanwhile.
    table_.Prefetch(hash);
  }
  // A dead end is proved again more cheaply than it is remembered.
  Outcome outcome;
  if (position_.remaining >= kProveFrom && CannotBeCleared(position_)) return outcome;
  if (remember) {
    if (const Outcome* known = table_.Find(position_, incoming, hash)) return *known;
  }

  Move moves[4];
  const int moveCount = LegalMoves(position_, moves);
  // The stone with the fewest ways on first: left for later it is the likeliest to be cut off,
  // so a clearing path, when there is one, tends to come early.
  OrderMoves(moves, moveCount, [this](const Move& m) {
    return WaysOn(position_, m) * 8 + TieBreak(m.x, m.y, m.direction);
  });
  const int fromX = position_.x;
  const int fromY = position_.y;
  const uint8_t fromIncoming = position_.incoming;
  for (int i = 0; i < moveCount; ++i) {
    const Move& move = moves[i];
    position_.Take(move.x, move.y, move.direction);
    path_.push_back({move.x + 1, move.y + 1});
    const Outcome below = Count();
    path_.pop_back();
    position_.Untake(fromX, fromY, fromIncoming);

    if (below.count > 0) {
      outcome.count = Add(outcome.count, below.count);
      if (below.longest + move.length > outcome.longest) {
        outcome.longest = static_cast<int16_t>(below.longest + move.length);
        outcome.move = move.direction;
      }
    }
    // A search cut short leaves a partial answer, which must not be remembered as the truth.
    if (stopped_) return outcome;
    if (below.searched == Searched::UpToTheCap || (outcome.count >= cap_ && i + 1 < moveCount)) {
      outcome.searched = Searched::UpToTheCap;
      break;
    }
  }
  if (remember) table_.Store(position_, incoming, hash, outcome);
  return outcome;
}

int Solver::Search::Longest(int enough) {
  if (position_.remaining == 0) return 0;
  if (!Enter()) return -1;

  const bool remember = position_.remaining >= kRememberFrom;
  uint8_t incoming = NoDirection;
  uint64_t hash = 0;
  if (remember) {
    incoming = position_.IncomingThatMatters();
    hash = position_.Hash(incoming);
    table_.Prefetch(hash);
  }
  if (position_.remaining >= kProveFrom && CannotBeCleared(position_)) return -1;
  const int bound = LengthBound(position_);
  if (bound <= enough) return bound;
  if (remember) {
    if (const Outcome* known = table_.Find(position_, incoming, hash)) {
      switch (known->searched) {
        case Searched::Everything:
        case Searched::LongestExactly:
          return known->longest;
        case Searched::LongestAtMost:
          if (known->longest <= enough) return known->longest;
          break;
        case Searched::UpToTheCap:
          break;
      }
    }
  }

  Move moves[4];
  const int moveCount = LegalMoves(position_, moves);
  // The longest move first: a long path found early lets the bound cut more.
  OrderMoves(moves, moveCount, [](const Move& m) { return -m.length; });
  const int fromX = position_.x;
  const int fromY = position_.y;
  const uint8_t fromIncoming = position_.incoming;
  int best = -1;  // the longest continuation known exactly
  uint8_t bestMove = NoDirection;
  int ceiling = -1;  // no continuation not known exactly is longer
  for (int i = 0; i < moveCount; ++i) {
    const Move& move = moves[i];
    const int enoughBelow = std::max(enough, best) - move.length;
    position_.Take(move.x, move.y, move.direction);
    const int below = Longest(enoughBelow);
    position_.Untake(fromX, fromY, fromIncoming);
    if (stopped_) return -1;
    if (below < 0) continue;
    if (below > enoughBelow) {
      if (below + move.length > best) {
        best = below + move.length;
        bestMove = move.direction;
      }
    } else {
      ceiling = std::max(ceiling, below + move.length);
    }
  }
  // Every move not known exactly was cut at a length the best so far reaches, so above `enough`
  // the best is exact; otherwise only a ceiling is known.
  Outcome outcome;
  if (best > enough) {
    outcome = Outcome{0, static_cast<int16_t>(best), bestMove, Searched::LongestExactly};
  } else {
    best = std::max(best, ceiling);
    outcome = Outcome{0, static_cast<int16_t>(best), NoDirection, Searched::LongestAtMost};
  }
  if (remember) table_.Store(position_, incoming, hash, outcome);
  return best;
}

void Solver::Search::FollowLongest(int length, std::vector<Point>& path) {
  // Each step takes a move whose continuation reaches exactly what is left to go: asked whether
  // it is longer than one step short of that, the search answers with the exact length.
  while (position_.remaining > 0) {
    Move moves[4];
    const int moveCount = LegalMoves(position_, moves);
    const int fromX = position_.x;
    const int fromY = position_.y;
    const uint8_t fromIncoming = position_.incoming;
    bool found = false;
    for (int i = 0; i < moveCount && !found; ++i) {
      const Move& move = moves[i];
      position_.Take(move.x, move.y, move.direction);
      if (Longest(length - move.length - 1) == length - move.length) {
        path.push_back({move.x + 1, move.y + 1});
        length -= move.length;
        found = true;
      } else {
        position_.Untake(fromX, fromY, fromIncoming);
      }
    }
    if (!found) return;  // cannot happen after a search that found the length
  }
}

Solution Solver::Search::Run() {
  Solution solution;
  if (!from_) {
    nodes_ = 1;  // the start, where every stone may be taken first
    if (position_.remaining == 0 || StonesCannotBeCleared(position_)) {
      solution.clearable = Clearable::No;
      solution.complete = true;
      solution.nodes = nodes_;
      return solution;
    }
  }

  // First the paths are counted, up to the cap. The stones with the fewest ways are tried
  // first: a stone that can only be an end is the likeliest start, and a path, when there is
  // one, tends to come early. From a position in play the path's first stone is taken already.
  std::vector<Point> starts =
      from_ ? std::vector<Point>{{from_->x + 1, from_->y + 1}} : board_.Stones();
  const auto orderStarts = [&] {
    std::sort(starts.begin(), starts.end(), [this](const Point& a, const Point& b) {
      const int waysA = WaysFrom(allStones_, a);
      const int waysB = WaysFrom(allStones_, b);
      if (waysA != waysB) return waysA < waysB;
      return TieBreak(a.x, a.y, 0) < TieBreak(b.x, b.y, 0);
    });
  };
  uint32_t total = 0;
  int longest = -1;
  Point longestStart;
  const auto countFromEveryStart = [&] {
    for (const Point& start : starts) {
      if (stopped_ || total >= cap_) break;
      StartAt(start);
      path_.assign(1, start);
      const Outcome below = Count();
      if (below.count > 0) {
        total = Add(total, below.count);
        if (below.longest > longest) {
          longest = below.longest;
          longestStart = start;
        }
      }
    }
  };
  if (cap_ > 1) {
    orderStarts();
    countFromEveryStart();
  } else {
    // Whether there is a path at all: a search that runs into a vast dead end mostly does so
    // by bad luck in its order, so it starts again, with twice the positions each time, in
    // another order among equally good moves. What it proved dead stays remembered.
    for (uint64_t roundPositions = kFirstRound;; roundPositions *= 2, ++round_) {
      roundEnd_ = nodes_ + roundPositions;
      orderStarts();
      countFromEveryStart();
      if (!stopped_ || nodes_ >= budget_) break;
      stopped_ = false;
    }
    roundEnd_ = std::numeric_limits<uint64_t>::max();
  }

  // When the count stopped at the cap, the longest length is searched for on its own, bounded
  // from below by the longest path counted. The starts with the highest ceiling go first: the
  // longest path is likeliest to start there, and the sooner it is found, the more the ceiling
  // cuts from the other starts.
  if (options_.findLongest && total >= cap_ && !stopped_) {
    std::vector<std::pair<int, Point>> startsByCeiling;
    for (const Point& start : starts) {
      StartAt(start);
      startsByCeiling.emplace_back(LengthBound(position_), start);
    }
    std::stable_sort(startsByCeiling.begin(), startsByCeiling.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [ceiling, start] : startsByCeiling) {
      if (stopped_) break;
      StartAt(start);
      const int below = Longest(longest);
      if (below > longest) {
        longest = below;
        longestStart = start;
      }
    }
  }

  solution.complete = !stopped_;
  solution.pathCount = total;
  if (total > 0) {
    solution.clearable = Clearable::Yes;
    // Below the cap every path was counted, and the longest of them is remembered on the way.
    if (solution.complete && (options_.findLongest || total < cap_)) {
      budget_ = std::numeric_limits<uint64_t>::max();
      StartAt(longestStart);
      solution.longestPath.assign(1, longestStart);
      FollowLongest(longest, solution.longestPath);
    } else {
      solution.longestPath = firstPath_;
    }
    solution.longestLength = PathLength(solution.longestPath);
  } else {
    solution.clearable = solution.complete ? Clearable::No : Clearable::Unknown;
  }
  solution.nodes = nodes_;
  return solution;
}

Solver::Solver() : table_(std::make_unique<TranspositionTable>()) {}
Solver::~Solver() = default;

Solution Solver::Solve(const StoneBoard& board, const SolveOptions& options) {
  table_->Reset(options.maxRememberedPositions);
  return Search(board, std::nullopt, options, *table_).Run();
}

Solution Solver::SolveFrom(const PlayPosition& from, const SolveOptions& options) {
  StoneBoard remaining = from.remaining;
  remaining.Remove(from.current);
  Position position(remaining);
  position.x = from.current.x - 1;
  position.y = from.current.y - 1;
  position.incoming = DirectionOf(from.incoming);
  table_->Reset(options.maxRememberedPositions);
  return Search(remaining, position, options, *table_).Run();
}

Solution Solve(const StoneBoard& board, const SolveOptions& options) {
  return Solver().Solve(board, options);
}

int PathLength(const std::vector<Point>& path) {
  int length = 0;
  for (size_t k = 1; k < path.size(); ++k)
    length += rules::MoveLength({path[k].x - path[k - 1].x, path[k].y - path[k - 1].y});
  return length;
}

}  // namespace pebron::solver
