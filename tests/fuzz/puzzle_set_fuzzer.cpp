// libFuzzer target for the puzzle set reader: any bytes either give the store's error (never
// a crash, a hang or an out-of-range access) or a set that saves and loads back to the same
// set, and whose saved form is stable.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "store/puzzle_set_file.h"

using namespace pebron;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  PuzzleSet set;
  if (auto error = ParsePuzzleSet(text, "MENDATA.txt", set)) {
    Check(error->kind == StoreError::Kind::Damaged && error->line >= 1 && !error->expected.empty());
    Check(!error->Message().empty());
    return 0;
  }
  Check(set.puzzles.size() <= MaxPuzzles);
  const std::string saved = FormatPuzzleSet(set);

  PuzzleSet again;
  Check(!ParsePuzzleSet(saved, "MENDATA.txt", again));
  Check(again == set);
  Check(FormatPuzzleSet(again) == saved);
  return 0;
}
