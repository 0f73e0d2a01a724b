#include "play/records_table.h"

#include "store/number_text.h"

namespace pebron {
namespace {

// The last `width` characters of the number text, where the digits fit in them; a wider
// number is shown whole rather than cut to its last digits.
std::string Field(int n, size_t width) {
  const std::string text = NumberText(n);
  return text.size() - 1 <= width ? LastOfNumberText(n, width) : text.substr(1);
}

}  // namespace

std::string RecordRowText(int number, const Puzzle& puzzle, const Record& record) {
  std::string row = RecordRowNumberBefore + Field(number, 2) + RecordRowNumberAfter + NumberText(puzzle.level);
  if (!record.cleared) return row + RecordRowNotCleared;
  const std::string& date = record.date;
  const int length = record.length;
  // A length of four digits or more keeps its blank, so that it never runs into the date.
  return row + " " + (date.size() > 8 ? date.substr(date.size() - 8) : date) +
         (length < 1000 ? LastOfNumberText(length, 3) : NumberText(length));
}

int RecordsColumns(int puzzleCount) { return (puzzleCount - 1) / RecordsRowsPerColumn + 1; }

}  // namespace pebron
