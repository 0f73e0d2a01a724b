// libFuzzer target for the puzzle set reader: any bytes either give the store's error (never
// a crash, a hang or an out-of-range access) or a set that saves and loads back to the same
// set, and whose saved form is stable.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "store/game_data.h"
#include "store/puzzle_set_file.h"

using namespace pebron;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool SameSet(const PuzzleSetContents& a, const PuzzleSetContents& b) {
  if (a.puzzles.size() != b.puzzles.size()) return false;
  for (size_t i = 0; i < a.puzzles.size(); ++i) {
    const StoredPuzzle& p = a.puzzles[i];
    const StoredPuzzle& q = b.puzzles[i];
    if (p.level != q.level || p.stoneTotal != q.stoneTotal || p.rows != q.rows) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  PuzzleSetContents set;
  if (auto error = ParsePuzzleSet(text, "MENDATA.txt", set)) {
    Check(error->kind == StoreError::Kind::Damaged && error->line >= 1 && !error->expected.empty());
    Check(!error->Message().empty());
    return 0;
  }
  Check(set.puzzles.size() <= MaxPuzzles);
  auto data = std::make_unique<GameData>();
  ApplyPuzzleSet(set, *data);
  const std::string saved = FormatPuzzleSet(*data);

  PuzzleSetContents again;
  Check(!ParsePuzzleSet(saved, "MENDATA.txt", again));
  Check(SameSet(set, again));
  auto reloaded = std::make_unique<GameData>();
  ApplyPuzzleSet(again, *reloaded);
  Check(FormatPuzzleSet(*reloaded) == saved);
  return 0;
}
