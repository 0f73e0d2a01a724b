// Small data files for the store's tests, built the way the game writes them.
#pragma once

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace pebron::testing {

// A 16 × 16 board drawn as rows of '.' (empty) and 'o' (stone); rows left out are empty.
inline std::string SetPuzzleLines(int level, int statedStones, const std::vector<std::string>& drawing) {
  std::string text = std::to_string(level) + "\n" + std::to_string(statedStones) + "\n";
  for (size_t y = 0; y < 16; ++y) {
    std::string row(16, '0');
    if (y < drawing.size())
      for (size_t x = 0; x < drawing[y].size() && x < 16; ++x)
        if (drawing[y][x] == 'o') row[x] = '1';
    text += "\"" + row + "\"\n";
  }
  return text;
}

// The four-stone puzzle at (2,1), (3,1), (3,2), (3,3) used throughout the file examples.
inline const std::vector<std::string> kHook = {".oo", "..o", "..o"};

inline std::string OnePuzzleSet() { return Crlf("1\n" + SetPuzzleLines(1, 4, kHook)); }

// Its record file after a clear on 07-08-16 along (2,1), (3,1), (3,2), (3,3): length 3.
inline std::string OnePuzzleClearedRecords() { return Crlf("1\n1,\"07-08-16\",3\n2,1\n3,1\n3,2\n3,3\n"); }

}  // namespace pebron::testing
