#include "play/records_table.h"

namespace pebron {
namespace {

// A blank and the digits, right-aligned in `width` characters; never cut.
std::string Field(int n, size_t width) {
  std::string text = std::to_string(n);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

std::string RecordRowText(const GameData& data, int p) {
  std::string row =
      RecordRowNumberBefore + Field(p, 2) + RecordRowNumberAfter + " " + std::to_string(data.PuzzleLevel[p]);
  if (data.ClearFlag[p] == 0) return row + RecordRowNotCleared;
  const std::string& date = data.ClearDate[p];
  return row + " " + (date.size() > 8 ? date.substr(date.size() - 8) : date) +
         Field(data.RecordLength[p], 3);
}

int RecordsColumns(int puzzleCount) { return (puzzleCount - 1) / RecordsRowsPerColumn + 1; }

}  // namespace pebron
