#include "store/puzzle_set_file.h"

#include <algorithm>

#include "store/board.h"
#include "store/field_reader.h"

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

std::optional<StoreError> ParsePuzzleSet(std::string_view text, const std::string& path,
                                         PuzzleSetContents& out) {
  FieldReader in(text, path);
  out.puzzles.clear();
  int count = 0;
  if (!in.TakeInt(0, MaxPuzzles, {.before = PuzzleCountName.c_str(), .field = Field::PuzzleCount}, count))
    return in.Error();
  out.puzzles.resize(count);
  for (int p = 1; p <= count; ++p) {
    StoredPuzzle& puzzle = out.puzzles[p - 1];
    if (!in.TakeInt(1, MaxLevel, {.before = LevelName.c_str(), .puzzle = p, .field = Field::Level},
                    puzzle.level))
      return in.Error();
    if (!in.TakeInt(0, MaxStones, {.before = StoneTotalName.c_str(), .puzzle = p, .field = Field::StoneTotal},
                    puzzle.stoneTotal))
      return in.Error();
    for (int y = 1; y <= BoardSize; ++y) {
      if (!in.TakeText({"", p, y, RowNameAfter.c_str(), Field::Row}, puzzle.rows[y], IsRow))
        return in.Error();
    }
  }
  if (!in.TakeEnd({.before = "ファイルの終わり", .field = Field::FileEnd})) return in.Error();
  return std::nullopt;
}

void ApplyPuzzleSet(const PuzzleSetContents& set, GameData& data) {
  data.PuzzleCount = static_cast<int>(set.puzzles.size());
  for (int p = 1; p <= data.PuzzleCount; ++p) {
    const StoredPuzzle& puzzle = set.puzzles[p - 1];
    data.PuzzleLevel[p] = puzzle.level;
    data.StoneTotal[p] = puzzle.stoneTotal;
    for (int y = 1; y <= BoardSize; ++y) {
      data.PuzzleRows[p][y] = puzzle.rows[y];
      SetRowCells(data.PuzzleCells[p], y, puzzle.rows[y]);
    }
    data.PlayCells[p] = data.PuzzleCells[p];
  }
}

std::string FormatPuzzleSet(const GameData& data) {
  std::string text;
  text.reserve(8 + static_cast<size_t>(data.PuzzleCount) * (8 + BoardSize * 20));
  text += std::to_string(data.PuzzleCount) + "\r\n";
  for (int p = 1; p <= data.PuzzleCount; ++p) {
    text += std::to_string(data.PuzzleLevel[p]) + "\r\n";
    text += std::to_string(data.StoneTotal[p]) + "\r\n";
    for (int y = 1; y <= BoardSize; ++y) text += "\"" + data.PuzzleRows[p][y] + "\"\r\n";
  }
  return text;
}

}  // namespace pebron
