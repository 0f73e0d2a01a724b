// libFuzzer target for the record reader. The first bytes of the input choose the set the
// records belong to (how many puzzles, how many stones each), the rest is the record file.
// Any bytes either give the store's error or records that save and load back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "store/puzzle_set_file.h"
#include "store/record_file.h"

using namespace pebron;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 1) return 0;
  // Byte 0: puzzles (0..100); the next bytes: stones of each (0..100).
  const size_t puzzles = bytes[0] % (MaxPuzzles + 1);
  if (size < 1 + puzzles) return 0;
  PuzzleSet set;
  set.puzzles.resize(puzzles);
  for (size_t i = 0; i < puzzles; ++i) set.puzzles[i].stoneTotal = bytes[1 + i] % (MaxStones + 1);
  const std::string_view text(reinterpret_cast<const char*>(bytes + 1 + puzzles), size - 1 - puzzles);

  Records records;
  if (auto error = ParseRecords(text, "MYDATA.txt", set, records)) {
    Check(error->kind == StoreError::Kind::Damaged && error->line >= 1 && !error->expected.empty());
    return 0;
  }
  const std::string saved = FormatRecords(records, set);

  Records again;
  Check(!ParseRecords(saved, "MYDATA.txt", set, again));
  Check(again == records);
  return 0;
}
