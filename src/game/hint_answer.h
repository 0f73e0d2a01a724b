// The answer to the player's request for a hint in play: the stone to mark on the board, or the
// message to show instead. The solver (solver/hint.h) judges the path taken so far on the puzzle
// on the board; this turns its verdict into what the player is shown. A hint changes nothing in
// the game: the play, its path and the records stay as they were.
#pragma once

#include <optional>
#include <string>

namespace pebron {

class Play;
struct GameData;

struct HintAnswer {
  // The point, by its index 0..255, of the stone to take next; nothing when `message` says why
  // there is none.
  std::optional<int> point;
  std::string message;
};

// The hint for the puzzle on the board after the stones taken so far in `play`.
HintAnswer AnswerHint(const GameData& data, const Play& play);

}  // namespace pebron
