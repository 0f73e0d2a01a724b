// How hard a puzzle is for a player who reasons rather than tries: the grade of the bundled set.
//
// Along the puzzle's clearing path (its only one, or its longest), at every step, the player
// must see why each other move there goes wrong. Some wrong moves break a rule at once, plainly
// to see on the board: a stone left with no stone on its row or column, two stones that could
// each only be the last (a stone with neighbours on one side only), a group of stones cut off
// from the rest, a stone the path would have to cross twice. Others break one only some moves
// later, whatever the player does meanwhile: the player must look that many moves ahead. The
// first stone is a step like the others, with every other stone as the wrong choice.
//
// The grade is the farthest look ahead the hardest step needs, plus one: grade 1 asks only to
// see the rules broken at once. Steps that need any look ahead at all are counted beside it, to
// order puzzles of the same grade.
#pragma once

#include <string>
#include <vector>

#include "solver/stone_board.h"

namespace pebron::tools {

struct PlayerGrade {
  int grade = 1;
  int stepsThatLookAhead = 0;
  // Wrong first stones that break no rule at once.
  int startsToTry = 0;
  // Where the grade was set: 0 for the first stone, k for the k-th move; and how the wrong moves
  // there end, in words ("a stone cut off, two ends").
  int hardestStep = 0;
  std::string hardestReasons;

  // What set the grade, in one line: "move 12 looks 2 ahead (two ends); 4 steps look ahead".
  std::string Describe() const;
  // A number that orders puzzles by grade, then by steps that look ahead.
  int OrderKey() const { return grade * 1000 + stepsThatLookAhead; }
};

// Looks no farther than this many moves ahead; a wrong move not refuted by then gives the
// grade kFarthestLook + 2.
inline constexpr int kFarthestLook = 10;

// `path` clears `board`; `onlyPath` says it is the puzzle's only clearing path, so that every
// other move is wrong. With other paths, a move that still leads to a clear is not wrong.
PlayerGrade GradeForPlayer(const solver::StoneBoard& board, const std::vector<solver::Point>& path,
                           bool onlyPath);

}  // namespace pebron::tools
