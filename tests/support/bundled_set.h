// The bundled set, read as the game reads it, for tests that hold something to every one of its
// puzzles. The test's target defines PEBRON_ASSETS_DIR.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/data_file.h"
#include "store/puzzle_set_file.h"

namespace pebron::testing {

inline std::vector<StoredPuzzle> BundledPuzzles() {
  const std::string path = PEBRON_ASSETS_DIR "MENDATA.txt";
  std::string text;
  bool exists = false;
  PuzzleSetContents set;
  EXPECT_FALSE(ReadDataFile(path, text, exists));
  EXPECT_TRUE(exists);
  EXPECT_FALSE(ParsePuzzleSet(text, path, set));
  return set.puzzles;
}

}  // namespace pebron::testing
