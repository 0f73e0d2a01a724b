// The two commands of the option menu that throw data away, "記録の初期化" and
// "面データの初期化". Each names what will go and asks first, the answer that changes nothing
// being the default; on a yes it keeps the files it replaces beside themselves under dated
// names (store/set_aside.h) and says where they went. Installed, the stage data reset may
// also bring back the set the game came with, with the records of its puzzles that the player's
// set holds too. When a file cannot be kept or written, nothing is reset and the player is told
// why; where the files could be neither written nor put back, the box says where each one is,
// and the game writes nothing more until the next start has put them together.
#include <string>

#include "game/game.h"
#include "play/game_texts.h"

namespace pebron {
namespace {

// What was done, and where the files replaced went; then `after`, where it says anything.
std::string Done(const std::string& done, const Store::KeptFiles& kept, const char* after = "") {
  std::string text = done;
  if (!kept.puzzleSet.empty() || !kept.records.empty()) text += std::string("\n") + KeptFilesLead;
  for (const std::string* path : {&kept.puzzleSet, &kept.records})
    if (!path->empty()) text += "\n" + *path;
  if (*after) text += std::string("\n\n") + after;
  return text;
}

std::string Failed(const StoreError& error) {
  // A write left half-way says where every file is instead, and the game writes no more.
  if (error.kind == StoreError::Kind::Unsettled) return error.Message();
  return error.Message() + "\n" + NothingResetMessage;
}

}  // namespace

Outcome Game::ResetRecords(const Action& action) {
  if (action.consent != Consent::Given) {
    const std::string question =
        ResetRecordsQuestionBefore + std::to_string(store_.RecordsOfSet().clearedCount) + ResetRecordsQuestionAfter;
    return Outcome::Asking(Question{QuestionKind::Plain,
                                 question,
                                 {{YesAnswer, Action(Command::ResetRecords, Consent::Given)}, {NoAnswer, std::nullopt}},
                                 1,
                                 1});
  }
  Store::KeptFiles kept;
  if (auto error = store_.ResetRecords(clock_.Now(), kept)) return Outcome::Message(Failed(*error));
  // The board goes on showing what it showed until a puzzle is shown again.
  return Outcome::Message(Done(RecordsResetDone, kept));
}

Outcome Game::ResetStageData() {
  Question question{QuestionKind::Plain,
                    ResetStageDataQuestionBefore + std::to_string(store_.Set().Count()) + ResetStageDataQuestionAfter,
                    {},
                    0,
                    0};
  if (store_.HasBundledSet()) {
    question.text += std::string(ResetStageDataChoice) + ResetStageDataKeeping;
    question.answers = {{RestoreBundledSetAnswer, Action(Command::RestoreBundledSet)},
                        {EmptySetAnswer, Action(Command::EmptyTheSet)},
                        {CancelAnswer, std::nullopt}};
  } else {
    question.text += std::string(ResetStageDataToEmpty) + ResetStageDataKeeping + ResetStageDataQuestion;
    question.answers = {{YesAnswer, Action(Command::EmptyTheSet)}, {NoAnswer, std::nullopt}};
  }
  question.defaultAnswer = question.escapeAnswer = question.answers.size() - 1;
  return Outcome::Asking(std::move(question));
}

Outcome Game::ReplaceSet(bool bundled) {
  Store::KeptFiles kept;
  const std::time_t now = clock_.Now();
  if (auto error = bundled ? store_.RestoreBundledSet(now, kept) : store_.ResetStageData(now, kept))
    return Outcome::Message(Failed(*error));
  // The old puzzles are gone from memory too: the board shows what the next start will show,
  // rather than stones that can no longer be taken.
  ShowChosen(ChooseStartPuzzle(store_.Set(), store_.RecordsOfSet(), FirstUnclearedFilters));
  std::string done = bundled ? BundledSetRestored : StageDataResetDone;
  if (kept.recordsCarried > 0) done += RecordsCarriedBefore + std::to_string(kept.recordsCarried) + RecordsCarriedAfter;
  // An empty set leaves nothing to play: the box says where puzzles are made.
  return Outcome::Message(Done(done, kept, store_.Set().Count() == 0 ? EmptySetMessage : ""));
}

}  // namespace pebron
