// The game's transitions in the stage editor: entering and leaving it, placing stones, the
// level, an empty stage, a code's stage, and the save, with the questions before stones not
// saved are dropped and before a stage that no path clears is saved.
#include <string>

#include "game/game.h"
#include "play/game_texts.h"
#include "store/puzzle_code.h"

namespace pebron {

bool Game::RoomForAPuzzle(Outcome& outcome) const {
  if (store_.Set().Count() < MaxPuzzles) return true;
  outcome.messages.push_back(NoMorePuzzlesMessage);
  return false;
}

bool Game::MayDropUnsavedStones(const Action& action, const char* then, Outcome& outcome) const {
  const auto* stage = std::get_if<EditorStage>(&state_.board);
  if (!stage || !stage->HasUnsavedStones() || action.consent == Consent::Given) return true;
  outcome.question = Question{QuestionKind::Plain,
                              UnsavedStageBefore + std::to_string(stage->number) + UnsavedStageAfter + then,
                              {{YesAnswer, Action(action.command, Consent::Given, action.reply)}, {NoAnswer, std::nullopt}},
                              1,
                              1};
  return false;
}

Outcome Game::EnterEditor(const Action& action) {
  Outcome outcome;
  if (!RoomForAPuzzle(outcome) || !MayLeaveOutsidePuzzle(action, outcome) || !RoomForAPuzzle(outcome)) return outcome;
  // A recorded path listed before stays while the editor has the board.
  state_.board = EmptyStage(store_.Set().Count());
  state_.play = Play();
  state_.clearNews = ClearNews::None;
  return outcome;
}

// Leaving drops what was not saved: the start-up sequence reads both files again.
Outcome Game::LeaveEditor(const Action& action) {
  Outcome outcome;
  if (!MayDropUnsavedStones(action, LeaveEditorQuestion, outcome)) return outcome;
  outcome.Then(StartUpSequence());
  return outcome;
}

Outcome Game::PlaceOrRemoveStone(Point p) {
  if (!ToggleStone(std::get<EditorStage>(state_.board), p)) return Outcome::Message(NoMoreStonesMessage);
  return {};
}

Outcome Game::RaiseLevel() {
  pebron::RaiseLevel(std::get<EditorStage>(state_.board));
  return {};
}

// An unsaved stage starts again empty; a saved one that was changed is left as saved for the
// next.
Outcome Game::StartEmptyStage(const Action& action) {
  Outcome outcome;
  if (!RoomForAPuzzle(outcome)) return outcome;
  const bool unsaved = std::get<EditorStage>(state_.board).number > store_.Set().Count();
  if (!MayDropUnsavedStones(action, unsaved ? EraseStageQuestion : NextStageQuestion, outcome)) return outcome;
  state_.board = EmptyStage(store_.Set().Count());
  return outcome;
}

Outcome Game::SaveStage(const Action& action) {
  EditorStage& stage = std::get<EditorStage>(state_.board);
  if (stage.puzzle.stoneTotal == 0) return {};
  // A stage the solver cannot decide within its budget is saved without a question: the
  // question says why, and there would be no why to say. Said yes to, the stage is one that no
  // path clears, so it has no second path either.
  StageCheck check;
  if (action.consent != Consent::Given) {
    check = CheckStage(stage.puzzle);
    if (check.provenUnclearable)
      return Outcome::Asking(Question{QuestionKind::Plain,
                                   UnclearableStageQuestion,
                                   {{SaveAnywayAnswer, Action(Command::SaveStage, Consent::Given)},
                                    {DoNotSaveAnswer, std::nullopt}},
                                   1,
                                   1});
  }
  // Neither file changes when the save fails: the stage stays as it was before this save.
  if (auto error = store_.SaveStage(stage.number - 1, stage.puzzle)) return Outcome::Message(error->Message());
  stage.changedSinceSave = false;
  std::string saved = StageSavedBefore + std::to_string(stage.number) + StageSavedAfter;
  // Saved all the same: the author may mean it, or change the stage and save it again.
  if (check.severalPaths) saved += std::string("\n") + SeveralPathsNote;
  return Outcome::Message(saved);
}

Outcome Game::OpenCodeInEditor(const Action& action) {
  Outcome outcome;
  const auto* typed = std::get_if<TypedCode>(&action.reply);
  if (!typed) {
    outcome.request = AskPuzzleCode{Command::OpenCodeInEditor, std::nullopt, action.consent};
    return outcome;
  }
  CodedPuzzle coded;
  if (!ReadTypedCode(action, *typed, coded, outcome) || !MayDropUnsavedStones(action, OpenCodeInEditorQuestion, outcome) ||
      !RoomForAPuzzle(outcome))
    return outcome;
  EditorStage stage = EmptyStage(store_.Set().Count());
  stage.puzzle = StoredOf(coded);
  stage.changedSinceSave = true;
  state_.board = stage;
  return outcome;
}

}  // namespace pebron
