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

// Questions 1 and 2 of the hint (hint.h): a clearing path on from `position`, the position after
// `taken`, and a longest one where the longest's share of the budget finds it.
ClearingPath GoOn(const StoneBoard& puzzle, const std::vector<Point>& taken,
                  const PlayPosition& position, HintSearch& search, const HintOptions& options) {
  const auto ask = [&](bool longest, uint64_t share) {
    return taken.empty() ? search.Solve(puzzle, longest, share)
                         : search.SolveFrom(position, longest, share);
  };
  ClearingPath path;
  const Solution any = ask(false, options.nodeBudget);
  path.clearable = any.clearable;
  if (any.clearable != Clearable::Yes) return path;
  const Solution longest = ask(true, options.longestBudget);
  path.onLongest = longest.clearable == Clearable::Yes && longest.complete;
  const std::vector<Point>& found = path.onLongest ? longest.longestPath : any.longestPath;
  // From a position in play the solver's path starts with the stone taken last.
  path.stones.assign(found.begin() + (taken.empty() ? 0 : 1), found.end());
  return path;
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
  const ClearingPath on = GoOn(puzzle, taken, *position, search, options);
  if (on.clearable == Clearable::Yes) {
    hint.verdict = HintVerdict::TakeNext;
    hint.next = on.stones.front();
    hint.onLongest = on.onLongest;
  } else if (on.clearable == Clearable::Unknown) {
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

ClearingPath FindClearingPath(const StoneBoard& puzzle, const std::vector<Point>& taken,
                              const HintOptions& options) {
  ClearingPath path;
  const std::optional<PlayPosition> position = PositionAfter(puzzle, taken);
  if (!position) {
    path.clearable = Clearable::No;
    return path;
  }
  if (!taken.empty() && position->remaining.Count() == 0) {
    path.clearable = Clearable::Yes;
    return path;
  }
  HintSearch search(options.nodeBudget);
  path = GoOn(puzzle, taken, *position, search, options);
  path.nodes = search.Spent();
  return path;
}

}  // namespace pebron::solver
