// A player at a front end with no screen: carries out what the game's transitions return as a
// window would, and notes it for the tests. It rings no bell and plays no sound but counts them,
// reads each message, answers each question as it was told to (or as Escape would), chooses in
// the stage selection dialog, types codes into the code box and hands the game the new puzzles
// it was given; the ticks of a solution shown it leaves for the test to give. It is the game's
// clock too.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/game.h"

namespace pebron {

// For GoogleTest's messages.
inline void PrintTo(GameSound sound, std::ostream* out) {
  *out << (sound == GameSound::StoneTaken ? "StoneTaken" : "Cleared");
}

}  // namespace pebron

namespace pebron::testing {

class TestPlayer : public Clock {
 public:
  std::time_t Now() const override { return now; }
  std::string Today() const override { return today; }

  // Carries out `outcome`, and whatever the answers and replies it gives lead to.
  void Follow(Game& game, Outcome outcome) {
    for (;;) {
      if (outcome.beep) ++beeps;
      sounds.insert(sounds.end(), outcome.sounds.begin(), outcome.sounds.end());
      for (const std::string& message : outcome.messages) {
        messages.push_back(message);
        if (whileMessageIsShown) whileMessageIsShown();
      }
      if (outcome.end != GameEnd::No) {
        ends.push_back(outcome.end);
        return;
      }
      if (outcome.question) {
        const Question& question = *outcome.question;
        questions.push_back({question.text, AnswerTexts(question), question.kind});
        if (whileQuestionIsOpen) whileQuestionIsOpen();
        const std::optional<Action> action = question.answers[Choose(question)].action;
        if (!action) return;
        outcome = game.Give(*action);
        continue;
      }
      if (const auto* ask = std::get_if<AskStageSelection>(&outcome.request)) {
        ++stageSelections;
        shownFilters = ask->current;
        outcome = game.Give(ask->Reply(onStageSelection ? onStageSelection() : std::nullopt));
        continue;
      }
      if (const auto* ask = std::get_if<AskNewPuzzle>(&outcome.request)) {
        levelsAsked.push_back(ask->presetLevel);
        if (!madePuzzles.empty()) {
          const Puzzle made = madePuzzles.front();
          madePuzzles.pop_front();
          outcome = game.Give(ask->Reply(made));
          continue;
        }
        return;
      }
      if (const auto* ask = std::get_if<AskPuzzleCode>(&outcome.request)) {
        codeBoxes.push_back(ask->retyped);
        if (!codes.empty()) {
          const std::string code = codes.front();
          codes.pop_front();
          outcome = game.Give(ask->Reply(code));
          continue;
        }
        return;
      }
      if (const auto* step = std::get_if<NextSolutionStone>(&outcome.request)) solutionStep = *step;
      if (const auto* copy = std::get_if<CopyToClipboard>(&outcome.request)) clipboard = copy->text;
      if (const auto* open = std::get_if<OpenWindow>(&outcome.request)) windowsOpened.push_back(open->window);
      return;
    }
  }

  int beeps = 0;
  std::vector<GameSound> sounds;
  std::vector<std::string> messages;
  std::function<void()> whileMessageIsShown;  // what a test looks at while a box stands open
  struct SeenQuestion {
    std::string text;
    std::vector<std::string> answers;
    QuestionKind kind = QuestionKind::Plain;
  };
  std::vector<SeenQuestion> questions;
  std::function<void()> whileQuestionIsOpen;  // what happens before the player answers
  // What the player will answer, by the answer's text, in turn; once they run out, as Escape
  // and the close box would.
  std::vector<std::string> answers;
  int stageSelections = 0;
  // What the player chooses in the dialog: nothing when it is closed with its close box.
  std::function<std::optional<StageFilters>()> onStageSelection;
  StageFilters shownFilters;  // what the dialog showed when it last opened
  // The level box: the levels it was preset with, and the puzzles the player has made, in turn;
  // with none left it is cancelled.
  std::vector<int> levelsAsked;
  std::deque<Puzzle> madePuzzles;
  // The code box: what it was preset with each time it opened (nothing: the clipboard's), and
  // what the player types, in turn; with none left it is cancelled.
  std::vector<std::optional<std::string>> codeBoxes;
  std::deque<std::string> codes;
  std::string clipboard;
  // The tick a solution shown waits for, until the test gives it (or its stop).
  std::optional<NextSolutionStone> solutionStep;
  std::vector<GameWindow> windowsOpened;
  std::vector<GameEnd> ends;
  std::string today = "2007-08-16";
  std::time_t now = std::time(nullptr);

 private:
  static std::vector<std::string> AnswerTexts(const Question& question) {
    std::vector<std::string> texts;
    for (const Answer& answer : question.answers) texts.push_back(answer.text);
    return texts;
  }
  std::size_t Choose(const Question& question) {
    if (answers.empty()) return question.escapeAnswer;
    const std::string answer = answers.front();
    answers.erase(answers.begin());
    for (std::size_t i = 0; i < question.answers.size(); ++i)
      if (question.answers[i].text == answer) return i;
    ADD_FAILURE() << "no answer \"" << answer << "\" offered to: " << question.text;
    return question.escapeAnswer;
  }
};

// A game over a folder the test laid out itself, and the player who plays it.
struct GameInFolder {
  explicit GameInFolder(std::string folder) : game(std::move(folder), player) {}
  // The start-up sequence, the player answering its questions: whether the game then plays.
  bool StartUp() {
    player.Follow(game, game.StartUp());
    return game.State().started && (player.ends.empty() || player.ends.back() != GameEnd::Failed);
  }
  void Click(int index) { player.Follow(game, game.Click(index)); }
  void Give(const Action& action) { player.Follow(game, game.Give(action)); }

  TestPlayer player;
  Game game;
};

}  // namespace pebron::testing
