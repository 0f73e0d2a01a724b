#include "game/hint_answer.h"

#include <string>
#include <vector>

#include "play/game_texts.h"
#include "play/play.h"
#include "solver/hint.h"

namespace pebron {

namespace {

// Where the player can go back to: `stonesBack` of the `taken` stones (solver/hint.h).
std::string WayBack(int stonesBack, size_t taken) {
  if (stonesBack == 0) return HintEitherWay;
  if (static_cast<size_t>(stonesBack) == taken) return HintRestartWay;
  return HintStonesBackBefore + std::to_string(stonesBack) + HintStonesBackAfter;
}

}  // namespace

HintAnswer AnswerHint(const Play& play, bool puzzleInSet) {
  // Once cleared, the play is over until a stone is given back.
  if (play.Cleared()) return {std::nullopt, HintClearedMessage};
  // The board of an empty set shows a puzzle that is not there.
  if (!puzzleInSet) return {std::nullopt, EmptySetMessage};
  const solver::StoneBoard puzzle = solver::StoneBoard::FromPuzzle(play.PuzzlePlayed());
  // Nothing to take, rather than nothing that can be cleared.
  if (puzzle.Count() == 0) return {std::nullopt, HintNoStonesMessage};
  const solver::Hint hint = solver::FindHint(puzzle, play.Path());
  switch (hint.verdict) {
    case solver::HintVerdict::TakeNext:
      return {hint.next, {}};
    case solver::HintVerdict::NoLongerClearable:
      return {std::nullopt, HintNoLongerClearableMessage + WayBack(hint.stonesBack, play.Path().size())};
    case solver::HintVerdict::NeverClearable:
      return {std::nullopt, HintNeverClearableMessage};
    // The game takes only what its rules allow, so its path is always one: a path that is not
    // can only come from damaged data, about which the solver cannot say more.
    // Every stone taken is a clear, which the play has noted already.
    case solver::HintVerdict::Cleared:
    case solver::HintVerdict::NotAPath:
    case solver::HintVerdict::NotFound:
      break;
  }
  return {std::nullopt, HintNotFoundMessage};
}

}  // namespace pebron
