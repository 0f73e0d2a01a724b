// The hand-drawn figures of the bundled set: a small text file, one figure after another.
//
//   # a comment
//   = 2 flower          <- level and name
//   ..o.o..
//   .ooooo.             <- the drawing: 'o' a stone, '.' an empty point, at most 16 × 16
//   ooo.ooo
//
// Blank lines and comment lines may stand anywhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solver/stone_board.h"

namespace pebron::tools {

struct Figure {
  std::string name;
  int level = 1;
  solver::StoneBoard board;  // centred on the board
};

// What is wrong with a figures file, and on which line (1-based); what it quotes from the file
// is shown printable (printable_text.h).
struct FigureFileError {
  int line = 0;
  std::string what;
};

// Reads every figure, or returns false with `error`.
bool ReadFigures(std::string_view text, std::vector<Figure>& figures, FigureFileError& error);

}  // namespace pebron::tools
