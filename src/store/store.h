// The puzzle store: loading the set and the records into the data model, writing them back,
// and the two commands that throw data away.
//
// Loading parses both files completely before anything in memory changes, so a damaged file
// leaves the game as it was. Every write replaces its file whole (data_file.h); where a set
// and its records must change together, a failure of the second write puts the first file
// back, so the two files on disk always belong together.
#pragma once

#include <ctime>
#include <optional>
#include <string>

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
  // Writes the set and the records as a pair: both are written and flushed first and then
  // renamed into place one right after the other; if the second cannot be put in place, the
  // set file is put back as it was, so that the two files still match.
  std::optional<StoreError> SavePuzzleSetAndRecords();

  // Where a damaged record file is set aside: beside it, named with the local date and time of
  // `when` ("MYDATA-20261213-180512.txt"), with "-2", "-3", … added where that name is taken.
  std::string RecordAsidePath(std::time_t when) const;
  // Renames the record file to `asidePath`, every byte kept; the game then starts without
  // records, as if it had never had a record file.
  std::optional<StoreError> SetRecordFileAside(const std::string& asidePath);

  // Removes what writes of the two files left behind when they were killed (data_file.h).
  void RemoveLeftoverTemporaryFiles() const;

  // Empties the record of every puzzle of the set, in memory only.
  void ClearAllRecords();

  // "記録の初期化": every puzzle uncleared, the record file rewritten. If the write fails,
  // the records in memory are kept as they were.
  std::optional<StoreError> ResetRecords();
  // "面データの初期化": an empty set, both files rewritten. The puzzles in memory are emptied
  // too, so that nothing of the old set can still be played, cleared or attach its record to
  // a stage saved later. If a write fails, memory and both files stay as they were.
  std::optional<StoreError> ResetStageData();

 private:
  GameData& data_;
  std::string folder_;
};

}  // namespace pebron
