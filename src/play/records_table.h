// The texts of the records window: one fixed-width row per puzzle, in four columns of 25.
//
//   問題  LV ｸﾘｱ年月日 長さ
//   第 7問 3 07-08-16 25      <- cleared: date and length of the record
//   第42問 5 -------- --      <- not cleared
#pragma once

#include <string>

#include "play/game_texts.h"
#include "store/puzzle.h"
#include "store/records.h"

namespace pebron {

inline constexpr int RecordsRowsPerColumn = 25;
inline constexpr int RecordsColumnWidth = 200;  // pixels of the window's outer width per column

// The row of the puzzle numbered `number`. Puzzle 100 is shown whole rather than cut to "00",
// and a length of 1000 or more whole, after a blank.
std::string RecordRowText(int number, const Puzzle& puzzle, const Record& record);

// Columns in use: 1 for 0..25 puzzles, 2 for 26..50, 3 for 51..75, 4 for 76..100.
int RecordsColumns(int puzzleCount);

}  // namespace pebron
