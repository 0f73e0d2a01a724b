#include "store/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "store/data_file.h"
#include "store/file_commit.h"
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
  std::vector<CommittedFile> files = {{PuzzleSetPath(), FormatPuzzleSet(data_)}, {RecordPath(), FormatRecords(data_)}};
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
    PuzzleSetContents set;
    if (auto readError = ReadDataFile(PuzzleSetPath(), text, exists)) return readError;
    if (exists) {
      if (auto parseError = ParsePuzzleSet(text, PuzzleSetPath(), set)) return parseError;
    }
    auto none = std::make_unique<GameData>();
    ApplyPuzzleSet(set, *none);
    ApplyRecords(NoRecords(set), *none);
    std::vector<CommittedFile> files = {{RecordPath(), FormatRecords(*none), true}};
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

std::optional<StoreError> Store::ReplaceData(const GameData& next, bool withSet, std::time_t when,
                                             KeptFiles& kept, const std::string* setBytes) {
  kept = {};
  if (auto error = NotWritten(withSet ? PuzzleSetPath() : RecordPath())) return error;
  std::vector<CommittedFile> files;
  if (withSet) files.push_back({PuzzleSetPath(), setBytes ? *setBytes : FormatPuzzleSet(next), true});
  files.push_back({RecordPath(), FormatRecords(next), true});
  if (auto error = Commit(files, when)) return error;
  if (withSet) kept.puzzleSet = files.front().keptPath;
  kept.records = files.back().keptPath;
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

// Whether puzzle `p` of `a` and puzzle `q` of `b` have the same stones, and so the same paths.
bool SameStones(const GameData& a, int p, const GameData& b, int q) {
  return a.StoneTotal[p] == b.StoneTotal[q] && a.PuzzleCells[p] == b.PuzzleCells[q];
}

// Gives each puzzle of `next` the record of a puzzle of `old` with the same stones: the longest
// such record, that of the same number among equals. Returns how many puzzles got one.
int CarryRecordsOfSamePuzzles(const GameData& old, GameData& next) {
  int carried = 0;
  for (int p = 1; p <= next.PuzzleCount; ++p) {
    int best = 0;
    for (int q = 1; q <= old.PuzzleCount; ++q) {
      if (old.ClearFlag[q] != 1 || !SameStones(old, q, next, p)) continue;
      if (best == 0 || old.RecordLength[q] > old.RecordLength[best] ||
          (old.RecordLength[q] == old.RecordLength[best] && q == p))
        best = q;
    }
    if (best == 0) continue;
    next.ClearFlag[p] = old.ClearFlag[best];
    next.ClearDate[p] = old.ClearDate[best];
    next.RecordLength[p] = old.RecordLength[best];
    next.RecordPathX[p] = old.RecordPathX[best];
    next.RecordPathY[p] = old.RecordPathY[best];
    ++carried;
  }
  next.ClearedCount = carried;
  return carried;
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
  const int carried = CarryRecordsOfSamePuzzles(data_, *next);
  // The player's set becomes the bundled file byte for byte, as the first start copies it.
  if (auto error = ReplaceData(*next, true, when, kept, &bytes)) return error;
  kept.recordsCarried = carried;
  return std::nullopt;
}

}  // namespace pebron
