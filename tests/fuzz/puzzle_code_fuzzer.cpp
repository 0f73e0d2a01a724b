// libFuzzer target for the reader of puzzle codes, which takes whatever a player types or pastes:
// any bytes either give the reason they are no code (never a crash, a hang or an out-of-range
// access) or a puzzle of the game whose code reads back as the same puzzle; and a code written
// in the alphabet alone is the only code of its puzzle, so no two texts of the alphabet name one
// puzzle.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "store/puzzle_code.h"

using namespace pebron;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  CodedPuzzle puzzle;
  if (auto error = ReadPuzzleCode(text, puzzle)) {
    Check(!error->Message().empty());
    Check(puzzle == CodedPuzzle{});
    return 0;
  }
  Check(puzzle.level >= 1 && puzzle.level <= MaxLevel);
  Check(puzzle.stones.count() >= 1 && puzzle.stones.count() <= MaxStones);
  const std::optional<std::string> code = PuzzleCode(puzzle);
  Check(code.has_value() && code->size() <= MaxCodeLength);
  CodedPuzzle again;
  Check(!ReadPuzzleCode(*code, again) && again == puzzle);
  if (text.find_first_not_of("23456789ABCDEFGHJKLMNPQRSTUVWXYZ") == std::string_view::npos)
    Check(*code == text);
  return 0;
}
