#include "store/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "store/data_file.h"
#include "store/puzzle_set_file.h"
#include "store/record_file.h"
#include "store/set_aside.h"

namespace pebron {

Store::Store(GameData& data, std::string folder) : data_(data), folder_(std::move(folder)) {
  if (folder_.empty() || folder_.back() != '/') folder_ += '/';
}

std::optional<StoreError> Store::LoadData() {
  std::string text;
  bool exists = false;

  PuzzleSetContents set;
  if (auto error = ReadDataFile(PuzzleSetPath(), text, exists)) return error;
  if (exists) {
    if (auto error = ParsePuzzleSet(text, PuzzleSetPath(), set)) return error;
  }

  RecordContents records;
  exists = false;
  if (!withoutRecords_) {
    if (auto error = ReadDataFile(RecordPath(), text, exists)) return error;
  }
  if (exists) {
    if (auto error = ParseRecords(text, RecordPath(), set, records)) return error;
  } else {
    records = NoRecords(set);
  }

  ApplyPuzzleSet(set, data_);
  ApplyRecords(records, data_);
  return std::nullopt;
}

std::optional<StoreError> Store::NotWritten(const std::string& path) const {
  if (!writeNothing_) return std::nullopt;
  StoreError error;
  error.kind = StoreError::Kind::NotWritten;
  error.path = path;
  return error;
}

std::optional<StoreError> Store::SavePuzzleSet() {
  if (auto error = NotWritten(PuzzleSetPath())) return error;
  return ReplaceDataFile(PuzzleSetPath(), FormatPuzzleSet(data_));
}

std::optional<StoreError> Store::SaveRecords() {
  if (auto error = NotWritten(RecordPath())) return error;
  return ReplaceDataFile(RecordPath(), FormatRecords(data_));
}

std::optional<StoreError> Store::SavePuzzleSetAndRecords() {
  if (auto error = NotWritten(PuzzleSetPath())) return error;
  std::string previousSet;
  bool hadSet = false;
  if (auto error = ReadDataFile(PuzzleSetPath(), previousSet, hadSet)) {
    // Without the old bytes the pair could not be put back together after a failed second
    // rename, so nothing is written.
    error->kind = StoreError::Kind::WriteFailed;
    return error;
  }
  PendingReplacement set;
  PendingReplacement records;
  if (auto error = PrepareReplacement(PuzzleSetPath(), FormatPuzzleSet(data_), set)) return error;
  if (auto error = PrepareReplacement(RecordPath(), FormatRecords(data_), records)) {
    AbandonReplacement(set);
    return error;
  }
  if (auto error = CommitReplacement(set)) {
    AbandonReplacement(records);
    return error;
  }
  if (auto error = CommitReplacement(records)) {
    if (hadSet) {
      ReplaceDataFile(PuzzleSetPath(), previousSet);
    } else {
      ::unlink(PuzzleSetPath().c_str());
    }
    return error;
  }
  return std::nullopt;
}

std::optional<StoreError> Store::CheckRecordFileCanBeSetAside() const {
  if (::faccessat(AT_FDCWD, folder_.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return std::nullopt;
  StoreError error;
  error.kind = StoreError::Kind::SetAsideFailed;
  error.path = RecordPath();
  error.systemError = errno;
  return error;
}

std::optional<StoreError> Store::SetRecordFileAside(std::time_t when, std::string& asidePath) {
  const int result = SetAside(RecordPath(), when, asidePath);
  if (result == 0) return std::nullopt;
  StoreError error;
  error.kind = StoreError::Kind::SetAsideFailed;
  error.path = RecordPath();
  error.systemError = result;
  return error;
}

void Store::RemoveLeftoverTemporaryFiles() const {
  pebron::RemoveLeftoverTemporaryFiles(PuzzleSetPath());
  pebron::RemoveLeftoverTemporaryFiles(RecordPath());
}

std::optional<StoreError> Store::ReplaceData(const GameData& next, bool withSet, std::time_t when,
                                             KeptFiles& kept, const std::string* setBytes) {
  kept = {};
  if (auto error = NotWritten(withSet ? PuzzleSetPath() : RecordPath())) return error;
  std::vector<KeptReplacement> files;
  if (withSet) files.push_back({PuzzleSetPath(), setBytes ? *setBytes : FormatPuzzleSet(next)});
  files.push_back({RecordPath(), FormatRecords(next)});
  if (auto error = ReplaceKeepingOld(files, when)) return error;
  if (withSet) kept.puzzleSet = files.front().asidePath;
  kept.records = files.back().asidePath;
  data_ = next;
  return std::nullopt;
}

namespace {

// Every puzzle of the set uncleared. A reset record has columns 0, not unset: its path lines
// read "0,0".
void ClearAllRecords(GameData& data) {
  data.ClearedCount = 0;
  for (int p = 1; p <= data.PuzzleCount; ++p) {
    data.ClearFlag[p] = 0;
    data.ClearDate[p].clear();
    data.RecordLength[p] = 0;
    for (int k = 1; k <= data.StoneTotal[p]; ++k) {
      data.RecordPathX[p][k] = 0;
      data.RecordPathY[p][k] = 0;
    }
  }
}

// Every puzzle slot back to its state at program start: no puzzle, no record.
void EmptyEveryPuzzle(GameData& data) {
  data.PuzzleCount = 0;
  data.ClearedCount = 0;
  for (int p = 1; p <= MaxPuzzles; ++p) {
    data.PuzzleLevel[p] = 0;
    data.StoneTotal[p] = 0;
    data.PuzzleRows[p] = {};
    data.PuzzleCells[p] = {};
    data.PlayCells[p] = {};
    data.ClearFlag[p] = 0;
    data.ClearDate[p].clear();
    data.RecordLength[p] = 0;
    data.RecordPathX[p] = {};
    data.RecordPathY[p] = {};
  }
}

}  // namespace

std::optional<StoreError> Store::ResetRecords(std::time_t when, KeptFiles& kept) {
  const auto next = std::make_unique<GameData>(data_);
  ClearAllRecords(*next);
  return ReplaceData(*next, false, when, kept);
}

std::optional<StoreError> Store::ResetStageData(std::time_t when, KeptFiles& kept) {
  const auto next = std::make_unique<GameData>(data_);
  EmptyEveryPuzzle(*next);
  return ReplaceData(*next, true, when, kept);
}

std::optional<StoreError> Store::RestoreBundledSet(std::time_t when, KeptFiles& kept) {
  kept = {};
  std::string bytes;
  bool exists = false;
  if (auto error = ReadDataFile(bundledSet_, bytes, exists)) return error;
  if (!exists) {
    StoreError error;
    error.kind = StoreError::Kind::Missing;
    error.path = bundledSet_;
    return error;
  }
  PuzzleSetContents set;
  if (auto error = ParsePuzzleSet(bytes, bundledSet_, set)) return error;
  const auto next = std::make_unique<GameData>(data_);
  EmptyEveryPuzzle(*next);
  ApplyPuzzleSet(set, *next);
  ApplyRecords(NoRecords(set), *next);
  // The player's set becomes the bundled file byte for byte, as the first start copies it.
  return ReplaceData(*next, true, when, kept, &bytes);
}

}  // namespace pebron
