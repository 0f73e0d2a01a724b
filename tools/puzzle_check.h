// Checking one puzzle of a set: the solver's answer, and what is wrong with the puzzle. The
// check table of pebron-check is made of these, one line per puzzle.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "maker/player_grade.h"
#include "solver/solver.h"
#include "store/puzzle_set_file.h"

namespace pebron::tools {

struct CheckRules {
  solver::SolveOptions solve;
  // From this level on a puzzle must have exactly one clearing path; 0 asks nothing of the kind.
  int uniqueFromLevel = 0;
  // The fewest stones a puzzle of each level may have (index 1..6; 0 asks nothing).
  std::array<int, MaxLevel + 1> fewestStones{};
  // Whether to grade each puzzle for a player (maker/player_grade.h).
  bool grade = true;
};

struct PuzzleCheck {
  int number = 0;
  int level = 0;
  int statedStones = 0;  // as the file states
  int stones = 0;        // as its rows hold
  solver::Solution answer;
  double milliseconds = 0;
  std::optional<maker::PlayerGrade> grade;  // for a puzzle that can be cleared, when asked for
  std::vector<std::string> problems;  // empty for a sound puzzle
};

// The stones the game shows for a stored puzzle: only the digit "1" of a row is a stone.
solver::StoneBoard StonesOf(const StoredPuzzle& puzzle);

PuzzleCheck CheckPuzzle(const StoredPuzzle& puzzle, int number, solver::Solver& solver,
                        const CheckRules& rules);

// The table: a heading, then one line per puzzle, its problems at the end of the line. A cell the
// rules did not ask to search shows "-"; the footnote says so, and is empty when the rules asked
// for everything.
std::string CheckTableHeading();
std::string CheckTableLine(const PuzzleCheck& check, const CheckRules& rules);
std::string CheckTableFootnote(const CheckRules& rules);

}  // namespace pebron::tools
