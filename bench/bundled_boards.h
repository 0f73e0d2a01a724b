// The stones of every puzzle of the set the game ships, for the benchmarks that solve or grade
// them. The benchmark is built with PEBRON_ASSETS_DIR naming the assets folder.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "solver/stone_board.h"
#include "store/data_file.h"
#include "store/puzzle_set_file.h"

namespace pebron::bench {

// Ends the benchmark `program` when the shipped set cannot be read: its figures would mean nothing.
inline std::vector<solver::StoneBoard> BundledBoards(const char* program) {
  const std::string path = PEBRON_ASSETS_DIR "MENDATA.txt";
  std::string text;
  bool exists = false;
  PuzzleSet set;
  if (ReadDataFile(path, text, exists) || !exists || ParsePuzzleSet(text, path, set)) {
    std::fprintf(stderr, "%s: cannot read %s\n", program, path.c_str());
    std::exit(1);
  }
  std::vector<solver::StoneBoard> boards;
  for (const Puzzle& puzzle : set.puzzles) boards.push_back(solver::StoneBoard::FromPuzzle(puzzle));
  return boards;
}

}  // namespace pebron::bench
