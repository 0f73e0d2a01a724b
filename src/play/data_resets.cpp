#include "play/data_resets.h"

#include <ctime>
#include <optional>
#include <vector>

#include "play/game_texts.h"

namespace pebron {

void DataResets::ResetRecords() {
  const std::string question =
      ResetRecordsQuestionBefore + std::to_string(store_.RecordsOfSet().clearedCount) + ResetRecordsQuestionAfter;
  if (view_.Ask(question, {YesAnswer, NoAnswer}) != 0) return;
  Store::KeptFiles kept;
  if (auto error = store_.ResetRecords(std::time(nullptr), kept)) {
    TellFailed(*error);
    return;
  }
  TellDone(RecordsResetDone, kept);
}

void DataResets::ResetStageData() {
  std::string question = ResetStageDataQuestionBefore + std::to_string(store_.Set().Count()) + ResetStageDataQuestionAfter;
  bool bundled = false;
  if (store_.HasBundledSet()) {
    question += std::string(ResetStageDataChoice) + ResetStageDataKeeping;
    const size_t answer = view_.Ask(question, {RestoreBundledSetAnswer, EmptySetAnswer, CancelAnswer});
    if (answer == 2) return;
    bundled = answer == 0;
  } else {
    question += std::string(ResetStageDataToEmpty) + ResetStageDataKeeping + ResetStageDataQuestion;
    if (view_.Ask(question, {YesAnswer, NoAnswer}) != 0) return;
  }
  Store::KeptFiles kept;
  const std::time_t now = std::time(nullptr);
  if (auto error = bundled ? store_.RestoreBundledSet(now, kept) : store_.ResetStageData(now, kept)) {
    TellFailed(*error);
    return;
  }
  // The old puzzles are gone from memory too: the board shows what the next start will show,
  // rather than stones that can no longer be taken.
  engine_.StartFromFirstUncleared();
  std::string done = bundled ? BundledSetRestored : StageDataResetDone;
  if (kept.recordsCarried > 0) done += RecordsCarriedBefore + std::to_string(kept.recordsCarried) + RecordsCarriedAfter;
  // An empty set leaves nothing to play: the box says where puzzles are made.
  TellDone(done, kept, store_.Set().Count() == 0 ? EmptySetMessage : "");
}

void DataResets::TellDone(const std::string& done, const Store::KeptFiles& kept, const char* after) {
  std::string text = done;
  if (!kept.puzzleSet.empty() || !kept.records.empty()) text += std::string("\n") + KeptFilesLead;
  for (const std::string* path : {&kept.puzzleSet, &kept.records})
    if (!path->empty()) text += "\n" + *path;
  if (*after) text += std::string("\n\n") + after;
  view_.MessageBox(text);
}

void DataResets::TellFailed(const StoreError& error) {
  // A write left half-way says where every file is instead, and the game writes no more.
  if (error.kind == StoreError::Kind::Unsettled) {
    view_.MessageBox(error.Message());
    return;
  }
  view_.MessageBox(error.Message() + "\n" + NothingResetMessage);
}

}  // namespace pebron
