#include "solver/hint.h"

#include <algorithm>
#include <optional>

#include "play/move_rules.h"
#include "solver/solver.h"

namespace pebron::solver {
namespace {

// The position after `taken`, judged click by click as the game judges them; none when a click
// would have been refused.
std::optional<PlayPosition> PositionAfter(const StoneBoard& puzzle,
                                          const std::vector<Point>& taken) {
  PlayPosition position{puzzle, {}, std::nullopt};
  for (size_t k = 0; k < taken.size(); ++k) {
    const Point to = taken[k];
    if (!OnBoard(to) || !position.remaining.Has(to)) return std::nullopt;
    if (k > 0) {
      const Point from = position.current;
      const auto stoneAt = [&position](int x, int y) { return position.remaining.Has({x, y}); };
      if (rules::JudgeMove(from.x, from.y, to.x, to.y, position.incoming, stoneAt) !=
          rules::MoveVerdict::Accepted)
        return std::nullopt;
      position.incoming = rules::Step{to.x - from.x, to.y - from.y};
    }
    position.remaining.Remove(to);
    position.current = to;
  }
  return position;
}

SolveOptions Question(uint64_t budget, bool longest) {
  SolveOptions options;
  options.nodeBudget = budget;
  options.pathCap = 1;
  options.findLongest = longest;
  return options;
}

// Asks the solver one question after another, each within what is left of one budget.
class HintSearch {
 public:
  explicit HintSearch(uint64_t budget) : left_(budget) {}

  Solution Solve(const StoneBoard& puzzle, bool longest, uint64_t share) {
    return Spend(solver_.Solve(puzzle, Question(std::min(share, left_), longest)));
  }
  Solution SolveFrom(const PlayPosition& position, bool longest, uint64_t share) {
    return Spend(solver_.SolveFrom(position, Question(std::min(share, left_), longest)));
  }
  uint64_t Spent() const { return spent_; }
  bool Exhausted() const { return left_ == 0; }

 private:
  Solution Spend(Solution solution) {
    spent_ += solution.nodes;
    left_ -= std::min(left_, solution.nodes);
    return solution;
  }

  Solver solver_;
  uint64_t left_;
  uint64_t spent_ = 0;
};

// How many stones back along `taken` a clearing path goes on (hint.h); the positions after
// each shorter part of the path are asked from the longest down, and the start, whose answer is
// `fromStart`, last.
int StonesBack(const StoneBoard& puzzle, const std::vector<Point>& taken, HintSearch& search,
               const HintOptions& options, const Solution& fromStart) {
  for (size_t kept = taken.size() - 1; kept >= 1; --kept) {
    // Past the budget every answer would be "undecided": the way back is not known.
    if (search.Exhausted()) return 0;
    const std::optional<PlayPosition> position =
        PositionAfter(puzzle, std::vector<Point>(taken.begin(), taken.begin() + kept));
    if (search.SolveFrom(*position, false, options.nodeBudget).clearable == Clearable::Yes)
      return static_cast<int>(taken.size() - kept);
  }
  return fromStart.clearable == Clearable::Yes ? static_cast<int>(taken.size()) : 0;
}

}  // namespace

Hint FindHint(const StoneBoard& puzzle, const std::vector<Point>& taken,
              const HintOptions& options) {
  Hint hint;
  const std::optional<PlayPosition> position = PositionAfter(puzzle, taken);
  if (!position) {
    hint.verdict = HintVerdict::NotAPath;
    return hint;
  }
  if (!taken.empty() && position->remaining.Count() == 0) {
    hint.verdict = HintVerdict::Cleared;
    return hint;
  }

  HintSearch search(options.nodeBudget);
  // The stone after the current one on a clearing path; the path's first with no stone taken.
  const size_t nextIndex = taken.empty() ? 0 : 1;
  const auto ask = [&](bool longest, uint64_t share) {
    return taken.empty() ? search.Solve(puzzle, longest, share)
                         : search.SolveFrom(*position, longest, share);
  };

  const Solution any = ask(false, options.nodeBudget);
  if (any.clearable == Clearable::Yes) {
    hint.verdict = HintVerdict::TakeNext;
    hint.next = any.longestPath[nextIndex];
    const Solution longest = ask(true, options.longestBudget);
    if (longest.clearable == Clearable::Yes && longest.complete) {
      hint.next = longest.longestPath[nextIndex];
      hint.onLongest = true;
    }
  } else if (any.clearable == Clearable::Unknown) {
    hint.verdict = HintVerdict::NotFound;
  } else if (taken.empty()) {
    hint.verdict = HintVerdict::NeverClearable;
  } else {
    const Solution fromStart = search.Solve(puzzle, false, options.nodeBudget);
    hint.verdict = fromStart.clearable == Clearable::No ? HintVerdict::NeverClearable
                                                        : HintVerdict::NoLongerClearable;
    if (hint.verdict == HintVerdict::NoLongerClearable)
      hint.stonesBack = StonesBack(puzzle, taken, search, options, fromStart);
  }
  hint.nodes = search.Spent();
  return hint;
}

}  // namespace pebron::solver
