// The whole state of the game in one struct: the puzzle set, the records, the selection
// filters, and the play and editor state of the puzzle on the board.
//
// Arrays are indexed the way the game counts: puzzles from 1 (slot 0 unused), board columns
// and rows from 1 to 16, path steps from 1. Cell arrays are indexed [puzzle][x][y], x being the
// column (1 = left) and y the row (1 = top).
//
// The struct is a few hundred kilobytes: keep it on the heap.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace pebron {

inline constexpr int MaxPuzzles = 100;   // puzzles 1..100 in one set
inline constexpr int MaxStones = 100;    // stones in one puzzle, and steps in one path
inline constexpr int BoardSize = 16;     // columns and rows
inline constexpr int PointCount = BoardSize * BoardSize;
inline constexpr int MaxLevel = 6;       // 6 ("古典") only ever comes from the set file
inline constexpr int MaxEditorLevel = 5; // the editor cycles 1..5

// The column of a recorded step. A stage added by the editor has steps that were never given a
// value: they are written as an empty field and read back as unset, unlike a reset record,
// whose columns are 0.
using PathColumn = std::optional<int>;
// A recorded path keeps every puzzle's steps, so it stores them a byte each (a column or row
// is 0..16): 30 KB for a full set rather than 122.
using StoredColumn = std::optional<std::int8_t>;
using StoredRow = std::int8_t;

template <class T>
using PerPuzzle = std::array<T, MaxPuzzles + 1>;
template <class T>
using PerStep = std::array<T, MaxStones + 1>;
template <class T>
using PerLine = std::array<T, BoardSize + 1>;  // per column or per row, 1..16
// A cell holds the digit its row stores (1 a stone, 0 none, any other digit kept as stored):
// one byte each keeps the two boards of every puzzle in 58 KB rather than 233.
using Cell = std::int8_t;
using Cells = PerPuzzle<PerLine<PerLine<Cell>>>;

struct GameData {
  // --- shared with the secondary windows ---
  int PuzzleCount = 0;                // 0..100
  PerPuzzle<int> PuzzleLevel{};       // 1..6
  PerPuzzle<int> ClearFlag{};         // 1 when the puzzle has a record
  PerPuzzle<std::string> ClearDate{}; // "" or "yy-mm-dd"
  PerPuzzle<int> RecordLength{};      // length of the recorded path, 0 without a record
  int LevelFilter = 0;                // 0 any level, 1..5 that level
  int ClearFilter = 0;                // 0 any, 1 not cleared, 2 cleared

  // --- the main window's ---
  int CurrentPuzzle = 0;
  PerPuzzle<int> StoneTotal{};                   // stones of each puzzle, as the set file states
  PerPuzzle<PerLine<std::string>> PuzzleRows{};  // [p][y]: 16 characters, "1" a stone
  Cells PuzzleCells{};                           // [p][x][y]: 1 a stone, as stored
  Cells PlayCells{};                             // [p][x][y]: stones still on the board in play
  int TakenCount = 0;                            // ordinal of the next stone to take
  PerStep<int> PathX{};                          // the path of the current play
  PerStep<int> PathY{};
  int ClearedCount = 0;                          // puzzles with a record
  PerPuzzle<PerStep<StoredColumn>> RecordPathX{};  // [p][k]
  PerPuzzle<PerStep<StoredRow>> RecordPathY{};     // [p][k]
  int EditorMode = 0;                            // 1 while the stage editor is active
  PerLine<std::string> CoordCaption{};           // captions of the coordinate labels

  bool operator==(const GameData&) const = default;
};

}  // namespace pebron
