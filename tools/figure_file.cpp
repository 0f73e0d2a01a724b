/*
 * Reads a text of figures: an "= LEVEL NAME" line opens each one, and lines of 'o' and '.' below
 * it form its drawing, while blank lines and '#' lines are skipped. When the next header or the
 * end of the text is reached, the drawing becomes a centred board. The first bad line stops the
 * reading and sets the error to its line number and the quoted start of the line.
 */
#include "tools/figure_file.h"

#include "maker/random_walk.h"
#include "tools/printable_text.h"

namespace pebron::tools {
namespace {

// How much of a wrong line the error quotes: a whole line of a binary file may be long.
constexpr size_t kLineShown = 40;

bool IsDrawingLine(std::string_view line) {
  return !line.empty() && line.find_first_not_of("o.") == std::string_view::npos;
}

}  // namespace

bool ReadFigures(std::string_view text, std::vector<Figure>& figures, FigureFileError& error) {
  figures.clear();
  std::vector<int> nameLines;  // the line of each figure's "= LEVEL NAME"
  std::vector<std::string> drawing;
  // Gives the gathered drawing to the last figure. It is called before each header and at the end,
  // so each drawing line belongs to the header above it.
  const auto finish = [&]() {
    if (!figures.empty()) figures.back().board = maker::Centred(solver::StoneBoard::FromPicture(drawing));
    drawing.clear();
  };

  int lineNumber = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // Drops the carriage return of CRLF line endings.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto fail = [&](const std::string& what) {
      error = {lineNumber, what + ": " + QuotedStart(line, kLineShown)};
      return false;
    };

    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '=') {
      finish();
      // "= LEVEL NAME"
      const size_t levelAt = line.find_first_not_of(' ', 1);
      // Example: in "= 3 Cat", levelAt is 2 and the level is 3, so the name is "Cat". The level is
      // one digit, and the name must hold at least one character.
      if (levelAt == std::string_view::npos || line[levelAt] < '1' || line[levelAt] > '0' + MaxEditorLevel ||
          line.size() < levelAt + 3 || line[levelAt + 1] != ' ')
        return fail("expected \"= LEVEL NAME\" with a level from 1 to " + std::to_string(MaxEditorLevel));
      figures.push_back({std::string(line.substr(levelAt + 2)), line[levelAt] - '0', {}});
      nameLines.push_back(lineNumber);
      continue;
    }
    if (figures.empty()) return fail("a drawing before the first \"= LEVEL NAME\" line");
    if (!IsDrawingLine(line)) return fail("a drawing line holds only 'o' and '.'");
    if (line.size() > BoardSize || drawing.size() == BoardSize)
      return fail("the drawing is larger than the " + std::to_string(BoardSize) + " x " + std::to_string(BoardSize) +
                  " board");
    drawing.emplace_back(line);
  }
  finish();
  // A header with no drawing lines, or one drawn only with '.', is reported at its header line.
  for (size_t i = 0; i < figures.size(); ++i)
    if (figures[i].board.Count() == 0) {
      error = {nameLines[i], "figure " + Quoted(figures[i].name) + " has no stones"};
      return false;
    }
  return true;
}

}  // namespace pebron::tools
