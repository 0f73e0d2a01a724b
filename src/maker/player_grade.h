// How hard a puzzle is for a player who reasons rather than tries: the grade of the bundled set.
//
// The player sees the rules a position breaks at once, plainly on the board: a stone left with
// no stone on its row or column, two stones that could each only be the last (stones with
// partners on one side only), a group of stones cut off from the rest, a stone the path would
// have to cross twice. A move that breaks one costs the player nothing. Any other move the player
// must think through: a wrong one is followed, whatever comes after it, until every way on from
// it breaks a rule, and each position met on the way that breaks none at once is a position
// thought through. Taking the moves in no particular order, the player meets on average half of
// the wrong ones before the right one (with several right ones, fewer).
//
// The effort is the number of positions thought through, on average, before the board is clear;
// the first stone is a step like the others, with every other stone as the wrong choice. Forced
// ends, stones left alone and groups cut off make it small; wrong moves that only fail far ahead
// make it large. The stone count alone does not: a long figure whose every wrong move breaks a
// rule at once has effort 0. The grade is 1 + log2(1 + effort), rounded down: each grade is
// twice the thinking of the one before.
#pragma once

#include <stop_token>
#include <string>

#include "solver/stone_board.h"

namespace pebron::maker {

struct PlayerGrade {
  int grade = 1;
  double effort = 0;
  // Wrong first stones that break no rule at once.
  int startsToTry = 0;
  // The step with the largest share of the effort: 0 for the first stone, k for the k-th move
  // (with several clearing paths, the k-th move of whichever the player follows); its share,
  // how far ahead its deepest wrong move must be followed, and how its wrong moves end in words
  // ("two ends, stones cut off").
  int hardestStep = 0;
  double hardestShare = 0;
  int hardestLook = 0;
  std::string hardestReasons;
  // False when the positions to remember ran out: the effort is then a lower bound.
  bool complete = true;

  // What set the grade, in one line: "26.5 positions to think through, 1 start to try; move 12
  // holds 46%, looking 9 moves ahead (two ends)".
  std::string Describe() const;
  // Orders puzzles by grade, and within a grade.
  double OrderKey() const { return effort; }
};

// Positions a grading may remember before it stops with complete = false: few enough that a
// grading answers, or says it cannot, within a tenth of a second for any board of up to 60
// stones, and enough for every puzzle of the bundled set and the grades up to 12 that its levels
// span, with room to spare (bench/maker_bench measures both).
inline constexpr size_t kGradePositions = 40'000;

// `board` can be cleared. A stop requested through `stop` ends the grading within a few
// positions, with complete = false.
PlayerGrade GradeForPlayer(const solver::StoneBoard& board, size_t maxPositions = kGradePositions,
                           std::stop_token stop = {});

}  // namespace pebron::maker
