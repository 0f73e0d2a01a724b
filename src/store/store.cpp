#include "store/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "store/data_file.h"
#include "store/puzzle_set_file.h"
#include "store/record_file.h"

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
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string stem = folder_ + "MYDATA-" + stamp;
  // A bound only against a folder that answers "taken" to every name.
  constexpr int MaxTries = 10000;
  int result = EEXIST;
  for (int n = 1; n <= MaxTries && result == EEXIST; ++n) {
    asidePath = n == 1 ? stem + ".txt" : stem + "-" + std::to_string(n) + ".txt";
    result = RenameWithoutReplacing(RecordPath(), asidePath);
  }
  if (result == 0) return std::nullopt;
  asidePath.clear();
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

void Store::ClearAllRecords() {
  data_.ClearedCount = 0;
  for (int p = 1; p <= data_.PuzzleCount; ++p) {
    data_.ClearFlag[p] = 0;
    data_.ClearDate[p].clear();
    data_.RecordLength[p] = 0;
    // A reset record has columns 0, not unset: its path lines read "0,0".
    for (int k = 1; k <= data_.StoneTotal[p]; ++k) {
      data_.RecordPathX[p][k] = 0;
      data_.RecordPathY[p][k] = 0;
    }
  }
}

std::optional<StoreError> Store::ResetRecords() {
  const auto before = std::make_unique<GameData>(data_);
  ClearAllRecords();
  if (auto error = SaveRecords()) {
    data_ = *before;
    return error;
  }
  return std::nullopt;
}

std::optional<StoreError> Store::ResetStageData() {
  const auto before = std::make_unique<GameData>(data_);
  ClearAllRecords();
  data_.PuzzleCount = 0;
  // Every puzzle slot back to its state at program start: no puzzle, no record.
  for (int p = 1; p <= MaxPuzzles; ++p) {
    data_.PuzzleLevel[p] = 0;
    data_.StoneTotal[p] = 0;
    data_.PuzzleRows[p] = {};
    data_.PuzzleCells[p] = {};
    data_.PlayCells[p] = {};
    data_.ClearFlag[p] = 0;
    data_.ClearDate[p].clear();
    data_.RecordLength[p] = 0;
    data_.RecordPathX[p] = {};
    data_.RecordPathY[p] = {};
  }
  if (auto error = SavePuzzleSetAndRecords()) {
    data_ = *before;
    return error;
  }
  return std::nullopt;
}

}  // namespace pebron
