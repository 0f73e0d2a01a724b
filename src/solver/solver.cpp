#include "solver/solver.h"

#include <algorithm>
#include <limits>

#include "play/move_rules.h"
#include "solver/dead_ends.h"
#include "solver/position.h"
#include "solver/transposition_table.h"

namespace pebron::solver {
namespace {

// With fewer stones left a position is cheaper to search again than to look up and remember.
constexpr int kRememberFrom = 4;
// With fewer stones left the dead-end proofs cost more than the few moves they would save.
constexpr int kProveFrom = 3;
constexpr uint64_t kProgressEvery = uint64_t{1} << 20;

}  // namespace

class Solver::Search {
 public:
  Search(const StoneBoard& board, const SolveOptions& options, TranspositionTable& table)
      : options_(options),
        table_(table),
        allStones_(board),
        position_(board),
        cap_(std::max<uint32_t>(options.pathCap, 1)),
        budget_(options.nodeBudget) {}

  Solution Run();

 private:
  Outcome Visit();
  std::vector<Point> PathFrom(Point start);
  uint32_t Add(uint32_t a, uint32_t b) const {
    return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{a} + b, cap_));
  }

  const SolveOptions& options_;
  TranspositionTable& table_;
  const Position allStones_;
  Position position_;
  const uint32_t cap_;
  uint64_t budget_;
  uint64_t nodes_ = 0;
  uint64_t nextProgress_ = kProgressEvery;
  bool stopped_ = false;          // the budget ran out
  std::vector<Point> path_;       // the stones taken on the way to the current position
  std::vector<Point> firstPath_;  // the first clearing path met
};

Outcome Solver::Search::Visit() {
  if (position_.remaining == 0) {
    if (firstPath_.empty()) firstPath_ = path_;
    return Outcome{1, 0, NoDirection};
  }
  if (nodes_ >= budget_) {
    stopped_ = true;
    return Outcome{};
  }
  if (++nodes_ >= nextProgress_) {
    nextProgress_ += kProgressEvery;
    if (options_.progress) options_.progress(nodes_);
  }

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
  const int fromX = position_.x;
  const int fromY = position_.y;
  const uint8_t fromIncoming = position_.incoming;
  for (int i = 0; i < moveCount; ++i) {
    const Move& move = moves[i];
    position_.Take(move.x, move.y, move.direction);
    path_.push_back({move.x + 1, move.y + 1});
    const Outcome below = Visit();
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
    if (!options_.findLongest && outcome.count >= cap_) break;
  }
  if (remember) table_.Store(position_, incoming, hash, outcome);
  return outcome;
}

std::vector<Point> Solver::Search::PathFrom(Point start) {
  // Follows the best first move that each position below remembers; a position the table has
  // let go is searched again (its own positions are mostly still remembered). This walk only
  // runs after a search that finished, so it needs no budget.
  budget_ = std::numeric_limits<uint64_t>::max();
  position_ = allStones_;
  position_.Take(start.x - 1, start.y - 1, NoDirection);
  std::vector<Point> path{start};
  while (position_.remaining > 0) {
    const Outcome outcome = Visit();
    Move moves[4];
    const int moveCount = LegalMoves(position_, moves);
    const Move* chosen = std::find_if(moves, moves + moveCount,
                                      [&](const Move& m) { return m.direction == outcome.move; });
    if (chosen == moves + moveCount) break;  // cannot happen after a search that found a path
    position_.Take(chosen->x, chosen->y, chosen->direction);
    path.push_back({chosen->x + 1, chosen->y + 1});
  }
  return path;
}

Solution Solver::Search::Run() {
  Solution solution;
  nodes_ = 1;  // the start, where every stone may be taken first
  if (position_.remaining == 0 || StonesCannotBeCleared(position_)) {
    solution.clearable = Clearable::No;
    solution.complete = true;
    solution.nodes = nodes_;
    return solution;
  }

  uint32_t total = 0;
  int longest = -1;
  Point longestStart;
  const auto enough = [&] { return stopped_ || (!options_.findLongest && total >= cap_); };
  for (int y = 0; y < BoardSize && !enough(); ++y) {
    for (int x = 0; x < BoardSize && !enough(); ++x) {
      if (!allStones_.Has(x, y)) continue;
      position_ = allStones_;
      position_.Take(x, y, NoDirection);
      path_.assign(1, Point{x + 1, y + 1});
      const Outcome below = Visit();
      if (below.count > 0) {
        total = Add(total, below.count);
        if (below.longest > longest) {
          longest = below.longest;
          longestStart = Point{x + 1, y + 1};
        }
      }
    }
  }

  solution.complete = !stopped_;
  solution.pathCount = total;
  if (total > 0) {
    solution.clearable = Clearable::Yes;
    solution.longestPath = solution.complete ? PathFrom(longestStart) : firstPath_;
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
  return Search(board, options, *table_).Run();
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
