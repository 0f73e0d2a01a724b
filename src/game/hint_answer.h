// The answer to the player's request for a hint in play: the stone to mark on the board, or the
// message to show instead. The solver (solver/hint.h) judges the path taken so far on the puzzle
// on the board; this turns its verdict into what the player is shown. A hint changes nothing in
// the game: the play, its path and the records stay as they were.
#pragma once

#include <optional>
#include <string>

#include "store/point.h"

namespace pebron {

class Play;

struct HintAnswer {
  // The stone to take next; nothing when `message` says why there is none.
  std::optional<Point> stone;
  std::string message;
};

// The hint for the play under way; `puzzleInSet` is false on the board of an empty set, which
// shows a puzzle that is not there.
HintAnswer AnswerHint(const Play& play, bool puzzleInSet);

}  // namespace pebron
