// The side panel's number, level and stone count, as play and the stage editor both show them.
#pragma once

#include "play/screen.h"

namespace pebron {

// The puzzle's number: its digits, at most three.
void ShowPuzzleNumber(Screen& screen, int number);
// The level's digits, or "古典" for level 6.
void ShowLevel(Screen& screen, int level);
// The stones the puzzle states, or the stage in the editor holds.
void ShowStoneCount(Screen& screen, int stones);

}  // namespace pebron
