// What a transition of the game returns: everything that happened, as values a front end
// carries out. It draws the screen the game gives (game/screen.h) and then, in this order,
// rings the bell for a refused take, plays the sounds, shows the messages one by one, and then
// the one question or the one request, if any: a question's chosen answer and a request's reply
// are actions it gives back to the game. A front end that cannot stop and wait (a browser page)
// shows them the same way, one event at a time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/action.h"
#include "play/play.h"
#include "play/stage_filters.h"

namespace pebron {

// The sounds the game makes: a stone taken, and a puzzle cleared. Which file plays which sound
// is the front end's business, and so is whether the player has switched them off.
enum class GameSound { StoneTaken, Cleared };

// A question before something that cannot be undone, or at a start that cannot go on as it is:
// its text, its answers in the order shown, and for each the action that carries it out (none:
// the answer changes nothing). `defaultAnswer` is what Enter gives, `escapeAnswer` what Escape
// and the box's close box give.
struct Answer {
  std::string text;
  std::optional<Action> action;
  bool operator==(const Answer&) const = default;
};
// Which question it is, where a front end shows some in a box of their own name.
enum class QuestionKind { Plain, DamagedSet, DamagedRecords };
struct Question {
  QuestionKind kind = QuestionKind::Plain;
  std::string text;
  std::vector<Answer> answers;
  std::size_t defaultAnswer = 0;
  std::size_t escapeAnswer = 0;
  bool operator==(const Question&) const = default;
};

// --- what the game asks of the front end beyond drawing: a box of its own, whose reply goes
// back to the game as an action, or something of the front end's own ---

// The stage selection dialog, showing `current`.
struct AskStageSelection {
  StageFilters current;
  Consent consent = Consent::NotAsked;
  Action Reply(std::optional<StageFilters> chosen) const {
    return {Command::StartFromSelection, consent, StageSelectionReply{chosen}};
  }
  bool operator==(const AskStageSelection&) const = default;
};
// The level of a new puzzle, `presetLevel` chosen; the front end then makes the puzzle (the
// maker, maker/puzzle_maker.h, off its own thread, with a way to cancel) and gives it back.
// Cancelled, nothing goes back.
struct AskNewPuzzle {
  int presetLevel = 1;
  Consent consent = Consent::NotAsked;
  Action Reply(const Puzzle& made) const { return {Command::MakeNewPuzzle, consent, MadePuzzle{made}}; }
  bool operator==(const AskNewPuzzle&) const = default;
};
// The code box, for コードから開く in play or in the editor. The first time it is preset from the
// clipboard where that holds a code; after a text was refused, with that text.
struct AskPuzzleCode {
  Command command = Command::OpenCode;  // OpenCode or OpenCodeInEditor
  std::optional<std::string> retyped;
  Consent consent = Consent::NotAsked;
  Action Reply(std::string text) const { return {command, consent, TypedCode{std::move(text)}}; }
  bool operator==(const AskPuzzleCode&) const = default;
};
// Puts `text` on the clipboard.
struct CopyToClipboard {
  std::string text;
  bool operator==(const CopyToClipboard&) const = default;
};
// Opens a window of the front end's own, which shows what the game holds and changes nothing.
enum class GameWindow { Rules, PlayHelp, EditorHelp, Records, Version };
struct OpenWindow {
  GameWindow window;
  bool operator==(const OpenWindow&) const = default;
};
// The sound effects switch, a setting of the front end's own.
struct SwitchSoundEffectsSetting {
  bool operator==(const SwitchSoundEffectsSetting&) const = default;
};
// The keyboard cursor over the board, the front end's own: moved by a point, or clicked where
// it stands (the front end gives the game that click).
struct MoveCursor {
  int dx = 0;
  int dy = 0;
  bool operator==(const MoveCursor&) const = default;
};
struct ClickAtCursor {
  bool operator==(const ClickAtCursor&) const = default;
};
// The solution shown stone by stone: the front end keeps the time. After `afterMs` it gives
// Step(), which takes the next stone and asks again while stones are left; a key or a click of
// the player's before then gives Stop() instead, and does nothing else.
inline constexpr int SolutionStepMs = 250;  // about four stones a second
struct NextSolutionStone {
  int afterMs = SolutionStepMs;
  Action Step() const { return Command::TakeSolutionStone; }
  Action Stop() const { return Command::StopSolution; }
  bool operator==(const NextSolutionStone&) const = default;
};
using Request = std::variant<std::monostate, AskStageSelection, AskNewPuzzle, AskPuzzleCode, CopyToClipboard,
                             OpenWindow, SwitchSoundEffectsSetting, MoveCursor, ClickAtCursor, NextSolutionStone>;

// Whether the game ends: quit by the player (the front end lets the game keep the puzzle in
// progress, Game::End, and closes), or failed, at a start that cannot go on or when the files
// read again are damaged (the front end ends at once, writing nothing).
enum class GameEnd { No, Quit, Failed };

struct Outcome {
  std::optional<TakeVerdict> verdict;  // a click's in play
  bool beep = false;                   // a take refused
  std::vector<GameSound> sounds;
  std::vector<std::string> messages;   // each in a box with OK alone
  std::optional<Question> question;
  Request request;
  GameEnd end = GameEnd::No;

  // `later` happened after this: its effects follow these.
  void Then(Outcome later);

  static Outcome Message(std::string text);
  static Outcome Asking(Question question);
  static Outcome Requesting(Request request);
  static Outcome Sound(GameSound sound);
  static Outcome Ending(GameEnd end);
  bool operator==(const Outcome&) const = default;
};

}  // namespace pebron
