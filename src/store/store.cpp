#include "store/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "store/data_file.h"
#include "store/file_commit.h"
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

std::optional<StoreError> Store::AddPuzzle(const Puzzle& puzzle, Record record) {
  StoredData next = data_;
  next.set.puzzles.push_back(puzzle);
  next.records.ofPuzzles.emplace_back();
  next.records.Put(next.records.ofPuzzles.size() - 1, std::move(record));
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
  std::vector<CommittedFile> files = {{PuzzleSetPath(), FormatPuzzleSet(data.set)},
                                      {RecordPath(), FormatRecords(data.records, data.set)}};
  return Commit(files, 0);
}

std::optional<StoreError> Store::Commit(std::vector<CommittedFile>& files, std::time_t when) {
  auto error = CommitFiles(folder_, files, when);
  // Files that are neither the old pair nor the new one: nothing more is written until the next
  // start has put them together.
  if (error && error->kind == StoreError::Kind::Unsettled) writeNothing_ = true;
  return error;
}

std::optional<StoreError> Store::SettleInterruptedWrite() {
  if (writeNothing_) return std::nullopt;
  return SettleInterruptedCommit(folder_);
}

std::optional<StoreError> Store::CheckCanBeSetAside(const std::string& path) const {
  if (auto error = NotWritten(path)) return error;
  if (::faccessat(AT_FDCWD, folder_.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return std::nullopt;
  StoreError error;
  error.kind = StoreError::Kind::SetAsideFailed;
  error.path = path;
  error.systemError = errno;
  return error;
}

std::optional<StoreError> Store::SetRecordFileAside(std::time_t when, std::string& asidePath) {
  asidePath.clear();
  StoreError error;
  error.kind = StoreError::Kind::SetAsideFailed;
  error.path = RecordPath();
  if (const LinkEnd end = FollowLinks(RecordPath()); end.path != RecordPath() && !end.dangling && !end.error) {
    // A link stays a link: the file it leads to is set aside, and a record file without a
    // record takes its place, so that the link leads somewhere and the next clear writes there.
    std::string text;
    bool exists = false;
    PuzzleSet set;
    if (auto readError = ReadDataFile(PuzzleSetPath(), text, exists)) return readError;
    if (exists) {
      if (auto parseError = ParsePuzzleSet(text, PuzzleSetPath(), set)) return parseError;
    }
    std::vector<CommittedFile> files = {{RecordPath(), FormatRecords(NoRecords(set), set), true}};
    if (auto commitError = Commit(files, when)) {
      if (commitError->kind == StoreError::Kind::WriteFailed) commitError->kind = StoreError::Kind::SetAsideFailed;
      return commitError;
    }
    asidePath = files.front().keptPath;
    return std::nullopt;
  }
  const int result = SetAside(RecordPath(), when, asidePath);
  if (result == 0) return std::nullopt;
  error.systemError = result;
  return error;
}

void Store::RemoveLeftoverTemporaryFiles() const {
  // A write that could not be settled still needs its files.
  const std::vector<std::string> keep = NamesInJournal(folder_);
  pebron::RemoveLeftoverTemporaryFiles(PuzzleSetPath(), keep);
  pebron::RemoveLeftoverTemporaryFiles(RecordPath(), keep);
  RemoveLeftoverJournal(folder_);
}

std::optional<StoreError> Store::ReplaceData(StoredData next, bool withSet, std::time_t when, KeptFiles& kept,
                                             const std::string* setBytes) {
  kept = {};
  if (auto error = NotWritten(withSet ? PuzzleSetPath() : RecordPath())) return error;
  std::vector<CommittedFile> files;
  if (withSet) files.push_back({PuzzleSetPath(), setBytes ? *setBytes : FormatPuzzleSet(next.set), true});
  files.push_back({RecordPath(), FormatRecords(next.records, next.set), true});
  if (auto error = Commit(files, when)) return error;
  if (withSet) kept.puzzleSet = files.front().keptPath;
  kept.records = files.back().keptPath;
  data_ = std::move(next);
  return std::nullopt;
}

namespace {

// Gives each puzzle of `next` the record of a puzzle of `old` with the same stones, and so the
// same paths: the longest such record, that of the same number among equals. Returns how many
// puzzles got one.
int CarryRecordsOfSamePuzzles(const StoredData& old, StoredData& next) {
  int carried = 0;
  for (size_t p = 0; p < next.set.puzzles.size(); ++p) {
    const Record* best = nullptr;
    for (size_t q = 0; q < old.set.puzzles.size() && q < old.records.ofPuzzles.size(); ++q) {
      const Record& record = old.records.ofPuzzles[q];
      if (!record.cleared || !old.set.puzzles[q].SameStones(next.set.puzzles[p])) continue;
      if (!best || record.length > best->length || (record.length == best->length && q == p)) best = &record;
    }
    if (!best) continue;
    next.records.ofPuzzles[p] = *best;
    ++carried;
  }
  next.records.clearedCount = carried;
  return carried;
}

}  // namespace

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
  const int carried = CarryRecordsOfSamePuzzles(data_, next);
  // The player's set becomes the bundled file byte for byte, as the first start copies it.
  if (auto error = ReplaceData(std::move(next), true, when, kept, &bytes)) return error;
  kept.recordsCarried = carried;
  return std::nullopt;
}

}  // namespace pebron
