/*
 * Parses and writes the puzzle set file. ParsePuzzleSet reads the count and then hands each puzzle
 * to TakePuzzle, which the puzzle-in-progress file shares. FormatPuzzleSet writes the count and
 * then PuzzleLines for each puzzle, in the same field order that TakePuzzle reads. All reading
 * goes through one FieldReader, and the parser returns its error at the first field that fails.
 */
#include "store/puzzle_set_file.h"

#include <algorithm>


namespace pebron {
namespace {

using Field = StoreError::Field;

bool IsRow(std::string_view row) {
  // Any digit is kept as stored; only "1" counts as a stone.
  return row.size() == BoardSize &&
         std::all_of(row.begin(), row.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The fields whose limits are the game's own, named with those limits.
const std::string PuzzleCountName = "問題数 " + WholeNumberWords(0, MaxPuzzles);
const std::string LevelName = "レベル " + WholeNumberWords(1, MaxLevel);
const std::string StoneTotalName = "石数 " + WholeNumberWords(0, MaxStones);
const std::string RowNameAfter = " 段目 (" + std::to_string(BoardSize) + " 桁の \"0\" と \"1\")";

}  // namespace

bool TakePuzzle(FieldReader& in, int number, Puzzle& out) {
  // Level comes before the stone total, the order PuzzleLines writes them.
  if (!in.TakeInt(1, MaxLevel, {.before = LevelName.c_str(), .puzzle = number, .field = Field::Level}, out.level))
    return false;
  if (!in.TakeInt(0, MaxStones, {.before = StoneTotalName.c_str(), .puzzle = number, .field = Field::StoneTotal},
                  out.stoneTotal))
    return false;
  std::string row;
  for (int y = 1; y <= BoardSize; ++y) {
    if (!in.TakeText({"", number, y, RowNameAfter.c_str(), Field::Row}, row, IsRow)) return false;
    // Column x is character x − 1, and each digit is stored as its value 0..9: row "0110…" puts 1
    // at columns 2 and 3.
    for (int x = 1; x <= BoardSize; ++x) out.digits[PointIndex(x, y)] = static_cast<std::int8_t>(row[x - 1] - '0');
  }
  return true;
}

std::optional<StoreError> ParsePuzzleSet(std::string_view text, const std::string& path, PuzzleSet& out) {
  FieldReader in(text, path);
  out.puzzles.clear();
  int count = 0;
  if (!in.TakeInt(0, MaxPuzzles, {.before = PuzzleCountName.c_str(), .field = Field::PuzzleCount}, count))
    return in.Error();
  // On a failed parse `out` keeps this size, with the puzzles after the failing one left default;
  // a count of 0 reads no puzzles.
  out.puzzles.resize(count);
  for (int number = 1; number <= count; ++number)
    if (!TakePuzzle(in, number, out.puzzles[number - 1])) return in.Error();
  if (!in.TakeEnd({.before = "ファイルの終わり", .field = Field::FileEnd})) return in.Error();
  return std::nullopt;
}

std::string PuzzleLines(const Puzzle& puzzle) {
  std::string text = std::to_string(puzzle.level) + "\r\n" + std::to_string(puzzle.stoneTotal) + "\r\n";
  for (int y = 1; y <= BoardSize; ++y) {
    text += '"';
    // '0' plus the stored value turns it back into the digit TakePuzzle read.
    for (int x = 1; x <= BoardSize; ++x) text += static_cast<char>('0' + puzzle.digits[PointIndex(x, y)]);
    text += "\"\r\n";
  }
  return text;
}

std::string FormatPuzzleSet(const PuzzleSet& set) {
  std::string text;
  // The reserve covers the count line, and for each puzzle its level and stone lines plus about 20
  // bytes for each row: 16 digits, 2 quotes, CR LF. It changes only the capacity.
  text.reserve(8 + set.puzzles.size() * (8 + BoardSize * 20));
  text += std::to_string(set.Count()) + "\r\n";
  for (const Puzzle& puzzle : set.puzzles) text += PuzzleLines(puzzle);
  return text;
}

}  // namespace pebron
