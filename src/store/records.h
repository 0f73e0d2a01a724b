// The player's records: for each puzzle of the set, whether it has been cleared, and the
// longest clearing path with its date and length.
//
// A record belongs to a puzzle of the set by its place in the set, as the record file lists
// them; its path has one step for each stone the puzzle states, as the file writes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pebron {

// One step of a recorded path as the record file keeps it: the column and row of a stone,
// 1..16. A record that was reset has steps 0, 0; a stage added by the editor has steps that
// were never given a value, whose column is unset (an empty field in the file). Kept a byte
// each: a full set's paths take 20 KB.
struct RecordedStep {
  std::optional<std::int8_t> column;
  std::int8_t row = 0;
  bool operator==(const RecordedStep&) const = default;
};

struct Record {
  bool cleared = false;  // the puzzle has a record
  std::string date;      // "" or "yy-mm-dd": the day the record was set
  int length = 0;        // the recorded path's length in grid steps; 0 without a record
  std::vector<RecordedStep> path;

  // The record of a stage the editor has just added: `steps` steps never given a value.
  static Record None(int steps);
  // A record that 記録の初期化 has reset: `steps` steps of 0, 0.
  static Record Reset(int steps);
  bool operator==(const Record&) const = default;
};

struct Records {
  // The cleared puzzles, as the record file states the count: recounted whenever a record
  // changes, and otherwise kept as read.
  int clearedCount = 0;
  std::vector<Record> ofPuzzles;  // in the order of the set

  // Makes `record` the record of the puzzle at `index` and counts the cleared puzzles again.
  void Put(std::size_t index, Record record);
  int CountCleared() const;
  bool operator==(const Records&) const = default;
};

}  // namespace pebron
