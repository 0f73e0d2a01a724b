#include "game/hint_answer.h"

#include "play/game_texts.h"
#include "play/play.h"
#include "solver/hint.h"

namespace pebron {

HintAnswer AnswerHint(const Play& play) {
  // Once cleared, the play is over until a stone is given back.
  if (play.Cleared()) return {std::nullopt, HintClearedMessage};
  const solver::StoneBoard puzzle = solver::StoneBoard::FromPuzzle(play.PuzzlePlayed());
  // An empty stage, or the empty board of an empty set: nothing to take, rather than nothing
  // that can be cleared.
  if (puzzle.Count() == 0) return {std::nullopt, HintNoStonesMessage};
  const solver::Hint hint = solver::FindHint(puzzle, play.Path());
  switch (hint.verdict) {
    case solver::HintVerdict::TakeNext:
      return {hint.next, {}};
    case solver::HintVerdict::NoLongerClearable:
      return {std::nullopt, HintNoLongerClearableMessage};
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
