// The game as one value: what the board holds, the play under way, the selection filters, the
// hint's mark with the position it answers, the solution being shown, and what the side panel
// shows of a clear or a recorded path. Only the game's transitions (game.h) change it; the
// screen is drawn from it and from the stored data (draw_screen.h), and nothing of it lives in a
// window.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "editor/editor_stage.h"
#include "play/play.h"
#include "play/stage_filters.h"
#include "store/point.h"
#include "store/puzzle.h"
#include "store/records.h"

namespace pebron {

// A puzzle of the set on the board, by its number from 1. On an empty set the number is 1 and
// the board is empty.
struct SetPuzzleOnBoard {
  int number = 1;
  // The day its record was set, as the status line shows it: read when the puzzle is shown and
  // at each clear, so that a records reset shows at the next showing.
  std::optional<std::string> clearedOn;
  bool operator==(const SetPuzzleOnBoard&) const = default;
};

// A puzzle the set does not hold on the board: a new one the game made, or one opened from its
// code. It writes no file while it is played; adding it to the set makes it a puzzle of the set.
struct OutsidePuzzleOnBoard {
  Puzzle puzzle;
  // Its longest clear so far: the record it takes into the set when it is added.
  std::optional<Record> longestClear;
  // The set's puzzle on the board before it, which 前の問題 and 次の問題 go on from, and the
  // play of it, which the next start opens again.
  int numberBefore = 1;
  Play playBefore;
  bool operator==(const OutsidePuzzleOnBoard&) const = default;
};

using BoardHolds = std::variant<SetPuzzleOnBoard, OutsidePuzzleOnBoard, EditorStage>;

// What the status line says of the clear just made, while the play stays cleared.
enum class ClearNews { None, Cleared, NewRecord };

// The hint's mark: the stone to take next, for the position it was asked in. It goes as soon as
// the position changes: another puzzle, or other stones taken.
struct HintMark {
  Point stone;
  Puzzle puzzle;            // the puzzle played when it was asked
  std::vector<Point> path;  // and the stones taken then
  bool operator==(const HintMark&) const = default;
};

// A recorded path listed in the cells around the board, as it stood when the player asked for
// it: a better record made meanwhile shows at the next asking.
struct ListedRecord {
  int stones = 0;  // the puzzle's stones: the cells the list takes
  Record record;
  bool operator==(const ListedRecord&) const = default;
};

// The solution shown stone by stone (解答を見る): the stones still to take, one at each tick the
// front end gives, and the position the next of them goes on from: the puzzle played and the
// stones taken. It goes as soon as the play leaves that position another way, as the hint's mark
// does, or the player stops it.
struct SolutionShowing {
  std::vector<Point> stonesLeft;
  Puzzle puzzle;
  std::vector<Point> path;
  bool operator==(const SolutionShowing&) const = default;
};

struct GameState {
  // Before the start-up sequence has read the files, the window shows its design state.
  bool started = false;
  BoardHolds board;
  Play play;  // in play; on the editor's board, a play of nothing
  StageFilters filters;
  std::optional<HintMark> hint;
  std::optional<SolutionShowing> solution;
  ClearNews clearNews = ClearNews::None;
  // The cells around the board list a puzzle's record, until another puzzle is shown.
  std::optional<ListedRecord> listedRecord;
  bool operator==(const GameState&) const = default;
};

}  // namespace pebron
