// The puzzle in progress: the play the player left when the game last ended, so that the next
// start opens it again with the same stones taken. It is kept only while stones of a play not
// yet cleared are taken, in the player's state folder ($XDG_STATE_HOME/pebron/, else
// ~/.local/state/pebron/), written as safely as the data files (data_file.h).
//
//   7                    <- the puzzle's number in the set
//   1                    <- its level, its stone count and its 16 rows, as the set file
//   4                       writes a puzzle: the next start compares them with the set's
//   "0110000000000000"
//   ... 15 more rows ...
//   2                    <- the stones taken
//   2,1                  <- each as its column, row, in the order taken
//   3,1
//
// Every line ends in CR LF. A file that is missing or that does not read as this is no puzzle
// in progress: the game then starts as it always does, and says nothing.
//
// The file is the game's own, in a folder of the game's: a symbolic link in its place is none of
// the game's, whatever it leads to, and is neither read, nor written through, nor removed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/point.h"
#include "store/puzzle.h"
#include "store/store_error.h"

namespace pebron {

inline constexpr const char* PuzzleInProgressFileName = "puzzle-in-progress.txt";

struct PuzzleInProgress {
  int number = 1;
  Puzzle puzzle;
  std::vector<Point> path;
  bool operator==(const PuzzleInProgress&) const = default;
};

std::optional<PuzzleInProgress> ParsePuzzleInProgress(std::string_view text);
std::string FormatPuzzleInProgress(const PuzzleInProgress& kept);

// The puzzle in progress kept at `path`; nothing for a missing or damaged file.
std::optional<PuzzleInProgress> ReadPuzzleInProgress(const std::string& path);
// Keeps `kept` at `path`, making the folders it needs, or removes the file when there is
// nothing to keep.
std::optional<StoreError> KeepPuzzleInProgress(const std::string& path, const std::optional<PuzzleInProgress>& kept);
// Removes what killed writes of the file at `path` left beside it (data_file.h).
void RemoveLeftoverPuzzleInProgressFiles(const std::string& path);

}  // namespace pebron
