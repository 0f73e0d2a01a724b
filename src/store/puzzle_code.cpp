#include "store/puzzle_code.h"

#include <gmpxx.h>
#include <unicode/uchar.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace pebron {
namespace {

constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr int kBase = 32;
constexpr int kBitsPerCharacter = 5;
// The header: the stone count less one in its high bits, the level in its low ones.
constexpr int kHeaderCharacters = 2;
constexpr int kLevelBits = 3;
// The check: the largest prime below 32^4, in four characters.
constexpr int kCheckCharacters = 4;
constexpr uint64_t kCheckPrime = 1'048'573;
// The most stones the header's bits can count.
constexpr int kMostCodedStones = 1 << (kHeaderCharacters * kBitsPerCharacter - kLevelBits);

static_assert(kAlphabet.size() == kBase);
static_assert(MaxStones <= kMostCodedStones && MaxLevel < (1 << kLevelBits));
static_assert(kCheckPrime < (uint64_t{1} << (kCheckCharacters * kBitsPerCharacter)));

CodeError Because(CodeError::Kind kind) {
  CodeError error;
  error.kind = kind;
  return error;
}

// Whether a character typed in a code can be shown as it is between the brackets of a message.
// Controls and format characters (the right-to-left override, zero-width and invisible ones)
// would act on the message instead, turning the rest of its line around or hiding in it, and
// line and paragraph separators would break it; a surrogate's number or one beyond the last
// character is no character at all. Unicode's own categories, through ICU, say which is which.
bool Showable(uint32_t point) {
  if (point > 0x10FFFF) return false;
  switch (u_charType(static_cast<UChar32>(point))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_SURROGATE:
      return false;
    default:
      return true;
  }
}

int ValueOf(char c) {
  const size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

mpz_class Binomial(unsigned long n, unsigned long k) {
  mpz_class value;
  mpz_bin_uiui(value.get_mpz_t(), n, k);
  return value;
}

// Characters that write the number of a set of `stones` points: as many as its largest needs.
int StoneCharacters(int stones) {
  static const std::array<int, MaxStones + 1> characters = [] {
    std::array<int, MaxStones + 1> table{};
    for (int k = 1; k <= MaxStones; ++k) {
      const mpz_class largest = Binomial(PointCount, k) - 1;
      const int bits = static_cast<int>(mpz_sizeinbase(largest.get_mpz_t(), 2));
      table[k] = (bits + kBitsPerCharacter - 1) / kBitsPerCharacter;
    }
    return table;
  }();
  return characters[stones];
}

int CodeLength(int stones) { return kHeaderCharacters + StoneCharacters(stones) + kCheckCharacters; }

bool SomeCodeIsThisLong(int length) {
  for (int stones = 1; stones <= MaxStones; ++stones)
    if (CodeLength(stones) == length) return true;
  return false;
}

// The check's number for characters worth `values`: 32^n + their value, modulo the prime.
uint64_t CheckRemainder(const std::vector<int>& values) {
  uint64_t remainder = 1;
  for (const int value : values) remainder = (remainder * kBase + static_cast<uint64_t>(value)) % kCheckPrime;
  return remainder;
}

// `count` characters' values that write `number`, the first worth the most.
void AppendDigits(mpz_class number, int count, std::vector<int>& values) {
  std::vector<int> digits(static_cast<size_t>(count), 0);
  for (int i = count - 1; i >= 0; --i) {
    digits[static_cast<size_t>(i)] = static_cast<int>(mpz_class(number % kBase).get_ui());
    number /= kBase;
  }
  values.insert(values.end(), digits.begin(), digits.end());
}

// The typed characters, as the alphabet's values; a character that is not one of its letters
// in any case or width is the error.
std::optional<CodeError> ValuesOf(std::string_view text, std::vector<int>& values) {
  int position = 0;
  size_t i = 0;
  while (i < text.size()) {
    // One UTF-8 sequence: a byte that starts none stands for itself.
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    size_t length = 1;
    uint32_t point = byte(i);
    if (point >= 0xC0 && point < 0xF8) {
      const size_t expected = point >= 0xF0 ? 4 : point >= 0xE0 ? 3 : 2;
      uint32_t value = point & (0x7Fu >> expected);
      size_t k = 1;
      for (; k < expected && i + k < text.size() && (byte(i + k) & 0xC0) == 0x80; ++k)
        value = (value << 6) | (byte(i + k) & 0x3F);
      // An overlong form is no character: the byte stands for itself.
      constexpr uint32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
      if (k == expected && value >= kLeast[expected]) {
        length = expected;
        point = value;
      }
    }
    const std::string_view typed = text.substr(i, length);
    i += length;
    // Spaces anywhere, the ideographic space of a Japanese input method among them.
    if (point == ' ' || point == '\t' || point == '\n' || point == '\r' || point == '\v' ||
        point == '\f' || point == 0x3000)
      continue;
    ++position;
    // Full-width letters and digits read as the ASCII ones.
    uint32_t read = point;
    if (read >= 0xFF01 && read <= 0xFF5E) read -= 0xFEE0;
    if (read >= 'a' && read <= 'z') read -= 'a' - 'A';
    const int value = read < 0x80 ? ValueOf(static_cast<char>(read)) : -1;
    if (value < 0) {
      CodeError error = Because(CodeError::Kind::WrongCharacter);
      error.position = position;
      // A character that cannot be shown as it is is named by its number.
      const bool showable = length > 1 ? typed.size() == length && Showable(point) : point > 0x20 && point < 0x7F;
      if (showable) {
        error.character = std::string(typed);
      } else {
        char named[16];
        std::snprintf(named, sizeof named, length > 1 ? "U+%04X" : "0x%02X", point);
        error.character = named;
      }
      return error;
    }
    values.push_back(value);
  }
  return std::nullopt;
}

}  // namespace

bool HasPuzzleCode(const CodedPuzzle& puzzle) {
  const int stones = static_cast<int>(puzzle.stones.count());
  return stones >= 1 && stones <= MaxStones && puzzle.level >= 1 && puzzle.level <= MaxLevel;
}

std::optional<std::string> PuzzleCode(const CodedPuzzle& puzzle) {
  if (!HasPuzzleCode(puzzle)) return std::nullopt;
  const int stones = static_cast<int>(puzzle.stones.count());

  std::vector<int> values;
  const int header = ((stones - 1) << kLevelBits) | puzzle.level;
  values.push_back(header / kBase);
  values.push_back(header % kBase);
  mpz_class number = 0;
  int nth = 0;
  for (int point = 0; point < PointCount; ++point)
    if (puzzle.stones.test(static_cast<size_t>(point)))
      number += Binomial(static_cast<unsigned long>(point), static_cast<unsigned long>(++nth));
  AppendDigits(number, StoneCharacters(stones), values);
  // The check that makes 32^n + the whole code a multiple of the prime.
  uint64_t remainder = CheckRemainder(values);
  for (int i = 0; i < kCheckCharacters; ++i) remainder = remainder * kBase % kCheckPrime;
  AppendDigits((kCheckPrime - remainder) % kCheckPrime, kCheckCharacters, values);

  std::string code;
  for (const int value : values) code += kAlphabet[static_cast<size_t>(value)];
  return code;
}

std::optional<CodeError> ReadPuzzleCode(std::string_view text, CodedPuzzle& puzzle) {
  using Kind = CodeError::Kind;
  std::vector<int> values;
  if (auto error = ValuesOf(text, values)) return error;
  if (values.empty()) return Because(Kind::Empty);
  const int length = static_cast<int>(values.size());
  if (!SomeCodeIsThisLong(length)) return Because(Kind::WrongLength);
  if (CheckRemainder(values) != 0) return Because(Kind::CheckFailed);

  const int header = values[0] * kBase + values[1];
  const int level = header & ((1 << kLevelBits) - 1);
  const int stones = (header >> kLevelBits) + 1;
  if (level < 1 || level > MaxLevel) return Because(Kind::LevelOutOfRange);
  if (stones > MaxStones) return Because(Kind::StonesOutOfRange);
  if (length != CodeLength(stones)) return Because(Kind::WrongLength);

  mpz_class number = 0;
  for (int i = kHeaderCharacters; i < kHeaderCharacters + StoneCharacters(stones); ++i)
    number = number * kBase + values[static_cast<size_t>(i)];
  if (number >= Binomial(PointCount, static_cast<unsigned long>(stones))) return Because(Kind::NoSuchStones);

  // The points back from their number: the last is the largest whose binomial fits, and so on.
  CodedPuzzle read;
  read.level = level;
  unsigned long point = PointCount;
  for (unsigned long nth = static_cast<unsigned long>(stones); nth >= 1; --nth) {
    mpz_class binomial;
    do {
      --point;
      binomial = Binomial(point, nth);
    } while (binomial > number);
    number -= binomial;
    read.stones.set(point);
  }
  puzzle = read;
  return std::nullopt;
}

std::string CodeError::Message() const {
  switch (kind) {
    case Kind::Empty:
      return "コードが入っていません。";
    case Kind::WrongCharacter:
      return "コードに使えない文字「" + character + "」があります（" + std::to_string(position) +
             "文字目）。コードの文字は、2から9までの数字と、IとOを除く英字です。";
    case Kind::WrongLength:
      return "コードの長さが合いません。文字が抜けているか、余分な文字があります。";
    case Kind::CheckFailed:
      return "コードが正しくありません。打ち間違いがないか確かめてください。";
    case Kind::LevelOutOfRange:
      return "このコードの問題のレベルは、このゲームにはありません。";
    case Kind::StonesOutOfRange:
      return "このコードの問題は石が多すぎます。石は" + std::to_string(MaxStones) + "個までです。";
    case Kind::NoSuchStones:
      return "このコードの石の並びは、盤の上にありません。";
  }
  return {};
}

CodedPuzzle CodedOf(const Puzzle& puzzle) {
  CodedPuzzle coded;
  coded.level = puzzle.level;
  for (const Point p : puzzle.Stones()) coded.stones.set(static_cast<size_t>(PointIndex(p)));
  return coded;
}

Puzzle StoredOf(const CodedPuzzle& puzzle) {
  Puzzle stored;
  stored.level = puzzle.level;
  stored.stoneTotal = static_cast<int>(puzzle.stones.count());
  for (int i = 0; i < PointCount; ++i) stored.SetStone(PointOfIndex(i), puzzle.stones.test(static_cast<size_t>(i)));
  return stored;
}

}  // namespace pebron
