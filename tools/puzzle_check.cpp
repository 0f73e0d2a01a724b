/*
 * Checks one stored puzzle and formats the result as a table row. CheckPuzzle builds the stone
 * board from the stored rows, solves it under the given rules while timing the solve, and collects
 * the problems it finds as text. When the puzzle is clearable and the search is complete, it also
 * attaches a grade. CheckTableHeading, CheckTableLine and CheckTableFootnote then print the checks
 * in fixed-width columns. The footnote explains any "-" left in the paths, longest or grade
 * columns by the search limits set in CheckRules.
 */
#include "tools/puzzle_check.h"

#include <chrono>
#include <cstdio>

namespace pebron::tools {
namespace {

// Joins the parts with "; ", with nothing before the first part.
std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
  return text;
}

}  // namespace

// Each stored row is a string of digit characters. rows[y][x − 1] becomes the cell at 1-based (x,
// y).
solver::StoneBoard StonesOf(const StoredPuzzle& puzzle) {
  PerLine<PerLine<Cell>> cells{};
  for (int y = 1; y <= BoardSize; ++y)
    for (int x = 1; x <= BoardSize; ++x) cells[x][y] = puzzle.rows[y][x - 1] - '0';
  return solver::StoneBoard::FromCells(cells);
}

PuzzleCheck CheckPuzzle(const StoredPuzzle& puzzle, int number, solver::Solver& solver,
                        const CheckRules& rules) {
  PuzzleCheck check;
  check.number = number;
  check.level = puzzle.level;
  check.statedStones = puzzle.stoneTotal;

  const solver::StoneBoard board = StonesOf(puzzle);
  check.stones = board.Count();

  // The steady clock measures only the solve, in fractional milliseconds.
  const auto start = std::chrono::steady_clock::now();
  check.answer = solver.Solve(board, rules.solve);
  check.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

  const solver::Solution& answer = check.answer;
  switch (answer.clearable) {
    case solver::Clearable::No:
      check.problems.push_back("cannot be cleared");
      break;
    case solver::Clearable::Unknown:
      check.problems.push_back("not decided within " + std::to_string(rules.solve.nodeBudget) +
                               " positions");
      break;
    case solver::Clearable::Yes:
      // A uniqueFromLevel of 0 turns the one-path rule off; otherwise it applies from that level
      // up.
      if (rules.uniqueFromLevel > 0 && check.level >= rules.uniqueFromLevel) {
        if (answer.pathCount > 1) {
          check.problems.push_back(std::to_string(answer.pathCount) +
                                   (answer.CountReachedCap(rules.solve) ? " or more" : "") +
                                   " clearing paths where one is wanted");
        } else if (!answer.complete) {
          check.problems.push_back("whether its path is the only one was not decided within " +
                                   std::to_string(rules.solve.nodeBudget) + " positions");
        }
      }
      break;
  }
  // A grade is computed only for a decided, clearable puzzle.
  if (rules.grade && answer.clearable == solver::Clearable::Yes && answer.complete)
    check.grade = maker::GradeForPlayer(board);
  // A level outside 1 to MaxLevel has no minimum number of stones.
  const int fewest = check.level >= 1 && check.level <= MaxLevel ? rules.fewestStones[check.level] : 0;
  if (check.stones < fewest)
    check.problems.push_back(std::to_string(check.stones) + " stones where level " +
                             std::to_string(check.level) + " has at least " + std::to_string(fewest));
  // The game clears the puzzle when the stated number of stones has been taken.
  if (check.statedStones != check.stones)
    check.problems.push_back("the file says " + std::to_string(check.statedStones) +
                             " stones, its rows hold " + std::to_string(check.stones));
  return check;
}

std::string CheckTableHeading() {
  // The column widths match the format in CheckTableLine.
  return " No. Level Stones   Paths Longest     Positions        ms Grade";
}

// Paths carries "+" when the search stopped early or hit its cap. Longest is exact, a lower bound
// with "+", or "-" when it was not searched. An undecided puzzle keeps "?" in both columns.
std::string CheckTableLine(const PuzzleCheck& check, const CheckRules& rules) {
  const solver::Solution& answer = check.answer;
  std::string paths = "?";
  std::string longest = "?";
  if (answer.clearable == solver::Clearable::No) {
    paths = "0";
    longest = "-";
  } else if (answer.clearable == solver::Clearable::Yes) {
    // "+": this many or more.
    paths = std::to_string(answer.pathCount) +
            (!answer.complete || answer.CountReachedCap(rules.solve) ? "+" : "");
    if (answer.LongestIsExact(rules.solve))
      longest = std::to_string(answer.longestLength);
    else if (rules.solve.findLongest)
      longest = std::to_string(answer.longestLength) + "+";
    else
      longest = "-";
  }
  // snprintf truncates anything past 255 characters rather than overrunning the buffer.
  char line[256];
  std::snprintf(line, sizeof line, "%4d %5d %6d %7s %7s %13llu %9.1f", check.number, check.level,
                check.stones, paths.c_str(), longest.c_str(),
                static_cast<unsigned long long>(answer.nodes), check.milliseconds);
  std::string text = line;
  if (check.grade) {
    // A grade that is not complete shows as "?", still followed by its description.
    const std::string grade = check.grade->complete ? std::to_string(check.grade->grade) : "?";
    std::snprintf(line, sizeof line, " %5s  %s", grade.c_str(), check.grade->Describe().c_str());
    text += line;
  } else if (!rules.grade && answer.clearable == solver::Clearable::Yes) {
    text += "     -";
  }
  if (!check.problems.empty()) text += "  !! " + Joined(check.problems);
  return text;
}

// Lists at most two unsearched items, joined by "and". It returns an empty string when everything
// was searched.
std::string CheckTableFootnote(const CheckRules& rules) {
  std::vector<std::string> unsearched;
  if (!rules.solve.findLongest) unsearched.push_back("the longest length once the count reaches the cap");
  if (!rules.grade) unsearched.push_back("the grade");
  if (unsearched.empty()) return "";
  std::string text = "-: not searched: " + unsearched[0];
  if (unsearched.size() > 1) text += " and " + unsearched[1];
  return text;
}

}  // namespace pebron::tools
