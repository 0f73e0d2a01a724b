#include "store/puzzle_in_progress_file.h"

#include <unistd.h>

#include <cerrno>

#include "store/data_file.h"
#include "store/field_reader.h"
#include "store/game_folders.h"
#include "store/puzzle_set.h"
#include "store/puzzle_set_file.h"

namespace pebron {

std::optional<PuzzleInProgress> ParsePuzzleInProgress(std::string_view text) {
  FieldReader in(text, PuzzleInProgressFileName);
  PuzzleInProgress kept;
  int taken = 0;
  if (!in.TakeInt(1, MaxPuzzles, {"問題番号"}, kept.number) || !TakePuzzle(in, kept.number, kept.puzzle) ||
      !in.TakeInt(1, MaxStones, {"取った石の数"}, taken))
    return std::nullopt;
  kept.path.resize(taken);
  for (Point& p : kept.path)
    if (!in.TakeInt(1, BoardSize, {"列"}, p.x) || !in.TakeInt(1, BoardSize, {"行"}, p.y)) return std::nullopt;
  if (!in.TakeEnd({"ファイルの終わり"})) return std::nullopt;
  return kept;
}

std::string FormatPuzzleInProgress(const PuzzleInProgress& kept) {
  std::string text = std::to_string(kept.number) + "\r\n" + PuzzleLines(kept.puzzle) +
                     std::to_string(kept.path.size()) + "\r\n";
  for (const Point p : kept.path) text += std::to_string(p.x) + "," + std::to_string(p.y) + "\r\n";
  return text;
}

std::optional<PuzzleInProgress> ReadPuzzleInProgress(const std::string& path) {
  std::string text;
  bool exists = false;
  if (ReadDataFile(path, text, exists) || !exists) return std::nullopt;
  return ParsePuzzleInProgress(text);
}

std::optional<StoreError> KeepPuzzleInProgress(const std::string& path, const std::optional<PuzzleInProgress>& kept) {
  if (!kept) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return std::nullopt;
    StoreError error;
    error.kind = StoreError::Kind::WriteFailed;
    error.path = path;
    error.systemError = errno;
    return error;
  }
  if (auto error = MakePlayerFolder(path.substr(0, path.rfind('/') + 1))) return error;
  return ReplaceDataFile(path, FormatPuzzleInProgress(*kept));
}

}  // namespace pebron
