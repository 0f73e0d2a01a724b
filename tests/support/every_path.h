// Every clearing path of a small board, found the plain way: from each stone, try every remaining
// stone as the next click and keep it when the move rules accept it, exactly as the play engine
// judges a click. No pruning, no memory: slow, but too simple to be wrong, so the solver's counts
// and longest lengths can be held against it.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "play/move_rules.h"
#include "solver/stone_board.h"

namespace pebron::testing {

struct EveryPath {
  long count = 0;
  int longest = -1;
};

class EveryPathFinder {
 public:
  explicit EveryPathFinder(const solver::StoneBoard& board) : left_(board) {}

  EveryPath Find() {
    for (const solver::Point& start : left_.Stones()) {
      left_.Remove(start);
      path_.assign(1, start);
      Walk(0);
      left_.Put(start);
    }
    return result_;
  }

  // Whether the engine's rules accept `to` as the next stone after `path` with `left` on the board.
  static bool Accepts(const std::vector<solver::Point>& path, solver::Point to,
                      const solver::StoneBoard& left) {
    if (!left.Has(to)) return false;
    if (path.empty()) return true;
    const solver::Point from = path.back();
    std::optional<rules::Step> previous;
    if (path.size() >= 2) {
      const solver::Point before = path[path.size() - 2];
      previous = rules::Step{from.x - before.x, from.y - before.y};
    }
    return rules::JudgeMove(from.x, from.y, to.x, to.y, previous,
                            [&left](int x, int y) { return left.Has({x, y}); }) ==
           rules::MoveVerdict::Accepted;
  }

 private:
  void Walk(int length) {
    const std::vector<solver::Point> candidates = left_.Stones();
    if (candidates.empty()) {
      ++result_.count;
      result_.longest = std::max(result_.longest, length);
      return;
    }
    for (const solver::Point& next : candidates) {
      if (!Accepts(path_, next, left_)) continue;
      const solver::Point from = path_.back();
      left_.Remove(next);
      path_.push_back(next);
      Walk(length + rules::MoveLength({next.x - from.x, next.y - from.y}));
      path_.pop_back();
      left_.Put(next);
    }
  }

  solver::StoneBoard left_;
  std::vector<solver::Point> path_;
  EveryPath result_;
};

// Whether `path` takes every stone of `board` once, each move accepted by the rules.
inline bool ClearsBoard(const solver::StoneBoard& board, const std::vector<solver::Point>& path) {
  solver::StoneBoard left = board;
  std::vector<solver::Point> taken;
  for (const solver::Point& p : path) {
    if (!EveryPathFinder::Accepts(taken, p, left)) return false;
    left.Remove(p);
    taken.push_back(p);
  }
  return left.Count() == 0;
}

}  // namespace pebron::testing
