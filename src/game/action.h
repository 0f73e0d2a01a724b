// What the player does, as a value: a command, given by a label, a menu item or a key, or as
// the answer to a question or the reply of a front end's box, with what it carries. Every
// question's answer and every box's reply is such an action, which the front end gives back to
// the game (game.h): the game never waits for the player.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "game/command.h"
#include "play/stage_filters.h"
#include "store/puzzle.h"

namespace pebron {

// What the player has already said to a question the command asks on its way.
enum class Consent {
  NotAsked,
  // Yes: go on, and drop what the question named (stones not saved, a puzzle outside the set
  // not added, the data a reset replaces).
  Given,
  // Add the puzzle outside the set to the set first, then go on.
  AddFirst,
};

// The stage selection dialog's reply: the filters chosen with OK, or nothing when it was
// closed with its close box (the filters then stay, and the board still moves).
struct StageSelectionReply {
  std::optional<StageFilters> chosen;
  bool operator==(const StageSelectionReply&) const = default;
};
// A new puzzle the front end had made, off its own thread, at the level the player chose.
struct MadePuzzle {
  Puzzle puzzle;
  bool operator==(const MadePuzzle&) const = default;
};
// The text the player typed or pasted into the code box.
struct TypedCode {
  std::string text;
  bool operator==(const TypedCode&) const = default;
};
using ActionReply = std::variant<std::monostate, StageSelectionReply, MadePuzzle, TypedCode>;

struct Action {
  Command command;
  Consent consent = Consent::NotAsked;
  ActionReply reply = {};

  Action(Command command, Consent consent = Consent::NotAsked, ActionReply reply = {})  // NOLINT: a command is an action
      : command(command), consent(consent), reply(std::move(reply)) {}
  bool operator==(const Action&) const = default;
};

}  // namespace pebron
