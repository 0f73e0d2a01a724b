// A puzzle's code: a short text of letters and digits that holds a puzzle's level and stones
// and a check, for players to pass a puzzle on by typing or pasting it. A mistyped code is
// refused, never read as another puzzle. Like the puzzle set file, it is a text form of a
// puzzle, so it lives with the store; pebron-code(5) describes it for other programs.
//
// The format, version 1, for a puzzle of level L (1..6) with K stones (1..100):
//   - The alphabet: the 32 characters "23456789ABCDEFGHJKLMNPQRSTUVWXYZ", worth 0 to 31 in
//     that order: the digits from 2 and the capital letters without I and O, so that no two look
//     alike (0 and O, 1 and I and l); no signs, so that a double click selects the whole code
//     and nothing in a mail, a chat or a web address changes it.
//   - Two characters, 10 bits, the first worth the most: K − 1 in the high 7 bits, L in the
//     low 3.
//   - The stones: their point indices (row × 16 + column, both from 0) in rising order
//     c1 < c2 < ... < cK make the number N = C(c1, 1) + C(c2, 2) + ... + C(cK, K), with
//     C(n, k) the binomial coefficient (0 where n < k): each set of K points has a number of its
//     own below C(256, K), and every number below it is such a set. N is written in base 32,
//     the first character worth the most, in as many characters as C(256, K) − 1 needs: 2 for
//     one stone, 32 for 40, 49 for 100.
//   - Four check characters, chosen so that the whole code, read as a number in base 32 after
//     a leading 1 (32^n + the code's value, n its length), is a multiple of the prime
//     1 048 573. One character changed changes that number by d × 32^i, d from 1 to 31; two
//     neighbours swapped by d × 31 × 32^i: the prime divides neither, so both are always
//     refused. A character lost or added changes the number as a whole (the leading 1 makes
//     one at the front count too) and passes, as a code typed at random does, once in a
//     million.
// A code is 8 characters long for one stone, 38 for 40 stones, 55 at most.
//
// Reading forgives what typing and pasting add: letters in either case, full-width letters and
// digits as a Japanese input method gives them, and spaces, tabs and line ends anywhere.
#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>

#include "store/puzzle.h"

namespace pebron {

// A puzzle as a code holds it.
struct CodedPuzzle {
  int level = 1;                   // 1..MaxLevel
  std::bitset<PointCount> stones;  // by point index (PointIndex in point.h)
  bool operator==(const CodedPuzzle&) const = default;
};

// The longest code, that of a puzzle of MaxStones stones.
inline constexpr int MaxCodeLength = 55;

// Whether the puzzle has a code: it has not with no stones, more than MaxStones, or a level
// outside 1..MaxLevel.
bool HasPuzzleCode(const CodedPuzzle& puzzle);
// The puzzle's code; nothing for a puzzle that has none.
std::optional<std::string> PuzzleCode(const CodedPuzzle& puzzle);

// Why a text is not a puzzle's code.
struct CodeError {
  enum class Kind {
    Empty,              // nothing but spaces
    WrongCharacter,     // a character outside the alphabet
    WrongLength,        // a character missing or one too many
    CheckFailed,        // mistyped: the check does not hold
    LevelOutOfRange,    // a level the game has not: a code made by another program
    StonesOutOfRange,   // more than MaxStones
    NoSuchStones,       // a number of the stones beyond the last set of K points
  };
  Kind kind = Kind::CheckFailed;
  std::string character;  // WrongCharacter: the character as typed, a whole UTF-8 sequence; or,
                          // for one that would not show as itself (a control or format
                          // character, a byte of no character), its number: "U+202E", "0x1B"
  int position = 0;       // WrongCharacter: its place among the characters, from 1

  // One or two sentences in Japanese for the window to show.
  std::string Message() const;
};

// The puzzle the code names, into `puzzle`; or why the text is no code, and `puzzle` as it was.
std::optional<CodeError> ReadPuzzleCode(std::string_view text, CodedPuzzle& puzzle);

// A puzzle of the set as a code holds it: as the game shows it, only the digit 1 of a row is a
// stone.
CodedPuzzle CodedOf(const Puzzle& puzzle);
// The puzzle a code holds as a set holds it: its level, its stones and their count.
Puzzle StoredOf(const CodedPuzzle& puzzle);

}  // namespace pebron
