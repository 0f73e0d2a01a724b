/*
 * Parses and writes the record file, whose shape comes from the puzzle set: the set's puzzle count
 * gives the number of records, and each puzzle's stone total gives its number of path lines.
 * ParseRecords walks the set and reads the fields in order from one FieldReader. FormatRecords
 * walks the set too, and writes a default record for each puzzle past the records it has and an
 * unset step for each step a path lacks, so it writes one record per puzzle and one path line per
 * stone.
 */
#include "store/record_file.h"

#include "store/field_reader.h"

namespace pebron {
namespace {

bool IsDate(std::string_view date) {
  // An empty date passes: an uncleared puzzle has none.
  if (date.empty()) return true;
  if (date.size() != 8) return false;
  for (size_t i = 0; i < date.size(); ++i) {
    // Places 2 and 5 must be hyphens and the rest digits, so "07-08-16" passes and "7-8-16" or
    // "2007-08-16" fail; the values themselves are not checked.
    const bool hyphen = (i == 2 || i == 5);
    if (hyphen ? date[i] != '-' : (date[i] < '0' || date[i] > '9')) return false;
  }
  return true;
}

// The longest path a puzzle can have is 99 moves of at most 15 steps; anything far beyond that
// is not a record but damage. The bound keeps sums and widths sane without rejecting any
// length the game could write.
constexpr int kMaxRecordLength = 999999;

// The fields whose limits are the game's own, named with those limits.
const std::string ClearedCountName = "クリアした問題数 " + WholeNumberWords(0, MaxPuzzles);
const std::string StepColumnAfter = " 手目の列 " + WholeNumberWords(0, BoardSize, true);
const std::string StepRowAfter = " 手目の行 " + WholeNumberWords(0, BoardSize);

}  // namespace

std::optional<StoreError> ParseRecords(std::string_view text, const std::string& path, const PuzzleSet& set,
                                       Records& out) {
  FieldReader in(text, path);
  out.ofPuzzles.clear();
  // The cleared count is kept as read, not checked against the marks that follow.
  if (!in.TakeInt(0, MaxPuzzles, {ClearedCountName.c_str()}, out.clearedCount)) return in.Error();
  // Sized from the set, not from the file: one record per puzzle of the set.
  out.ofPuzzles.resize(set.puzzles.size());
  for (size_t i = 0; i < set.puzzles.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    Record& record = out.ofPuzzles[i];
    int cleared = 0;
    if (!in.TakeInt(0, 1, {"クリア印 (0 か 1)", number}, cleared)) return in.Error();
    record.cleared = cleared == 1;
    if (!in.TakeText({"クリア年月日 (空か yy-mm-dd)", number}, record.date, IsDate)) return in.Error();
    if (!in.TakeInt(0, kMaxRecordLength, {"記録の長さ (0 以上の整数)", number}, record.length)) return in.Error();
    // Sized from the set's stone total, so a puzzle of 4 stones reads 4 path lines.
    record.path.resize(set.puzzles[i].stoneTotal);
    for (int k = 1; k <= set.puzzles[i].stoneTotal; ++k) {
      std::optional<int> column;
      int row = 0;
      // Column and row range from 0 so that the 0, 0 steps of a reset record pass; only the column
      // may be an empty field.
      if (!in.TakeOptionalInt(0, BoardSize, {"記録の ", number, k, StepColumnAfter.c_str()}, column))
        return in.Error();
      if (!in.TakeInt(0, BoardSize, {"記録の ", number, k, StepRowAfter.c_str()}, row)) return in.Error();
      RecordedStep& step = record.path[k - 1];
      // An empty column leaves the step's column unset, as the resize made it.
      if (column) step.column = static_cast<std::int8_t>(*column);
      step.row = static_cast<std::int8_t>(row);
    }
  }
  // Fields left after the set's last puzzle mean the file was written for another set.
  if (!in.TakeEnd({"ファイルの終わり (これより先は別の問題集の記録です)"})) return in.Error();
  return std::nullopt;
}

Records NoRecords(const PuzzleSet& set) {
  Records none;
  none.ofPuzzles.reserve(set.puzzles.size());
  for (const Puzzle& puzzle : set.puzzles) none.ofPuzzles.push_back(Record::None(puzzle.stoneTotal));
  return none;
}

std::string FormatRecords(const Records& records, const PuzzleSet& set) {
  std::string text;
  text += std::to_string(records.clearedCount) + "\r\n";
  const Record none;
  for (size_t i = 0; i < set.puzzles.size(); ++i) {
    // Puzzles past the end of ofPuzzles are written as a default record: "0,\"\",0".
    const Record& record = i < records.ofPuzzles.size() ? records.ofPuzzles[i] : none;
    text += std::string(record.cleared ? "1" : "0") + ",\"" + record.date + "\"," + std::to_string(record.length) +
            "\r\n";
    for (size_t k = 0; k < static_cast<size_t>(set.puzzles[i].stoneTotal); ++k) {
      // Steps past the end of the record's path are written as ",0", a column never given a value.
      const RecordedStep step = k < record.path.size() ? record.path[k] : RecordedStep{};
      text += (step.column ? std::to_string(*step.column) : std::string()) + "," + std::to_string(step.row) + "\r\n";
    }
  }
  return text;
}

}  // namespace pebron
