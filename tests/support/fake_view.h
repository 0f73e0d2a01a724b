// A GameView that records what the core asked of the window, for tests without a screen.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "play/game_view.h"

namespace pebron {

// For GoogleTest's messages.
inline void PrintTo(GameSound sound, std::ostream* out) {
  *out << (sound == GameSound::StoneTaken ? "StoneTaken" : "Cleared");
}

}  // namespace pebron

namespace pebron::testing {

class FakeView : public GameView {
 public:
  void Beep() override { ++beeps; }
  void PlaySound(GameSound sound) override { sounds.push_back(sound); }
  void MessageBox(const std::string& text) override {
    messages.push_back(text);
    if (whileMessageIsShown) whileMessageIsShown();
  }
  // Answers with the next of `answers`, by its text; once they run out, with the last answer
  // offered, as Enter or Escape would.
  size_t Ask(const std::string& text, const std::vector<std::string>& offered) override {
    questions.push_back({text, offered});
    if (answers.empty()) return offered.size() - 1;
    const std::string answer = answers.front();
    answers.erase(answers.begin());
    for (size_t i = 0; i < offered.size(); ++i)
      if (offered[i] == answer) return i;
    ADD_FAILURE() << "no answer \"" << answer << "\" offered to: " << text;
    return offered.size() - 1;
  }
  std::optional<StageFilters> ShowStageSelection(const StageFilters& current) override {
    ++stageSelections;
    shownFilters = current;
    return onStageSelection ? onStageSelection() : std::nullopt;
  }
  std::string SystemDate() override { return today; }
  void LoadFailed(const StoreError& error) override { loadErrors.push_back(error); }
  bool AskToSetRecordsAside(const StoreError& error, const std::optional<StoreError>& cannotSetAside) override {
    setAsideOffers.push_back({error, cannotSetAside});
    if (whileSetAsideOfferIsOpen) whileSetAsideOfferIsOpen();
    return setRecordsAside;
  }
  DamagedSetChoice AskAboutDamagedSet(const StoreError& error, const std::optional<StoreError>& cannotSetAside,
                                      bool bundledSet) override {
    damagedSetOffers.push_back({error, cannotSetAside, bundledSet});
    return damagedSetChoice;
  }
  void SaveFailed(const StoreError& error) override { saveErrors.push_back(error); }

  int beeps = 0;
  std::vector<GameSound> sounds;
  std::vector<std::string> messages;
  std::function<void()> whileMessageIsShown;  // what a test looks at while a box stands open
  struct Question {
    std::string text;
    std::vector<std::string> answers;
  };
  std::vector<Question> questions;
  std::vector<std::string> answers;  // what the player will answer, in turn
  int stageSelections = 0;
  // What the player chooses in the dialog: nothing when it is closed with its close box.
  std::function<std::optional<StageFilters>()> onStageSelection;
  StageFilters shownFilters;  // what the dialog showed when it last opened
  std::string today = "2007-08-16";
  std::vector<StoreError> loadErrors;
  // Each offer: the damaged file, and why it cannot be set aside when it cannot.
  std::vector<std::pair<StoreError, std::optional<StoreError>>> setAsideOffers;
  bool setRecordsAside = false;  // the player's answer to the offer
  std::function<void()> whileSetAsideOfferIsOpen;  // what happens before the player answers
  struct DamagedSetOffer {
    StoreError error;
    std::optional<StoreError> cannotSetAside;
    bool bundledSet = false;
  };
  std::vector<DamagedSetOffer> damagedSetOffers;
  DamagedSetChoice damagedSetChoice = DamagedSetChoice::End;  // the player's answer to that offer
  std::vector<StoreError> saveErrors;
};

}  // namespace pebron::testing
