/*
 * Grades a puzzle by walking its clearing path and, at each move, finding how many moves ahead a
 * reasoning player must look to see that each other legal move fails. Reasoner answers two
 * questions about a Position. Refuted does a depth-limited search that succeeds only if every line
 * breaks a rule. Clears does a budgeted search for any clearing line. Both apply moves with Take
 * and restore the position with Untake, so callers see it unchanged. The largest look ahead over
 * all steps, plus one, becomes the grade.
 */
#include "tools/player_grade.h"

#include "solver/dead_ends.h"
#include "solver/position.h"

namespace pebron::tools {
namespace {

using solver::DeadEnd;
using solver::Move;
using solver::Position;

// Ways a line of play ends, as bits: the dead ends, and a stone with no move left.
constexpr unsigned kStuck = 1u << 5;
// A DeadEnd's enumerator value picks its bit, so any mix of reasons fits in one unsigned.
unsigned Bit(DeadEnd why) { return 1u << static_cast<int>(why); }

// Joins the names of the set bits in a fixed order, separated by ", ". For example, TwoEnds with
// kStuck gives "two ends, no move left".
std::string InWords(unsigned reasons) {
  std::string words;
  const auto add = [&](unsigned bit, const char* text) {
    if (reasons & bit) words += (words.empty() ? "" : ", ") + std::string(text);
  };
  add(Bit(DeadEnd::Unreachable), "a stone left alone");
  add(Bit(DeadEnd::TwoEnds), "two ends");
  add(Bit(DeadEnd::CutOff), "stones cut off");
  add(Bit(DeadEnd::CrossedTwice), "a stone to cross twice");
  add(kStuck, "no move left");
  return words;
}

class Reasoner {
 public:
  // Whether every line of play from p breaks a rule within `ahead` moves; `reasons` collects
  // the rules broken.
  bool Refuted(Position& p, int ahead, unsigned& reasons) {
    // A cleared board is a success, so that line is not refuted.
    if (p.remaining == 0) return false;
    if (const DeadEnd why = solver::WhyCannotBeCleared(p); why != DeadEnd::None) {
      reasons |= Bit(why);
      return true;
    }
    Move moves[4];
    const int count = solver::LegalMoves(p, moves);
    if (count == 0) {
      reasons |= kStuck;
      return true;
    }
    // At the depth limit no break is visible yet, so the position counts as not refuted.
    if (ahead == 0) return false;
    // The cursor and its incoming direction are saved because Untake needs them to undo each trial
    // move.
    const int x = p.x, y = p.y;
    const uint8_t incoming = p.incoming;
    for (int i = 0; i < count; ++i) {
      p.Take(moves[i].x, moves[i].y, moves[i].direction);
      const bool refuted = Refuted(p, ahead - 1, reasons);
      p.Untake(x, y, incoming);
      // One surviving line is enough to say the position is not refuted. Reasons gathered from
      // earlier siblings stay in `reasons`.
      if (!refuted) return false;
    }
    return true;
  }

  // Whether some line of play from p clears the board, tried up to a number of positions;
  // when that runs out, it is taken to clear.
  bool Clears(Position& p, long& positions) {
    // `positions` is shared by reference across the whole search, so the budget limits the total
    // number of positions visited, not the count per branch.
    if (p.remaining == 0 || --positions < 0) return true;
    if (solver::CannotBeCleared(p)) return false;
    Move moves[4];
    const int count = solver::LegalMoves(p, moves);
    const int x = p.x, y = p.y;
    const uint8_t incoming = p.incoming;
    for (int i = 0; i < count; ++i) {
      p.Take(moves[i].x, moves[i].y, moves[i].direction);
      const bool clears = Clears(p, positions);
      p.Untake(x, y, incoming);
      if (clears) return true;
    }
    return false;
  }
};

}  // namespace

std::string PlayerGrade::Describe() const {
  // For example, grade 3 set at the twelfth move reads "move 12 looks 2 ahead". Grade 12 (an
  // unrefuted wrong move) reads "looks more than 10 ahead".
  std::string where = hardestStep == 0 ? "the first stone" : "move " + std::to_string(hardestStep);
  std::string text;
  if (grade == 1) {
    text += "every wrong move breaks a rule at once";
  } else if (grade > kFarthestLook + 1) {
    text += where + " looks more than " + std::to_string(kFarthestLook) + " ahead";
  } else {
    text += where + " looks " + std::to_string(grade - 1) + " ahead";
  }
  if (!hardestReasons.empty()) text += " (" + hardestReasons + ")";
  text += "; " + std::to_string(startsToTry) + " starts; " + std::to_string(stepsThatLookAhead) + (stepsThatLookAhead == 1 ? " step looks" : " steps look") + " ahead";
  return text;
}

PlayerGrade GradeForPlayer(const solver::StoneBoard& board, const std::vector<solver::Point>& path,
                           bool onlyPath) {
  Reasoner reasoner;
  PlayerGrade grade;
  // Starts at −1 so the first judged step always sets hardestStep, even one that needs no look
  // ahead.
  int hardestAhead = -1;
  unsigned hardestReasons = 0;
  const Position start(board);

  // How far ahead a player must look to see that the position after a wrong move goes wrong:
  // −1 when it does not (it still clears).
  const auto aheadFor = [&](Position& p, unsigned& reasons) {
    for (int ahead = 0; ahead <= kFarthestLook; ++ahead) {
      reasons = 0;
      if (reasoner.Refuted(p, ahead, reasons)) return ahead;
    }
    long positions = 200'000;
    if (!onlyPath && reasoner.Clears(p, positions)) return -1;
    reasons = 0;
    return kFarthestLook + 1;
  };
  // A step takes the largest look ahead over its wrong moves. Ties merge their reasons, and a
  // larger look ahead replaces them. stepAhead starts at 0, so a step whose wrong moves all still
  // clear counts as 0.
  const auto judgeStep = [&](int step, std::vector<Position>& wrong) {
    int stepAhead = 0;
    unsigned stepReasons = 0;
    for (Position& p : wrong) {
      unsigned reasons = 0;
      const int ahead = aheadFor(p, reasons);
      if (ahead > stepAhead) {
        stepAhead = ahead;
        stepReasons = reasons;
      } else if (ahead == stepAhead && ahead >= 0) {
        stepReasons |= reasons;
      }
    }
    if (stepAhead > 0) ++grade.stepsThatLookAhead;
    // Only a strictly larger look ahead moves the hardest step, so the earliest step wins a tie.
    if (stepAhead > hardestAhead) {
      hardestAhead = stepAhead;
      hardestReasons = stepReasons;
      grade.hardestStep = step;
    }
  };

  // The first stone: every other stone is the wrong choice.
  std::vector<Position> wrong;
  // Points are 1-based, while Take works with 0-based coordinates, hence the −1.
  for (const solver::Point& stone : board.Stones()) {
    if (stone == path.front()) continue;
    Position p = start;
    p.Take(stone.x - 1, stone.y - 1, solver::NoDirection);
    wrong.push_back(p);
  }
  for (Position& p : wrong) {
    unsigned reasons = 0;
    // A wrong start counts when it shows no broken rule at depth 0. These starts feed only
    // startsToTry; judgeStep begins at move 1.
    if (!reasoner.Refuted(p, 0, reasons)) ++grade.startsToTry;
  }

  Position along = start;
  along.Take(path.front().x - 1, path.front().y - 1, solver::NoDirection);
  // At each move, the legal move that matches path[k] supplies the direction to follow, and every
  // other legal move becomes a wrong position.
  for (size_t k = 1; k < path.size(); ++k) {
    Move moves[4];
    const int count = solver::LegalMoves(along, moves);
    wrong.clear();
    uint8_t taken = solver::NoDirection;
    for (int i = 0; i < count; ++i) {
      if (moves[i].x == path[k].x - 1 && moves[i].y == path[k].y - 1) {
        taken = moves[i].direction;
        continue;
      }
      Position p = along;
      p.Take(moves[i].x, moves[i].y, moves[i].direction);
      wrong.push_back(p);
    }
    judgeStep(static_cast<int>(k), wrong);
    along.Take(path[k].x - 1, path[k].y - 1, taken);
  }

  // For example, a hardest look ahead of 2 gives grade 3.
  grade.grade = hardestAhead + 1;
  grade.hardestReasons = InWords(hardestReasons);
  return grade;
}

}  // namespace pebron::tools
