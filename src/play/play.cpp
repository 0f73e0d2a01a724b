#include "play/play.h"

namespace pebron {
namespace {

rules::Step StepBetween(Point from, Point to) { return {to.x - from.x, to.y - from.y}; }

}  // namespace

std::optional<rules::Step> Play::MoveInto(size_t step) const {
  if (step == 0 || step >= path_.size()) return std::nullopt;
  return StepBetween(path_[step - 1], path_[step]);
}

TakeVerdict Play::Judge(Point p) const {
  // Once cleared, the play is over until a stone is given back. Normally no stone is left
  // then; a set file that states fewer stones than its rows hold leaves some.
  if (Cleared() || static_cast<int>(path_.size()) >= MaxStones) return TakeVerdict::PlayOver;
  if (!StoneLeft(p)) return TakeVerdict::NoStone;
  if (path_.empty()) return TakeVerdict::Taken;  // the first stone may be any stone
  const Point last = path_.back();
  const std::optional<rules::Step> previous = MoveInto(path_.size() - 1);
  switch (rules::JudgeMove(last.x, last.y, p.x, p.y, previous,
                           [this](int x, int y) { return StoneLeft({x, y}); })) {
    case rules::MoveVerdict::Accepted: return TakeVerdict::Taken;
    case rules::MoveVerdict::OffLine: return TakeVerdict::OffLine;
    case rules::MoveVerdict::StoneBetween: return TakeVerdict::StoneBetween;
    case rules::MoveVerdict::Backward: return TakeVerdict::Backward;
  }
  return TakeVerdict::OffLine;
}

TakeVerdict Play::TakeJudged(Point p) {
  const TakeVerdict verdict = Judge(p);
  if (!IsTaken(verdict)) return verdict;
  if (!path_.empty()) length_ += rules::MoveLength(StepBetween(path_.back(), p));
  path_.push_back(p);
  taken_.set(PointIndex(p));
  return Cleared() ? TakeVerdict::Cleared : TakeVerdict::Taken;
}

TakeVerdict Play::Take(Point p) {
  const TakeVerdict verdict = TakeJudged(p);
  if (IsTaken(verdict)) undone_.clear();
  return verdict;
}

std::optional<Point> Play::Undo() {
  if (path_.empty()) return std::nullopt;
  const Point p = path_.back();
  path_.pop_back();
  taken_.reset(PointIndex(p));
  if (!path_.empty()) length_ -= rules::MoveLength(StepBetween(path_.back(), p));
  undone_.push_back(p);
  return p;
}

std::optional<TakeVerdict> Play::Redo() {
  if (undone_.empty()) return std::nullopt;
  const Point p = undone_.back();
  const TakeVerdict verdict = TakeJudged(p);
  // What was given back was taken from this very position, so the rules allow it again.
  if (IsTaken(verdict)) undone_.pop_back();
  return verdict;
}

}  // namespace pebron
