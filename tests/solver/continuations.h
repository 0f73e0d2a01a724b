// The plain way to see what a position in play leads to, and random positions in play to ask it
// about: every click tried after a path taken so far, as the game judges clicks, with no pruning
// and no memory, so that the solver's answers from a position can be held against it.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "play/move_rules.h"
#include "solver/stone_board.h"
#include "support/every_path.h"

namespace pebron::testing {

struct Continuations {
  long count = 0;
  int longest = -1;  // from the last stone taken; -1 without a clearing continuation
  // The stones a clearing continuation takes next, and those a longest one takes next.
  std::vector<solver::Point> next;
  std::vector<solver::Point> longestNext;
};

class ContinuationFinder {
 public:
  // `taken` is a legal path on `board`.
  ContinuationFinder(const solver::StoneBoard& board, std::vector<solver::Point> taken)
      : left_(board), path_(std::move(taken)) {
    for (const solver::Point& p : path_) left_.Remove(p);
  }

  Continuations Find() {
    Continuations result;
    for (const solver::Point& next : left_.Stones()) {
      if (!EveryPathFinder::Accepts(path_, next, left_)) continue;
      const int step =
          path_.empty() ? 0 : rules::MoveLength({next.x - path_.back().x, next.y - path_.back().y});
      Take(next);
      count_ = 0;
      longest_ = -1;
      Walk(0);
      Untake(next);
      if (count_ == 0) continue;
      result.count += count_;
      result.next.push_back(next);
      const int length = step + longest_;
      if (length > result.longest) result.longestNext.clear();
      if (length >= result.longest) {
        result.longest = length;
        result.longestNext.push_back(next);
      }
    }
    if (left_.Count() == 0) result = Continuations{1, 0, {}, {}};
    return result;
  }

 private:
  void Take(solver::Point p) {
    left_.Remove(p);
    path_.push_back(p);
  }
  void Untake(solver::Point p) {
    path_.pop_back();
    left_.Put(p);
  }
  void Walk(int length) {
    const std::vector<solver::Point> candidates = left_.Stones();
    if (candidates.empty()) {
      ++count_;
      longest_ = std::max(longest_, length);
      return;
    }
    for (const solver::Point& next : candidates) {
      if (!EveryPathFinder::Accepts(path_, next, left_)) continue;
      const solver::Point from = path_.back();
      Take(next);
      Walk(length + rules::MoveLength({next.x - from.x, next.y - from.y}));
      Untake(next);
    }
  }

  solver::StoneBoard left_;
  std::vector<solver::Point> path_;
  long count_ = 0;
  int longest_ = -1;
};

// The stones of a random clearing path of up to `stones` stones within `width` × `height`
// points: moves of one to three points, never back, never onto a point an earlier move passed
// over (its stone would lie between when that move is made).
inline solver::StoneBoard RandomWalk(std::mt19937& random, int stones, int width, int height) {
  constexpr int dx[4] = {1, -1, 0, 0};
  constexpr int dy[4] = {0, 0, 1, -1};
  solver::StoneBoard board;
  solver::StoneBoard passed;
  solver::Point at{1 + static_cast<int>(random() % width), 1 + static_cast<int>(random() % height)};
  board.Put(at);
  int back = -1;
  for (int tries = 0; board.Count() < stones && tries < 100 * stones; ++tries) {
    const int d = static_cast<int>(random() % 4);
    const int length = 1 + static_cast<int>(random() % 3);
    const solver::Point to{at.x + dx[d] * length, at.y + dy[d] * length};
    if (d == back || to.x < 1 || to.x > width || to.y < 1 || to.y > height) continue;
    if (board.Has(to) || passed.Has(to)) continue;
    for (int k = 1; k < length; ++k) passed.Put({at.x + dx[d] * k, at.y + dy[d] * k});
    board.Put(to);
    at = to;
    back = d ^ 1;
  }
  return board;
}

struct BoardKind {
  int fewest, most, width, height;
};

// A random board of `kind.fewest` to `kind.most` stones within its width and height: a random
// clearing path's stones, or stones on random points (most of which cannot be cleared).
inline solver::StoneBoard RandomBoard(std::mt19937& random, const BoardKind& kind, bool walk) {
  const int stones = kind.fewest + static_cast<int>(random() % (kind.most - kind.fewest + 1));
  if (walk) return RandomWalk(random, stones, kind.width, kind.height);
  solver::StoneBoard board;
  for (int i = 0; i < stones; ++i)
    board.Put({1 + static_cast<int>(random() % kind.width),
               1 + static_cast<int>(random() % kind.height)});
  return board;
}

// A random legal path on `board` of up to `most` stones: a random first stone, then random
// moves the rules accept, ending early where none is left.
inline std::vector<solver::Point> RandomPath(std::mt19937& random, const solver::StoneBoard& board,
                                             int most) {
  solver::StoneBoard left = board;
  std::vector<solver::Point> path;
  while (static_cast<int>(path.size()) < most) {
    std::vector<solver::Point> choices;
    for (const solver::Point& p : left.Stones())
      if (EveryPathFinder::Accepts(path, p, left)) choices.push_back(p);
    if (choices.empty()) break;
    const solver::Point next = choices[random() % choices.size()];
    left.Remove(next);
    path.push_back(next);
  }
  return path;
}

inline std::string Describe(const std::vector<solver::Point>& path) {
  std::string text;
  for (const solver::Point& p : path)
    text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ") ";
  return text.empty() ? "no stone taken" : text;
}

}  // namespace pebron::testing
