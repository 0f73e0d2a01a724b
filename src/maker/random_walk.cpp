/*
 * Builds puzzle walks stone by stone and centres the finished board. WalkBuilder keeps the path,
 * the board and a grid of points still open to a stone. Choices scans the four grid directions
 * from the last stone for open points the move rules accept after the previous step. Extend places
 * a stone and closes every point its move passes over. RandomWalk extends at random until the
 * stone count or a dead end; PatientWalk searches depth first, backing out of dead ends within a
 * budget of steps.
 */
#include "maker/random_walk.h"

#include <algorithm>
#include <optional>

#include "play/move_rules.h"

namespace pebron::maker {
namespace {

using solver::Point;

constexpr int kDx[4] = {1, -1, 0, 0};
constexpr int kDy[4] = {0, 0, 1, -1};

}  // namespace

WalkBuilder::WalkBuilder(const WalkShape& shape, Point first) : shape_(shape) {
  // Only the width × height area is opened; Choices also stops at the area's edge, so points
  // beyond it stay closed.
  for (int x = 1; x <= shape.width; ++x)
    for (int y = 1; y <= shape.height; ++y) open_[x][y] = true;
  path_.push_back(first);
  board_.Put(first);
  open_[first.x][first.y] = false;
}

std::vector<Point> WalkBuilder::Choices() const {
  std::vector<Point> choices;
  const Point at = path_.back();
  std::optional<rules::Step> previous;
  if (path_.size() >= 2) {
    const Point before = path_[path_.size() - 2];
    previous = rules::Step{at.x - before.x, at.y - before.y};
  }
  // When the walk is played, the stones it has placed so far are already taken and those it
  // places later lie on none of the points a move passes over: no stone is ever between.
  const auto noStoneBetween = [](int, int) { return false; };
  for (int d = 0; d < 4; ++d) {
    for (int step = 1; step <= shape_.longestStep; ++step) {
      const Point to{at.x + kDx[d] * step, at.y + kDy[d] * step};
      // Break, not continue: once a step leaves the area, every longer step in that direction does
      // too.
      if (to.x < 1 || to.y < 1 || to.x > shape_.width || to.y > shape_.height) break;
      // Continue, not break: a closed point may be passed over to reach an open one farther on.
      if (!open_[to.x][to.y]) continue;
      if (rules::JudgeMove(at.x, at.y, to.x, to.y, previous, noStoneBetween) == rules::MoveVerdict::Accepted)
        choices.push_back(to);
    }
  }
  return choices;
}

void WalkBuilder::Extend(Point to) {
  const Point at = path_.back();
  // The points this move passes over stay free of stones for good.
  const int sx = (to.x > at.x) - (to.x < at.x);
  const int sy = (to.y > at.y) - (to.y < at.y);
  for (Point p{at.x + sx, at.y + sy}; !(p == to); p = {p.x + sx, p.y + sy}) open_[p.x][p.y] = false;
  open_[to.x][to.y] = false;
  board_.Put(to);
  path_.push_back(to);
}

namespace {

// Takes the builder by value, so the caller's start is left as it was.
std::optional<Walk> WalkOn(RandomSource& random, WalkBuilder walk, int stones) {
  while (static_cast<int>(walk.Path().size()) < stones) {
    const std::vector<Point> choices = walk.Choices();
    if (choices.empty()) return std::nullopt;
    walk.Extend(choices[random.Below(static_cast<int>(choices.size()))]);
  }
  return Walk{walk.Board(), walk.Path()};
}

}  // namespace

std::optional<Walk> RandomWalk(RandomSource& random, const WalkShape& shape) {
  const WalkBuilder start(shape, {random.Between(1, shape.width), random.Between(1, shape.height)});
  return WalkOn(random, start, shape.stones);
}

std::optional<Walk> PatientWalk(RandomSource& random, const WalkShape& shape, int steps) {
  // Depth first: each level holds a walk and the stones not yet tried after it, in random order.
  struct Level {
    WalkBuilder walk;
    std::vector<Point> untried;
  };
  const auto Shuffled = [&random](std::vector<Point> choices) {
    random.Shuffle(choices);
    return choices;
  };
  const WalkBuilder start(shape, {random.Between(1, shape.width), random.Between(1, shape.height)});
  std::vector<Level> levels{{start, Shuffled(start.Choices())}};
  // Each pass uses one step, whether it places a stone, backs out of a level, or finds the walk
  // done.
  while (steps-- > 0 && !levels.empty()) {
    Level& level = levels.back();
    if (static_cast<int>(level.walk.Path().size()) == shape.stones)
      return Walk{level.walk.Board(), level.walk.Path()};
    if (level.untried.empty()) {
      levels.pop_back();
      continue;
    }
    WalkBuilder next = level.walk;
    next.Extend(level.untried.back());
    // Removed only after extending, so a return to this level tries its next point.
    level.untried.pop_back();
    std::vector<Point> untried = Shuffled(next.Choices());
    levels.push_back({std::move(next), std::move(untried)});
  }
  return std::nullopt;
}

Point CentringShift(const solver::StoneBoard& board) {
  const std::vector<Point> stones = board.Stones();
  if (stones.empty()) return {0, 0};
  // Starts from the opposite extremes, so the first stone sets all four.
  int left = BoardSize, right = 1, top = BoardSize, bottom = 1;
  for (const Point& p : stones) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  // With the 16-point board, stones spanning x 2 to 6 give (16 − 5) / 2 + 1 − 2 = 4. The stones
  // then span 6 to 10, with 5 free columns on the left and 6 on the right; an odd spare goes right
  // or down.
  return {(BoardSize - (right - left + 1)) / 2 + 1 - left,
          (BoardSize - (bottom - top + 1)) / 2 + 1 - top};
}

Walk Centred(const solver::StoneBoard& board, const std::vector<Point>& path) {
  const Point shift = CentringShift(board);
  Walk walk;
  for (const Point& p : path) {
    walk.path.push_back({p.x + shift.x, p.y + shift.y});
    walk.board.Put(walk.path.back());
  }
  return walk;
}

solver::StoneBoard Centred(const solver::StoneBoard& board) {
  // The stone list stands in for the path; only the moved board is kept.
  return Centred(board, board.Stones()).board;
}

}  // namespace pebron::maker
