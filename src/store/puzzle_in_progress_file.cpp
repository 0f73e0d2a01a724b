/*
 * Reads and writes the puzzle-in-progress file. ParsePuzzleInProgress and FormatPuzzleInProgress
 * turn text into a PuzzleInProgress and back, and use the set file's TakePuzzle and PuzzleLines
 * for the puzzle part. ReadPuzzleInProgress and KeepPuzzleInProgress add the file access around
 * them, and reading and removing first check with lstat that the name is no symbolic link.
 */
#include "store/puzzle_in_progress_file.h"

#include <sys/stat.h>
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
  // The count of taken stones must be at least 1, so a file with nothing taken is refused as no
  // puzzle in progress.
  if (!in.TakeInt(1, MaxPuzzles, {"問題番号"}, kept.number) || !TakePuzzle(in, kept.number, kept.puzzle) ||
      !in.TakeInt(1, MaxStones, {"取った石の数"}, taken))
    return std::nullopt;
  // The path is sized from the count before its points are read, so a file with fewer points fails
  // part way.
  kept.path.resize(taken);
  for (Point& p : kept.path)
    if (!in.TakeInt(1, BoardSize, {"列"}, p.x) || !in.TakeInt(1, BoardSize, {"行"}, p.y)) return std::nullopt;
  // Anything after the last point fails the read, e.g. a third point when the count says 2.
  if (!in.TakeEnd({"ファイルの終わり"})) return std::nullopt;
  return kept;
}

std::string FormatPuzzleInProgress(const PuzzleInProgress& kept) {
  std::string text = std::to_string(kept.number) + "\r\n" + PuzzleLines(kept.puzzle) +
                     std::to_string(kept.path.size()) + "\r\n";
  for (const Point p : kept.path) text += std::to_string(p.x) + "," + std::to_string(p.y) + "\r\n";
  return text;
}

namespace {

bool IsLink(const std::string& path) {
  struct stat status {};
  // lstat looks at the name itself, not at what it leads to; a missing name makes lstat fail and
  // counts as no link.
  return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

}  // namespace

std::optional<PuzzleInProgress> ReadPuzzleInProgress(const std::string& path) {
  if (IsLink(path)) return std::nullopt;
  std::string text;
  bool exists = false;
  // A failed read and a missing file both give nothing, so the game starts as usual.
  if (ReadDataFile(path, text, exists) || !exists) return std::nullopt;
  return ParsePuzzleInProgress(text);
}

std::optional<StoreError> KeepPuzzleInProgress(const std::string& path, const std::optional<PuzzleInProgress>& kept) {
  if (!kept) {
    StoreError error;
    error.kind = StoreError::Kind::WriteFailed;
    error.path = path;
    if (IsLink(path)) {
      error.notPlainFile = "シンボリックリンク";
      return error;
    }
    // A file already gone (ENOENT) counts as removed.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return std::nullopt;
    error.systemError = errno;
    return error;
  }
  // rfind plus one keeps the trailing slash: "/a/b/f.txt" gives "/a/b/"; with no slash, npos + 1
  // wraps to 0 and the folder is "".
  if (auto error = MakePlayerFolder(path.substr(0, path.rfind('/') + 1))) return error;
  return ReplaceFileInPlace(path, FormatPuzzleInProgress(*kept));
}

void RemoveLeftoverPuzzleInProgressFiles(const std::string& path) {
  // An empty path is skipped.
  if (!path.empty()) RemoveLeftoverTemporaryFilesIn(FolderOf(path), NameOf(path));
}

}  // namespace pebron
