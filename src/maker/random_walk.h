// Puzzles made by walking: the generator places stones one at a time along a path that the
// rules allow, so every puzzle it makes can be cleared by taking the stones in the order they
// were placed.
//
// Each new stone lies in one of the three directions the walk may take from the last stone (any
// of four for the second), at some distance. Stones placed later must never lie strictly
// between two stones the walk has already joined, because there they would still be on the
// board when the player makes that move and would block it. The new move itself may pass over
// earlier stones: the player has taken them by then.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "maker/random_source.h"
#include "solver/stone_board.h"

namespace pebron::maker {

struct WalkShape {
  int stones = 10;
  int width = 16;  // the walk stays inside a width × height area of the board
  int height = 16;
  int longestStep = 4;  // the most grid steps one move may make
};

// A walk under way: its stones in the order placed, and where the next one may go.
class WalkBuilder {
 public:
  WalkBuilder(const WalkShape& shape, solver::Point first);

  // The points where the next stone may be placed.
  std::vector<solver::Point> Choices() const;
  // Places the next stone at one of Choices().
  void Extend(solver::Point to);

  const solver::StoneBoard& Board() const { return board_; }
  const std::vector<solver::Point>& Path() const { return path_; }

 private:
  WalkShape shape_;
  std::array<std::array<bool, BoardSize + 1>, BoardSize + 1> open_{};  // may receive a stone
  solver::StoneBoard board_;
  std::vector<solver::Point> path_;
};

struct Walk {
  solver::StoneBoard board;
  std::vector<solver::Point> path;  // the order the stones were placed: a clearing path
};

// One random walk of shape.stones stones, or nothing when the walk runs into a corner first.
// The walk stays where it was made, in the top-left width × height area.
std::optional<Walk> RandomWalk(RandomSource& random, const WalkShape& shape);

// As RandomWalk, but a walk that runs into a corner steps back and tries another way, up to
// `steps` stones placed in all: for long walks that a straight try seldom finishes.
std::optional<Walk> PatientWalk(RandomSource& random, const WalkShape& shape, int steps);

// How far to move the board's stones so that they sit in the middle of the 16 × 16 board.
solver::Point CentringShift(const solver::StoneBoard& board);
// The walk or board so moved.
Walk Centred(const solver::StoneBoard& board, const std::vector<solver::Point>& path);
solver::StoneBoard Centred(const solver::StoneBoard& board);

}  // namespace pebron::maker
