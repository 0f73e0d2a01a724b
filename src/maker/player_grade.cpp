#include "maker/player_grade.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "solver/dead_ends.h"
#include "solver/position.h"

namespace pebron::maker {
namespace {

using solver::DeadEnd;
using solver::Move;
using solver::Position;

// Ways a line of play ends, as bits: the dead ends, and a stone with no move left.
constexpr unsigned kStuck = 1u << 5;
unsigned Bit(DeadEnd why) { return 1u << static_cast<int>(why); }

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

// What a position that cannot lead to a clear costs the player: the positions thought through
// before every way on from it has broken a rule (itself included unless it breaks one at once),
// the moves the deepest of those ways takes, and the rules they break.
struct WrongWork {
  double positions = 0;
  int look = 0;
  unsigned reasons = 0;
};

// Both questions remembered by position, so that a position reached again in another order
// costs one look-up; both give up, with Exhausted(), once too many positions are remembered.
class Reasoner {
 public:
  Reasoner(size_t maxPositions, std::stop_token stop)
      : maxPositions_(maxPositions), stop_(std::move(stop)) {}

  // Out of positions to remember, or asked to stop: every answer from now on is cut short.
  bool Exhausted() const {
    return clears_.size() + wrong_.size() >= maxPositions_ || stop_.stop_requested();
  }

  // Whether some line of play from p clears the board.
  bool Clears(Position& p) {
    if (p.remaining == 0) return true;
    if (Exhausted()) return false;
    const uint64_t key = Key(p);
    if (const auto known = clears_.find(key); known != clears_.end()) return known->second;
    bool clears = false;
    if (!solver::CannotBeCleared(p)) {
      Move moves[4];
      const int count = solver::LegalMoves(p, moves);
      const int x = p.x, y = p.y;
      const uint8_t incoming = p.incoming;
      for (int i = 0; i < count && !clears; ++i) {
        p.Take(moves[i].x, moves[i].y, moves[i].direction);
        clears = Clears(p);
        p.Untake(x, y, incoming);
      }
    }
    clears_.emplace(key, clears);
    return clears;
  }

  // p cannot lead to a clear.
  WrongWork Wrong(Position& p) {
    // A position met before is looked up before its dead ends are proved again: the proofs
    // cost more than the look-up.
    const uint64_t key = Key(p);
    if (const auto known = wrong_.find(key); known != wrong_.end()) return known->second;
    if (const DeadEnd why = solver::WhyCannotBeCleared(p); why != DeadEnd::None)
      return {0, 0, Bit(why)};
    Move moves[4];
    const int count = solver::LegalMoves(p, moves);
    if (count == 0) return {0, 0, kStuck};
    if (Exhausted()) return {};
    WrongWork work{1, 0, 0};
    const int x = p.x, y = p.y;
    const uint8_t incoming = p.incoming;
    for (int i = 0; i < count; ++i) {
      p.Take(moves[i].x, moves[i].y, moves[i].direction);
      const WrongWork next = Wrong(p);
      p.Untake(x, y, incoming);
      work.positions += next.positions;
      work.look = std::max(work.look, next.look + 1);
      work.reasons |= next.reasons;
    }
    wrong_.emplace(key, work);
    return work;
  }

 private:
  static uint64_t Key(const Position& p) { return p.Hash(p.IncomingThatMatters()); }

  size_t maxPositions_;
  std::stop_token stop_;
  std::unordered_map<uint64_t, bool> clears_;
  std::unordered_map<uint64_t, WrongWork> wrong_;
};

// A position the player can be in on the way to a clear, and the chance of being there.
struct Reached {
  Position position;
  double chance;
};

// One step's choices seen from one position: what the wrong ones cost, and the right ones.
struct StepCost {
  double effort = 0;  // the wrong positions met before a right choice, on average
  int look = 0;
  unsigned reasons = 0;
  int wrongToThinkThrough = 0;
  std::vector<Position> right;
};

StepCost Weigh(Reasoner& reasoner, std::vector<Position>& choices) {
  StepCost cost;
  double wrong = 0;
  for (Position& choice : choices) {
    if (reasoner.Clears(choice)) {
      cost.right.push_back(choice);
      continue;
    }
    const WrongWork work = reasoner.Wrong(choice);
    wrong += work.positions;
    cost.look = std::max(cost.look, work.look);
    cost.reasons |= work.reasons;
    cost.wrongToThinkThrough += work.positions > 0;
  }
  // In a random order each wrong choice comes before all the right ones with chance
  // 1 / (right + 1).
  cost.effort = wrong / static_cast<double>(cost.right.size() + 1);
  return cost;
}

}  // namespace

std::string PlayerGrade::Describe() const {
  if (!complete) return "not graded: more positions than a grading remembers";
  if (effort == 0) return "every wrong move breaks a rule at once";
  char text[200];
  const std::string where =
      hardestStep == 0 ? "the first stone" : "move " + std::to_string(hardestStep);
  std::snprintf(
      text, sizeof text,
      "%.1f positions to think through, %d %s to try; %s holds %.0f%%, looking %d %s ahead", effort,
      startsToTry, startsToTry == 1 ? "start" : "starts", where.c_str(), 100 * hardestShare,
      hardestLook, hardestLook == 1 ? "move" : "moves");
  std::string line = text;
  if (!hardestReasons.empty()) line += " (" + hardestReasons + ")";
  return line;
}

PlayerGrade GradeForPlayer(const solver::StoneBoard& board, size_t maxPositions,
                           std::stop_token stop) {
  Reasoner reasoner(maxPositions, std::move(stop));
  PlayerGrade grade;
  std::vector<double> stepEffort;
  std::vector<int> stepLook;
  std::vector<unsigned> stepReasons;
  // The player's chance of standing at each position that can still clear, one step at a time;
  // positions reached in several ways are met once, with their chances added.
  std::vector<Reached> layer;
  std::vector<Reached> next;
  std::unordered_map<uint64_t, size_t> nextIndex;

  const auto weighStep = [&](size_t step, double chance, std::vector<Position>& choices) {
    StepCost cost = Weigh(reasoner, choices);
    if (stepEffort.size() <= step) {
      stepEffort.resize(step + 1, 0);
      stepLook.resize(step + 1, 0);
      stepReasons.resize(step + 1, 0);
    }
    stepEffort[step] += chance * cost.effort;
    stepLook[step] = std::max(stepLook[step], cost.look);
    stepReasons[step] |= cost.reasons;
    for (const Position& right : cost.right) {
      if (right.remaining == 0) continue;
      const uint64_t key = right.Hash(right.IncomingThatMatters());
      const auto [at, added] = nextIndex.emplace(key, next.size());
      if (added) next.push_back({right, 0});
      next[at->second].chance += chance / static_cast<double>(cost.right.size());
    }
    return cost;
  };

  // The first stone: any stone of the board.
  const Position start(board);
  std::vector<Position> choices;
  for (const solver::Point& stone : board.Stones()) {
    Position p = start;
    p.Take(stone.x - 1, stone.y - 1, solver::NoDirection);
    choices.push_back(p);
  }
  grade.startsToTry = weighStep(0, 1.0, choices).wrongToThinkThrough;

  for (size_t step = 1; !next.empty(); ++step) {
    layer.swap(next);
    next.clear();
    nextIndex.clear();
    for (Reached& reached : layer) {
      Position& p = reached.position;
      Move moves[4];
      const int count = solver::LegalMoves(p, moves);
      choices.clear();
      for (int i = 0; i < count; ++i) {
        Position after = p;
        after.Take(moves[i].x, moves[i].y, moves[i].direction);
        choices.push_back(after);
      }
      weighStep(step, reached.chance, choices);
    }
  }

  grade.complete = !reasoner.Exhausted();
  for (size_t step = 0; step < stepEffort.size(); ++step) {
    grade.effort += stepEffort[step];
    if (stepEffort[step] > stepEffort[grade.hardestStep])
      grade.hardestStep = static_cast<int>(step);
  }
  if (grade.effort > 0) {
    grade.hardestShare = stepEffort[grade.hardestStep] / grade.effort;
    grade.hardestLook = stepLook[grade.hardestStep];
    grade.hardestReasons = InWords(stepReasons[grade.hardestStep]);
  }
  grade.grade = 1 + static_cast<int>(std::floor(std::log2(1 + grade.effort)));
  return grade;
}

}  // namespace pebron::maker
