// "MYDATA.txt", the player's records. It has no count of its own: it follows the puzzle set,
// one record per puzzle and one path line per stone of that puzzle.
//
//   1                <- ClearedCount
//   1,"07-08-16",3   <- puzzle 1: flag, date of the record, its length
//   2,1              <- step 1 of the recorded path: column, row
//   ...              <- one line per stone (StoneTotal of the puzzle)
//
// A column that was never set is an empty field (",0"). A record file only makes sense with
// the set it was written for: fields left over at the end mean it was written for another set.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/game_data.h"
#include "store/puzzle_set_file.h"
#include "store/store_error.h"

namespace pebron {

struct StoredRecord {
  int clearFlag = 0;
  std::string clearDate;
  int recordLength = 0;
  std::vector<PathColumn> pathX;  // pathX[k - 1] is step k
  std::vector<int> pathY;
};

struct RecordContents {
  int clearedCount = 0;
  std::vector<StoredRecord> records;  // records[0] is puzzle 1
};

// Reads a whole record file for `set`, or returns the first error, naming `path` and the line.
std::optional<StoreError> ParseRecords(std::string_view text, const std::string& path,
                                       const PuzzleSetContents& set, RecordContents& out);

// The records of a player who has cleared nothing yet: no flags, dates or lengths, and unset
// path columns. Used when there is no record file.
RecordContents NoRecords(const PuzzleSetContents& set);

// Puts parsed records into the data model for puzzles 1..set size.
void ApplyRecords(const RecordContents& records, GameData& data);

// The exact text of the record file for puzzles 1..PuzzleCount.
std::string FormatRecords(const GameData& data);

}  // namespace pebron
