#include "store/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "store/data_file.h"
#include "store/puzzle_set_file.h"
#include "store/record_file.h"
#include "store/set_aside.h"

namespace pebron {

Store::Store(std::string folder) : folder_(std::move(folder)) {
  if (folder_.empty() || folder_.back() != '/') folder_ += '/';
}

std::optional<StoreError> Store::LoadData() {
  std::string text;
  bool exists = false;

  StoredData loaded;
  if (auto error = ReadDataFile(PuzzleSetPath(), text, exists)) return error;
  if (exists) {
    if (auto error = ParsePuzzleSet(text, PuzzleSetPath(), loaded.set)) return error;
  }

  exists = false;
  if (!withoutRecords_) {
    if (auto error = ReadDataFile(RecordPath(), text, exists)) return error;
  }
  if (exists) {
    if (auto error = ParseRecords(text, RecordPath(), loaded.set, loaded.records)) return error;
  } else {
    loaded.records = NoRecords(loaded.set);
  }

  data_ = std::move(loaded);
  return std::nullopt;
}

std::optional<StoreError> Store::NotWritten(const std::string& path) const {
  if (!writeNothing_) return std::nullopt;
  StoreError error;
  error.kind = StoreError::Kind::NotWritten;
  error.path = path;
  return error;
}

std::optional<StoreError> Store::KeepRecord(std::size_t index, Record record) {
  data_.records.Put(index, std::move(record));
  return SaveRecords();
}

std::optional<StoreError> Store::SaveStage(std::size_t index, const Puzzle& stage) {
  StoredData next = data_;
  if (index < next.set.puzzles.size()) {
    next.set.puzzles[index] = stage;
  } else {
    next.set.puzzles.push_back(stage);
    next.records.ofPuzzles.push_back(Record::None(stage.stoneTotal));
  }
  if (auto error = WritePair(next)) return error;
  data_ = std::move(next);
  return std::nullopt;
}

std::optional<StoreError> Store::SaveRecords() {
  if (auto error = NotWritten(RecordPath())) return error;
  return ReplaceDataFile(RecordPath(), FormatRecords(data_.records, data_.set));
}

std::optional<StoreError> Store::SavePuzzleSetAndRecords() { return WritePair(data_); }

std::optional<StoreError> Store::WritePair(const StoredData& data) {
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
  if (auto error = PrepareReplacement(PuzzleSetPath(), FormatPuzzleSet(data.set), set)) return error;
  if (auto error = PrepareReplacement(RecordPath(), FormatRecords(data.records, data.set), records)) {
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

std::optional<StoreError> Store::ReplaceData(StoredData next, bool withSet, std::time_t when, KeptFiles& kept,
                                             const std::string* setBytes) {
  kept = {};
  if (auto error = NotWritten(withSet ? PuzzleSetPath() : RecordPath())) return error;
  std::vector<KeptReplacement> files;
  if (withSet) files.push_back({PuzzleSetPath(), setBytes ? *setBytes : FormatPuzzleSet(next.set)});
  files.push_back({RecordPath(), FormatRecords(next.records, next.set)});
  if (auto error = ReplaceKeepingOld(files, when)) return error;
  if (withSet) kept.puzzleSet = files.front().asidePath;
  kept.records = files.back().asidePath;
  data_ = std::move(next);
  return std::nullopt;
}

std::optional<StoreError> Store::ResetRecords(std::time_t when, KeptFiles& kept) {
  // A reset record has columns 0, not unset: its path lines read "0,0".
  StoredData next = data_;
  next.records.clearedCount = 0;
  for (size_t i = 0; i < next.set.puzzles.size(); ++i)
    next.records.ofPuzzles[i] = Record::Reset(next.set.puzzles[i].stoneTotal);
  return ReplaceData(std::move(next), false, when, kept);
}

std::optional<StoreError> Store::ResetStageData(std::time_t when, KeptFiles& kept) {
  return ReplaceData(StoredData{}, true, when, kept);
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
  StoredData next;
  if (auto error = ParsePuzzleSet(bytes, bundledSet_, next.set)) return error;
  next.records = NoRecords(next.set);
  // The player's set becomes the bundled file byte for byte, as the first start copies it.
  return ReplaceData(std::move(next), true, when, kept, &bytes);
}

}  // namespace pebron
