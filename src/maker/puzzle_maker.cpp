#include "maker/puzzle_maker.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <vector>

#include "maker/few_paths.h"
#include "maker/random_source.h"
#include "maker/random_walk.h"
#include "maker/set_levels.h"
#include "solver/solver.h"

namespace pebron::maker {
namespace {

using solver::Point;
using solver::StoneBoard;

// Positions one count of clearing paths may search: a few milliseconds. A board whose paths take
// longer to count is counted as having many, and left.
constexpr uint64_t kPositionsPerCount = 5'000;
// Where a count stops for a board that is to have one path: a change needs to tell a board of a
// few paths from one of fewer, and counting on to hundreds only to learn that there are many
// would cost more than all the rest.
constexpr uint32_t kManyPaths = 16;
// Ways on weighed for each stone of a walk grown for one path.
constexpr int kWaysWeighed = 4;
// The longest move of a walk: any, so that a walk reaches across the board and its moves pass
// over the stones taken, which leaves fewer ways back.
constexpr int kLongestStep = BoardSize;
// Changes counted on one walk before a new walk is started.
constexpr int kChangesPerWalk = 300;
// How far from the stones a change may add one, in points across or along the grid.
constexpr int kChangeReach = 2;
// How far the changes may take the stone count from the walk's: adding stones takes paths away
// more often than leaving them out does, and without a bound every board would end at the top
// of its level's span.
constexpr int kStonesDrift = 2;

static_assert(kLevelPlans.size() == kHighestMadeLevel &&
              kBundledLevelSpans.size() == kHighestMadeLevel);

bool NearAStone(const StoneBoard& board, Point p) {
  for (int y = std::max(1, p.y - kChangeReach); y <= std::min(BoardSize, p.y + kChangeReach); ++y)
    for (int x = std::max(1, p.x - kChangeReach); x <= std::min(BoardSize, p.x + kChangeReach); ++x)
      if (board.Has({x, y})) return true;
  return false;
}

class Making {
 public:
  Making(int level, uint64_t seed, std::stop_token stop,
         const std::function<void(const MakingProgress&)>& progress)
      : level_(level),
        plan_(kLevelPlans[level - 1]),
        span_(kBundledLevelSpans[level - 1]),
        manyPaths_(std::max(kManyPaths, plan_.maxPaths + 1)),
        random_(seed),
        stop_(std::move(stop)),
        progress_(progress) {}

  std::optional<NewPuzzle> Make() {
    while (!Stopped()) {
      const int stones = random_.Between(span_.fewestStones, span_.mostStones);
      uint32_t paths = 0;
      std::optional<StoneBoard> board = Walk(stones, paths);
      if (!board || !DownToThePlan(*board, paths, stones)) continue;
      const PlayerGrade grade = GradeForPlayer(*board, kGradePositions, stop_);
      if (!grade.complete || !span_.Holds(board->Count(), grade.grade)) continue;
      return NewPuzzle{level_, Centred(*board), paths, grade};
    }
    return std::nullopt;
  }

 private:
  bool Stopped() const { return stop_.stop_requested(); }

  // The board's clearing paths up to `cap`, which also stands for "more", and for "more than the
  // budget tells".
  uint32_t Count(const StoneBoard& board, uint32_t cap) {
    const uint32_t paths = CountPaths(solver_, board, cap, kPositionsPerCount);
    ++made_.boardsCounted;
    if (progress_) progress_(made_);
    return paths;
  }

  // A walk of `stones` stones and its clearing paths (manyPaths_ stands for more), or nothing
  // when it runs into a corner or the making stops.
  std::optional<StoneBoard> Walk(int stones, uint32_t& paths) {
    WalkBuilder walk({stones, BoardSize, BoardSize, kLongestStep},
                     {random_.Between(1, BoardSize), random_.Between(1, BoardSize)});
    const bool grown = plan_.maxPaths == 1;
    uint32_t fewest = std::numeric_limits<uint32_t>::max();
    while (static_cast<int>(walk.Path().size()) < stones) {
      std::vector<Point> ways = walk.Choices();
      if (ways.empty()) return std::nullopt;
      random_.Shuffle(ways);
      if (!grown) {
        walk.Extend(ways.front());
        continue;
      }
      ways.resize(std::min<size_t>(ways.size(), kWaysWeighed));
      fewest = std::numeric_limits<uint32_t>::max();
      Point best = ways.front();
      for (const Point& way : ways) {
        if (Stopped()) return std::nullopt;
        WalkBuilder next = walk;
        next.Extend(way);
        const uint32_t count = Count(next.Board(), std::min(fewest, manyPaths_));
        if (count < fewest) {
          fewest = count;
          best = way;
        }
        if (fewest == 1) break;
      }
      walk.Extend(best);
    }
    paths = grown ? fewest : Count(walk.Board(), manyPaths_);
    return walk.Board();
  }

  // Changes the board until it has no more paths than the level's plan allows, keeping its stone
  // count near `stones`; false when a few hundred changes have not done it, or the making stops.
  bool DownToThePlan(StoneBoard& board, uint32_t& paths, int stones) {
    const int fewest = std::max(span_.fewestStones, stones - kStonesDrift);
    const int most = std::min(span_.mostStones, stones + kStonesDrift);
    int counted = 0;
    while (paths > plan_.maxPaths && counted < kChangesPerWalk) {
      if (Stopped()) return false;
      const Point p{random_.Between(1, BoardSize), random_.Between(1, BoardSize)};
      StoneBoard changed = board;
      if (board.Has(p)) {
        if (board.Count() <= fewest) continue;
        changed.Remove(p);
      } else {
        if (board.Count() >= most || !NearAStone(board, p)) continue;
        changed.Put(p);
      }
      ++counted;
      const uint32_t count = Count(changed, std::min(paths + 1, manyPaths_));
      if (count == 0 || count > paths) continue;
      board = changed;
      paths = count;
    }
    return paths <= plan_.maxPaths;
  }

  const int level_;
  const LevelPlan& plan_;
  const LevelSpan& span_;
  // Clearing paths counted as "many": more than the plan allows, and than a change tells apart.
  const uint32_t manyPaths_;
  RandomSource random_;
  // A solver of the making's own: what it remembers from one count to the next shapes how far
  // the next one gets within its budget, so the same seed must see the same solver.
  solver::Solver solver_;
  const std::stop_token stop_;
  const std::function<void(const MakingProgress&)>& progress_;
  MakingProgress made_;
};

}  // namespace

std::optional<NewPuzzle> MakePuzzle(int level, uint64_t seed, std::stop_token stop,
                                    const std::function<void(const MakingProgress&)>& progress) {
  assert(level >= 1 && level <= kHighestMadeLevel);
  return Making(level, seed, std::move(stop), progress).Make();
}

}  // namespace pebron::maker
