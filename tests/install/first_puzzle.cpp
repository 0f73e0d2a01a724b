// What the installed game's test needs to know of the first puzzle of a set, in screen pixels of
// the game's window where the game places it (its client area's corner at ClientScreenX/Y, as
// it is without a window manager):
//   first_puzzle stones SET   a line per board point: x y 1|0, a pixel inside the point's
//                             circle, off the grid lines, and whether the puzzle has a stone there
//   first_puzzle path SET     a line per stone of a clearing path found by the solver, in the
//                             order to take them: x y, the middle of the stone's click target
#include <cstdio>
#include <string>

#include "solver/solver.h"
#include "store/data_file.h"
#include "store/puzzle_set_file.h"
#include "tools/puzzle_check.h"
#include "ui/board_geometry.h"
#include "ui/main_window_layout.h"

namespace {

using namespace pebron;

// The rectangle of point (x, y), its circle and its click target, on the screen.
ui::PixelRect PointOnScreen(int x, int y) {
  ui::PixelRect rect = ui::PointRect((y - 1) * ui::BoardLines + (x - 1));
  rect.x += ui::ClientScreenX;
  rect.y += ui::ClientScreenY;
  return rect;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: first_puzzle stones|path SET\n");
    return 2;
  }
  const std::string mode = argv[1];
  std::string text;
  bool exists = false;
  PuzzleSet set;
  if (auto error = ReadDataFile(argv[2], text, exists); error || !exists) {
    std::fprintf(stderr, "first_puzzle: cannot read %s\n", argv[2]);
    return 1;
  }
  if (auto error = ParsePuzzleSet(text, argv[2], set); error || set.puzzles.empty()) {
    std::fprintf(stderr, "first_puzzle: %s holds no puzzle\n", argv[2]);
    return 1;
  }
  const solver::StoneBoard stones = solver::StoneBoard::FromPuzzle(set.puzzles.front());

  if (mode == "stones") {
    for (int y = 1; y <= ui::BoardLines; ++y) {
      for (int x = 1; x <= ui::BoardLines; ++x) {
        // A quarter of a circle off the middle, away from the grid lines: black on a stone, the
        // board's yellow where there is none.
        const ui::PixelRect point = PointOnScreen(x, y);
        const int offset = ui::PointSize / 4;
        std::printf("%d %d %d\n", point.x + point.width / 2 + offset, point.y + point.height / 2 + offset,
                    stones.Has({x, y}) ? 1 : 0);
      }
    }
    return 0;
  }
  if (mode == "path") {
    solver::SolveOptions anyPath;
    anyPath.pathCap = 1;
    anyPath.findLongest = false;
    const solver::Solution solution = solver::Solve(stones, anyPath);
    if (solution.clearable != solver::Clearable::Yes) {
      std::fprintf(stderr, "first_puzzle: the solver finds no clearing path\n");
      return 1;
    }
    for (const solver::Point& stone : solution.longestPath) {
      const ui::PixelRect point = PointOnScreen(stone.x, stone.y);
      std::printf("%d %d\n", point.x + point.width / 2, point.y + point.height / 2);
    }
    return 0;
  }
  std::fprintf(stderr, "usage: first_puzzle stones|path SET\n");
  return 2;
}
