// A puzzle's code: every puzzle of the bundled set comes back from its code; a code with any one
// character changed, lost, added or swapped with its neighbour is refused, never read as another
// puzzle; what typing and pasting add is forgiven; and each fault is named in Japanese.
#include "store/puzzle_code.h"

#include <gtest/gtest.h>

#include <set>

#include "store/point.h"
#include "support/bundled_set.h"

namespace pebron {
namespace {

const std::string kAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";

CodedPuzzle Puzzle(int level, const std::vector<int>& points) {
  CodedPuzzle puzzle;
  puzzle.level = level;
  for (const int point : points) puzzle.stones.set(static_cast<size_t>(point));
  return puzzle;
}

// (The set's puzzle named in full: the coded puzzle's maker above takes its short name.)
CodedPuzzle OfStored(const pebron::Puzzle& stored) {
  CodedPuzzle puzzle;
  puzzle.level = stored.level;
  for (const Point p : stored.Stones()) puzzle.stones.set(static_cast<size_t>(PointIndex(p)));
  return puzzle;
}

std::vector<CodedPuzzle> BundledSet() {
  std::vector<CodedPuzzle> puzzles;
  for (const pebron::Puzzle& stored : testing::BundledPuzzles()) puzzles.push_back(OfStored(stored));
  return puzzles;
}

std::string CodeOf(const CodedPuzzle& puzzle) {
  const std::optional<std::string> code = PuzzleCode(puzzle);
  EXPECT_TRUE(code);
  return code.value_or("");
}

TEST(PuzzleCode, EveryPuzzleOfTheBundledSetComesBack) {
  const std::vector<CodedPuzzle> puzzles = BundledSet();
  ASSERT_EQ(puzzles.size(), 50u);
  std::set<std::string> codes;
  for (size_t i = 0; i < puzzles.size(); ++i) {
    SCOPED_TRACE("puzzle " + std::to_string(i + 1));
    const std::string code = CodeOf(puzzles[i]);
    EXPECT_LT(code.size(), 60u);
    EXPECT_EQ(code.find_first_not_of(kAlphabet), std::string::npos) << code;
    CodedPuzzle read;
    const std::optional<CodeError> error = ReadPuzzleCode(code, read);
    ASSERT_FALSE(error) << code << ": " << error->Message();
    EXPECT_EQ(read, puzzles[i]) << code;
    codes.insert(code);
  }
  EXPECT_EQ(codes.size(), puzzles.size());
}

// Codes worked out by hand from the format that pebron-code(5) describes, so that a change to
// the format, which would make every code players have passed on unreadable, is seen.
TEST(PuzzleCode, IsTheDocumentedFormat) {
  struct Known {
    CodedPuzzle puzzle;
    const char* code;
  };
  std::vector<int> hook;
  for (int x = 3; x <= 8; ++x) hook.push_back(PointIndex(x, 8));
  for (int y = 9; y <= 11; ++y) hook.push_back(PointIndex(8, y));
  std::vector<int> hundred;
  for (int point = 0; point < 200; point += 2) hundred.push_back(point);
  const Known known[] = {
      {Puzzle(1, {PointIndex(1, 1)}), "2322ZWZN"},
      {Puzzle(6, {PointIndex(16, 16)}), "289ZZF9R"},
      {Puzzle(3, hook), "4528JJSG7NG8UUK7P"},
      {Puzzle(5, hundred), "SX2222222222M7EWW5B8PU6KVRL3TM29UWT4GMQHG334VFW7TYGUZPD"},
  };
  for (const Known& k : known) {
    EXPECT_EQ(CodeOf(k.puzzle), k.code);
    CodedPuzzle read;
    EXPECT_FALSE(ReadPuzzleCode(k.code, read));
    EXPECT_EQ(read, k.puzzle);
  }
  EXPECT_EQ(std::string(known[3].code).size(), static_cast<size_t>(MaxCodeLength));
}

TEST(PuzzleCode, OnlyAPuzzleOfTheGameHasOne) {
  std::vector<int> tooMany;
  for (int point = 0; point <= MaxStones; ++point) tooMany.push_back(point);
  for (const CodedPuzzle& none : {Puzzle(1, {}), Puzzle(2, tooMany), Puzzle(0, {5}), Puzzle(7, {5})})
    EXPECT_FALSE(PuzzleCode(none));
}

// Codes of every size, from one stone to a hundred.
std::vector<std::string> SomeCodes() {
  const std::vector<CodedPuzzle> set = BundledSet();
  std::vector<int> hundred;
  for (int point = 255; point > 55; point -= 2) hundred.push_back(point);
  return {CodeOf(Puzzle(4, {137})), CodeOf(set[0]), CodeOf(set[29]), CodeOf(set[49]),
          CodeOf(Puzzle(6, hundred))};
}

// Reads `text` and says whether it was refused; a code read as a puzzle other than `from` is a
// failure of its own.
bool Refused(const std::string& text, const CodedPuzzle& from) {
  CodedPuzzle read;
  const std::optional<CodeError> error = ReadPuzzleCode(text, read);
  EXPECT_TRUE(error || read == from) << text << " is read as another puzzle";
  return error.has_value();
}

TEST(PuzzleCode, ACodeWithOneCharacterChangedIsRefused) {
  // Every other character of the alphabet, and the ones a player may type for them.
  std::vector<std::string> replacements;
  for (const char c : kAlphabet) replacements.emplace_back(1, c);
  for (const char* other : {"0", "O", "1", "I", "-", "\xC3\xA9" /* é */, "\xEF\xBC\x90" /* ０ */})
    replacements.emplace_back(other);
  for (const std::string& code : SomeCodes()) {
    SCOPED_TRACE(code);
    CodedPuzzle puzzle;
    ASSERT_FALSE(ReadPuzzleCode(code, puzzle));
    for (size_t at = 0; at < code.size(); ++at) {
      for (const std::string& replacement : replacements) {
        if (replacement == code.substr(at, 1)) continue;
        const std::string changed = code.substr(0, at) + replacement + code.substr(at + 1);
        EXPECT_TRUE(Refused(changed, puzzle)) << changed << ": character " << at + 1;
      }
      const std::string lost = code.substr(0, at) + code.substr(at + 1);
      EXPECT_TRUE(Refused(lost, puzzle)) << lost << ": character " << at + 1 << " lost";
      for (const char c : kAlphabet) {
        const std::string added = code.substr(0, at) + c + code.substr(at);
        EXPECT_TRUE(Refused(added, puzzle)) << added << ": " << c << " added";
      }
      if (at + 1 < code.size() && code[at] != code[at + 1]) {
        std::string swapped = code;
        std::swap(swapped[at], swapped[at + 1]);
        EXPECT_TRUE(Refused(swapped, puzzle)) << swapped << ": swapped at " << at + 1;
      }
    }
  }
}

TEST(PuzzleCode, WhatTypingAndPastingAddIsForgiven) {
  const std::string code = CodeOf(BundledSet()[44]);
  CodedPuzzle puzzle;
  ASSERT_FALSE(ReadPuzzleCode(code, puzzle));
  std::string lower = code;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Full width, as a Japanese input method types: U+FF10 onwards for the digits and letters.
  std::string wide;
  for (const char c : code) {
    const unsigned point = 0xFF00u + static_cast<unsigned>(c) - 0x20u;
    wide += static_cast<char>(0xE0 | (point >> 12));
    wide += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    wide += static_cast<char>(0x80 | (point & 0x3F));
  }
  const std::string spaced = "  " + code.substr(0, 10) + "\r\n" + code.substr(10, 10) + "\t " +
                             code.substr(20) + "\xE3\x80\x80" /* ideographic space */ + "\n";
  for (const std::string& typed : {lower, wide, spaced}) {
    CodedPuzzle read;
    const std::optional<CodeError> error = ReadPuzzleCode(typed, read);
    ASSERT_FALSE(error) << typed << ": " << error->Message();
    EXPECT_EQ(read, puzzle) << typed;
  }
}

// The code made of these characters' values with its check, as pebron-code(5) says: for codes
// of the game's format that hold what the game cannot.
std::string WithCheck(const std::vector<int>& values) {
  constexpr uint64_t prime = 1'048'573;
  uint64_t remainder = 1;
  for (const int value : values) remainder = (remainder * 32 + static_cast<uint64_t>(value)) % prime;
  for (int i = 0; i < 4; ++i) remainder = remainder * 32 % prime;
  uint64_t check = (prime - remainder) % prime;
  std::string code;
  for (const int value : values) code += kAlphabet[static_cast<size_t>(value)];
  std::string end(4, ' ');
  for (int i = 3; i >= 0; --i, check /= 32) end[static_cast<size_t>(i)] = kAlphabet[check % 32];
  return code + end;
}

// A header of `stones` stones (less one, in 7 bits) and `level` (3 bits), then `digits` digits.
std::vector<int> Coded(int stones, int level, std::vector<int> digits) {
  const int header = ((stones - 1) << 3) | level;
  digits.insert(digits.begin(), {header / 32, header % 32});
  return digits;
}

struct Fault {
  const char* name;
  std::string text;
  CodeError::Kind kind;
  std::string message;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class PuzzleCodeFault : public ::testing::TestWithParam<Fault> {};

TEST_P(PuzzleCodeFault, IsNamedInJapanese) {
  CodedPuzzle puzzle = Puzzle(2, {1, 2, 3});
  const CodedPuzzle before = puzzle;
  const std::optional<CodeError> error = ReadPuzzleCode(GetParam().text, puzzle);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind, GetParam().kind);
  EXPECT_EQ(error->Message(), GetParam().message);
  EXPECT_EQ(puzzle, before);
}

const std::string kWrongLength = "コードの長さが合いません。文字が抜けているか、余分な文字があります。";
const std::string kMistyped = "コードが正しくありません。打ち間違いがないか確かめてください。";
const std::string kAllowed = "コードの文字は、2から9までの数字と、IとOを除く英字です。";

const Fault kFaults[] = {
    {"nothing", "", CodeError::Kind::Empty, "コードが入っていません。"},
    {"spaces only", " \t\r\n", CodeError::Kind::Empty, "コードが入っていません。"},
    {"a zero", "23 220WZN", CodeError::Kind::WrongCharacter,
     "コードに使えない文字「0」があります（5文字目）。" + kAllowed},
    {"a full-width O", "2322ＯWZN", CodeError::Kind::WrongCharacter,
     "コードに使えない文字「Ｏ」があります（5文字目）。" + kAllowed},
    {"a kana", "あ2322ZWZN", CodeError::Kind::WrongCharacter,
     "コードに使えない文字「あ」があります（1文字目）。" + kAllowed},
    {"an escape", "2322\x1b[31mZWZN", CodeError::Kind::WrongCharacter,
     "コードに使えない文字「0x1B」があります（5文字目）。" + kAllowed},
    {"a byte that is no UTF-8", "2322ZWZ\xFF", CodeError::Kind::WrongCharacter,
     "コードに使えない文字「0xFF」があります（8文字目）。" + kAllowed},
    {"an overlong A", "2322ZWZ\xC1\x81", CodeError::Kind::WrongCharacter,
     "コードに使えない文字「0xC1」があります（8文字目）。" + kAllowed},
    // Characters that would act on the message rather than show in it, named by their number:
    // one that turns the rest of the line right to left, invisible ones, and a line's end.
    {"a right-to-left override", "2322\u202EZWZN", CodeError::Kind::WrongCharacter,
     "コードに使えない文字「U+202E」があります（5文字目）。" + kAllowed},
    {"a zero-width space", "2322\u200BZWZN", CodeError::Kind::WrongCharacter,
     "コードに使えない文字「U+200B」があります（5文字目）。" + kAllowed},
    {"a byte order mark", "\uFEFF2322ZWZN", CodeError::Kind::WrongCharacter,
     "コードに使えない文字「U+FEFF」があります（1文字目）。" + kAllowed},
    {"a soft hyphen", "2322\u00ADZWZN", CodeError::Kind::WrongCharacter,
     "コードに使えない文字「U+00AD」があります（5文字目）。" + kAllowed},
    {"a C1 control", "2322\u0085ZWZN", CodeError::Kind::WrongCharacter,
     "コードに使えない文字「U+0085」があります（5文字目）。" + kAllowed},
    {"a line separator", "2322\u2028ZWZN", CodeError::Kind::WrongCharacter,
     "コードに使えない文字「U+2028」があります（5文字目）。" + kAllowed},
    {"a tag character", "2322\U000E0041ZWZN", CodeError::Kind::WrongCharacter,
     "コードに使えない文字「U+E0041」があります（5文字目）。" + kAllowed},
    {"a surrogate's bytes", "2322\xED\xA0\x80ZWZN", CodeError::Kind::WrongCharacter,
     "コードに使えない文字「U+D800」があります（5文字目）。" + kAllowed},
    {"a number beyond the last character", "2322\xF4\x90\x80\x80ZWZN", CodeError::Kind::WrongCharacter,
     "コードに使えない文字「U+110000」があります（5文字目）。" + kAllowed},
    {"too short", "2322ZWZ", CodeError::Kind::WrongLength, kWrongLength},
    {"too long", std::string(56, 'A'), CodeError::Kind::WrongLength, kWrongLength},
    {"a length no code has", "2322ZWZNAB", CodeError::Kind::WrongLength, kWrongLength},
    {"mistyped", "2322ZWZP", CodeError::Kind::CheckFailed, kMistyped},
    {"level 0", WithCheck(Coded(1, 0, {0, 0})), CodeError::Kind::LevelOutOfRange,
     "このコードの問題のレベルは、このゲームにはありません。"},
    {"level 7", WithCheck(Coded(1, 7, {0, 0})), CodeError::Kind::LevelOutOfRange,
     "このコードの問題のレベルは、このゲームにはありません。"},
    {"101 stones", WithCheck(Coded(101, 1, std::vector<int>(49, 0))), CodeError::Kind::StonesOutOfRange,
     "このコードの問題は石が多すぎます。石は100個までです。"},
    {"the length of another stone count", WithCheck(Coded(2, 1, {0, 0})), CodeError::Kind::WrongLength,
     kWrongLength},
    // One stone is on one of 256 points: 8 is the first digit past 255.
    {"a stone past the last point", WithCheck(Coded(1, 1, {8, 0})), CodeError::Kind::NoSuchStones,
     "このコードの石の並びは、盤の上にありません。"},
};

INSTANTIATE_TEST_SUITE_P(PuzzleCode, PuzzleCodeFault, ::testing::ValuesIn(kFaults));

}  // namespace
}  // namespace pebron
