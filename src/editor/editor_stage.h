// The stage editor's stage: the puzzle an author composes on the board before it goes into the
// set, and what may be done to it. A click places or removes a stone, up to as many as a puzzle
// may hold; the level cycles 1 to 5; before a save the solver says whether the stage can be
// cleared at all and, from level 3 on, where the game's puzzles have one clearing path, whether
// it found a second. The game (game/game.h) asks the author and writes the set around these.
#pragma once

#include "store/point.h"
#include "store/puzzle.h"

namespace pebron {

struct EditorStage {
  int number = 1;  // its number in the set: after the last puzzle, or its own once saved
  Puzzle puzzle;   // its level, and its stones with their count
  bool changedSinceSave = false;  // changed since it was begun or last saved

  // Stones on the board that a save would keep and leaving would drop.
  bool HasUnsavedStones() const { return changedSinceSave && puzzle.stoneTotal > 0; }
  bool operator==(const EditorStage&) const = default;
};

// An empty stage after the last of `puzzlesInSet` puzzles.
EditorStage EmptyStage(int puzzlesInSet);

// Places a stone at `p` or takes it away. False, with nothing changed, when a stone is to be
// placed on a stage that holds as many as a puzzle may.
bool ToggleStone(EditorStage& stage, Point p);

// The level of the stage: 1, 2, 3, 4, 5, then 1 again. Level 6 only ever comes from the set
// file.
void RaiseLevel(EditorStage& stage);

// What the solver finds of a stage within the budget of positions the hint has: that no path
// clears it, or, from level 3 on, a second clearing path. A stage it cannot decide within the
// budget is neither.
struct StageCheck {
  bool provenUnclearable = false;
  bool severalPaths = false;
};
StageCheck CheckStage(const Puzzle& stage);

}  // namespace pebron
