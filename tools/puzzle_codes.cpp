/*
 * Converts between a set's stored puzzle rows and puzzle codes, and words a code error as one
 * English line. CodeOf reads only '1' in each row as a stone, builds a CodedPuzzle and asks
 * PuzzleCode for its code. StoredOf goes the other way, writing rows of '0' and '1' and taking the
 * stone total from the bits. The functions share no state.
 */
#include "tools/puzzle_codes.h"

#include "store/board.h"
#include "tools/printable_text.h"

namespace pebron::tools {

// `why` is written only when there is no code. Zero stones gives "no stones"; any other failure is
// put down to the count being over MaxStones.
std::optional<std::string> CodeOf(const StoredPuzzle& puzzle, std::string& why) {
  CodedPuzzle coded;
  coded.level = puzzle.level;
  // As the game shows it: only the digit 1 of a row is a stone.
  for (int y = 1; y <= BoardSize; ++y)
    for (int x = 1; x <= BoardSize; ++x)
      if (puzzle.rows[y][x - 1] == '1') coded.stones.set(static_cast<size_t>(PointIndex(x, y)));
  std::optional<std::string> code = PuzzleCode(coded);
  const size_t stones = coded.stones.count();
  if (!code)
    why = stones == 0 ? "no stones"
                      : std::to_string(stones) + " stones, more than the " +
                            std::to_string(MaxStones) + " a code holds";
  return code;
}

StoredPuzzle StoredOf(const CodedPuzzle& puzzle) {
  StoredPuzzle stored;
  stored.level = puzzle.level;
  stored.stoneTotal = static_cast<int>(puzzle.stones.count());
  for (int y = 1; y <= BoardSize; ++y) {
    // Every row is first filled to full length with '0', so a row without stones is still
    // complete.
    stored.rows[y].assign(BoardSize, '0');
    for (int x = 1; x <= BoardSize; ++x)
      if (puzzle.stones.test(static_cast<size_t>(PointIndex(x, y)))) stored.rows[y][x - 1] = '1';
  }
  return stored;
}

std::string CodeErrorText(int number, const std::string& code, const CodeError& error) {
  std::string why;
  switch (error.kind) {
    case CodeError::Kind::Empty:
      why = "empty";
      break;
    case CodeError::Kind::WrongCharacter:
      why = "character " + std::to_string(error.position) + ", " + Quoted(error.character) +
            ", is none of a code's: the digits 2 to 9 and the letters but I and O";
      break;
    case CodeError::Kind::WrongLength:
      why = "a character too few or too many";
      break;
    case CodeError::Kind::CheckFailed:
      why = "mistyped: its check does not hold";
      break;
    case CodeError::Kind::LevelOutOfRange:
      why = "a level the game does not have";
      break;
    case CodeError::Kind::StonesOutOfRange:
      why = "more than " + std::to_string(MaxStones) + " stones";
      break;
    case CodeError::Kind::NoSuchStones:
      why = "stones that are not on the board";
      break;
  }
  return "code " + std::to_string(number) + " " + Quoted(code) + ": " + why;
}

}  // namespace pebron::tools
