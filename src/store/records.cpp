/*
 * Builds the two kinds of blank record and keeps clearedCount equal to the number of cleared marks
 * whenever Put replaces a record.
 */
#include "store/records.h"

namespace pebron {

Record Record::None(int steps) {
  Record record;
  record.path.assign(steps, RecordedStep{});
  return record;
}

Record Record::Reset(int steps) {
  Record record;
  record.path.assign(steps, RecordedStep{0, 0});
  return record;
}

void Records::Put(std::size_t index, Record record) {
  ofPuzzles[index] = std::move(record);
  clearedCount = CountCleared();
}

int Records::CountCleared() const {
  int count = 0;
  // A bool adds as 0 or 1.
  for (const Record& record : ofPuzzles) count += record.cleared;
  return count;
}

}  // namespace pebron
