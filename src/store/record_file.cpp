#include "store/record_file.h"

#include "store/field_reader.h"

namespace pebron {
namespace {

bool IsDate(std::string_view date) {
  if (date.empty()) return true;
  if (date.size() != 8) return false;
  for (size_t i = 0; i < date.size(); ++i) {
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

std::optional<StoreError> ParseRecords(std::string_view text, const std::string& path,
                                       const PuzzleSetContents& set, RecordContents& out) {
  FieldReader in(text, path);
  out.records.clear();
  if (!in.TakeInt(0, MaxPuzzles, {ClearedCountName.c_str()}, out.clearedCount))
    return in.Error();
  out.records.resize(set.puzzles.size());
  for (size_t i = 0; i < set.puzzles.size(); ++i) {
    const int p = static_cast<int>(i) + 1;
    StoredRecord& record = out.records[i];
    if (!in.TakeInt(0, 1, {"クリア印 (0 か 1)", p}, record.clearFlag)) return in.Error();
    if (!in.TakeText({"クリア年月日 (空か yy-mm-dd)", p}, record.clearDate, IsDate))
      return in.Error();
    if (!in.TakeInt(0, kMaxRecordLength, {"記録の長さ (0 以上の整数)", p}, record.recordLength))
      return in.Error();
    const int steps = set.puzzles[i].stoneTotal;
    record.pathX.resize(steps);
    record.pathY.resize(steps);
    for (int k = 1; k <= steps; ++k) {
      if (!in.TakeOptionalInt(0, BoardSize, {"記録の ", p, k, StepColumnAfter.c_str()},
                              record.pathX[k - 1]))
        return in.Error();
      if (!in.TakeInt(0, BoardSize, {"記録の ", p, k, StepRowAfter.c_str()}, record.pathY[k - 1]))
        return in.Error();
    }
  }
  if (!in.TakeEnd({"ファイルの終わり (これより先は別の問題集の記録です)"})) return in.Error();
  return std::nullopt;
}

RecordContents NoRecords(const PuzzleSetContents& set) {
  RecordContents none;
  none.records.resize(set.puzzles.size());
  for (size_t i = 0; i < set.puzzles.size(); ++i) {
    none.records[i].pathX.assign(set.puzzles[i].stoneTotal, std::nullopt);
    none.records[i].pathY.assign(set.puzzles[i].stoneTotal, 0);
  }
  return none;
}

void ApplyRecords(const RecordContents& records, GameData& data) {
  data.ClearedCount = records.clearedCount;
  for (size_t i = 0; i < records.records.size(); ++i) {
    const int p = static_cast<int>(i) + 1;
    const StoredRecord& record = records.records[i];
    data.ClearFlag[p] = record.clearFlag;
    data.ClearDate[p] = record.clearDate;
    data.RecordLength[p] = record.recordLength;
    for (size_t k = 0; k < record.pathX.size(); ++k) {
      data.RecordPathX[p][k + 1] = record.pathX[k];
      data.RecordPathY[p][k + 1] = record.pathY[k];
    }
  }
}

std::string FormatRecords(const GameData& data) {
  std::string text;
  text += std::to_string(data.ClearedCount) + "\r\n";
  for (int p = 1; p <= data.PuzzleCount; ++p) {
    text += std::to_string(data.ClearFlag[p]) + ",\"" + data.ClearDate[p] + "\"," +
            std::to_string(data.RecordLength[p]) + "\r\n";
    for (int k = 1; k <= data.StoneTotal[p]; ++k) {
      const StoredColumn& x = data.RecordPathX[p][k];
      text += (x ? std::to_string(*x) : std::string()) + "," +
              std::to_string(data.RecordPathY[p][k]) + "\r\n";
    }
  }
  return text;
}

}  // namespace pebron
