// The puzzle store: loading the set and the records into the data model, writing them back,
// and the resets that replace them, keeping the old files.
//
// Loading parses both files completely before anything in memory changes, so a damaged file
// leaves the game as it was. Every write replaces its file whole (data_file.h); where a set
// and its records change together, they are written as one (file_commit.h), so the two files
// on disk always belong together.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "store/file_commit.h"
#include "store/game_data.h"
#include "store/store_error.h"

namespace pebron {

inline constexpr const char* PuzzleSetFileName = "MENDATA.txt";
inline constexpr const char* RecordFileName = "MYDATA.txt";

class Store {
 public:
  // `folder` ends in "/"; the game passes Mypath(), tests a folder of their own.
  Store(GameData& data, std::string folder);

  const std::string& Folder() const { return folder_; }
  std::string PuzzleSetPath() const { return folder_ + PuzzleSetFileName; }
  std::string RecordPath() const { return folder_ + RecordFileName; }

  // Reads "MENDATA.txt" and then "MYDATA.txt". A missing set file gives an empty set, a
  // missing record file no records. On an error nothing in memory has changed.
  std::optional<StoreError> LoadData();

  // Writes "MENDATA.txt" from the count, levels, stone totals and rows of puzzles
  // 1..PuzzleCount. The record file must be written right after: use SavePuzzleSetAndRecords.
  std::optional<StoreError> SavePuzzleSet();
  // Writes "MYDATA.txt" from the records of puzzles 1..PuzzleCount.
  std::optional<StoreError> SaveRecords();
  // Writes the set and the records as one (file_commit.h): after a kill or a failure at any
  // step, the old pair or the new one. An error of kind Unsettled (the files could be neither
  // put in place nor back) means the game writes nothing more in this run.
  std::optional<StoreError> SavePuzzleSetAndRecords();

  // At start, before anything is read: finishes or undoes a write of both files that a kill or
  // a failure left half-way (file_commit.h). An error means the files could not be put
  // together: the game must not start.
  std::optional<StoreError> SettleInterruptedWrite();

  // Whether a damaged record file, or a damaged set with its records, can be set aside:
  // nothing when the game may rename files in its folder, else why not (a read-only disk, or a
  // run that writes nothing). Only looks.
  std::optional<StoreError> CheckRecordFileCanBeSetAside() const { return CheckCanBeSetAside(RecordPath()); }
  std::optional<StoreError> CheckPuzzleSetCanBeSetAside() const { return CheckCanBeSetAside(PuzzleSetPath()); }
  // Renames the record file beside itself, every byte kept, to its dated name (set_aside.h:
  // "MYDATA-20261213-180512.txt"), which the rename itself finds free. `asidePath` receives the
  // name. The game then starts without records, as if it had never had a record file. A record
  // file that is a link stays one: the file it leads to is set aside beside itself, and a record
  // file without records takes its place, as one write (file_commit.h).
  std::optional<StoreError> SetRecordFileAside(std::time_t when, std::string& asidePath);

  // From now on, this run of the game writes nothing: every write reports so instead, and
  // every file stays as it is. For a game that cannot make sure it runs alone on its folder.
  void WriteNothing() { writeNothing_ = true; }
  // The same, and the record file is no longer read: the game goes on without records, and
  // the record file stays as it is. For a damaged record file that could not be set aside.
  void StartWithoutRecords() {
    writeNothing_ = true;
    withoutRecords_ = true;
  }

  // Removes what writes of the two files left behind when they were killed (data_file.h),
  // except what a write not yet settled still needs.
  void RemoveLeftoverTemporaryFiles() const;

  // Installed: the set the game came with (game_folders.h), which the player may go back to.
  void SetBundledSet(std::string path) { bundledSet_ = std::move(path); }
  bool HasBundledSet() const { return !bundledSet_.empty(); }

  // The files a reset replaced, kept beside themselves under their dated names (set_aside.h):
  // where each went, empty for a file that was not there.
  struct KeptFiles {
    std::string puzzleSet;
    std::string records;
    int recordsCarried = 0;  // back to the bundled set: puzzles whose records went with them
  };
  // The resets. Each first sets aside the files it replaces, then writes them anew, and only
  // then changes memory; on failure memory and every file stay as they were. `when` dates the
  // names of the files set aside.
  // "記録の初期化": every puzzle uncleared; the record file is replaced.
  std::optional<StoreError> ResetRecords(std::time_t when, KeptFiles& kept);
  // "面データの初期化": an empty set and no records; both files are replaced. The puzzles in
  // memory are emptied too, so that nothing of the old set can still be played, cleared or
  // attach its record to a stage saved later.
  std::optional<StoreError> ResetStageData(std::time_t when, KeptFiles& kept);
  // The same, but the set becomes the bundled one, byte for byte, as at the first start. A
  // bundled puzzle whose stones are the same as those of a puzzle of the set replaced keeps
  // that puzzle's record (the longest, where several have the same stones); the old files are
  // kept all the same. Only with a bundled set.
  //
  // Both serve a damaged set at start too, before anything is loaded: the damaged set and its
  // records are kept, and the game starts with the empty or the bundled set.
  std::optional<StoreError> RestoreBundledSet(std::time_t when, KeptFiles& kept);

 private:
  // Writes the record file of `next`, after the set file (`setBytes` or that of `next`) when
  // `withSet`, keeping the old files; then `next` becomes the game's data.
  std::optional<StoreError> ReplaceData(const GameData& next, bool withSet, std::time_t when, KeptFiles& kept,
                                        const std::string* setBytes = nullptr);
  std::optional<StoreError> CheckCanBeSetAside(const std::string& path) const;
  // Writes `files` as one (file_commit.h), and writes nothing more when they are left unsettled.
  std::optional<StoreError> Commit(std::vector<CommittedFile>& files, std::time_t when);
  // The error a write reports once the game writes nothing.
  std::optional<StoreError> NotWritten(const std::string& path) const;

  GameData& data_;
  std::string folder_;
  bool writeNothing_ = false;
  bool withoutRecords_ = false;
  std::string bundledSet_;
};

}  // namespace pebron
