// The levels of the bundled set, and how its puzzles are dealt to them.
//
// A level is a band of stone counts and a limit on clearing paths: levels 1 and 2 allow a few
// hundred paths (the records reward finding the longest), from level 3 on a puzzle has exactly
// one. A figure is drawn for a level, but the grade for a player (player_grade.h) has the last
// word: the puzzles drawn for levels 1 and 2 are dealt between those two, and those drawn for 3
// to 5 among those three, the hardest to the highest level whose stone counts they fit, so that
// the levels rise with the grade as far as the stone counts let them. Within a level the
// puzzles are numbered by grade.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "maker/player_grade.h"
#include "solver/solver.h"

namespace pebron::maker {

struct LevelPlan {
  int level;
  int fewestStones;  // stone counts of its puzzles
  int mostStones;
  uint32_t maxPaths;  // clearing paths a puzzle of the level may have
};
extern const std::array<LevelPlan, 5> kLevelPlans;

// What the puzzles of each level of the bundled set span: their stone counts and their grades
// for a player, as pebron-check reports them for assets/MENDATA.txt. A new puzzle of a level
// (puzzle_maker.h) lies within its level's span and has no more clearing paths than its plan
// allows. A test holds the spans to the bundled set: every puzzle lies within its level's
// span, and each end of a span is some puzzle's.
struct LevelSpan {
  int level;
  int fewestStones;
  int mostStones;
  int lowestGrade;
  int highestGrade;

  bool Holds(int stones, int grade) const {
    return stones >= fewestStones && stones <= mostStones && grade >= lowestGrade &&
           grade <= highestGrade;
  }
};
extern const std::array<LevelSpan, 5> kBundledLevelSpans;

// Levels whose puzzles allow the same clearing paths, among which puzzles are dealt by grade.
struct LevelGroup {
  int lowest;
  int highest;
};
extern const std::array<LevelGroup, 2> kLevelGroups;

const LevelGroup& GroupOf(int level);
// Whether some level of the group takes a puzzle of that many stones.
bool FitsGroup(const LevelGroup& group, int stones);
// "levels 3 to 5 take 12 to 100"
std::string GroupStones(const LevelGroup& group);

struct MadePuzzle {
  int level = 1;
  std::string origin;  // the figure's name, or "walk"
  solver::StoneBoard board;
  PlayerGrade grade;
  int drawnLevel = 0;  // the level its figure was drawn for
};

// Deals the puzzles to the levels, `perLevel` to each, and orders each level by grade: the set
// from puzzle 1 on, each puzzle's level set. Returns false with `error` when a group has more
// puzzles than places, or when levels cannot be filled, naming each of them with the puzzles it
// was dealt.
bool DealToLevels(int perLevel, const std::vector<MadePuzzle>& puzzles,
                  std::vector<MadePuzzle>& set, std::string& error);

}  // namespace pebron::maker
