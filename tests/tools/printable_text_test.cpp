// What the puzzle tools print of a file's bytes: printable text as it is, everything else
// escaped, so that no file can reach the terminal's control sequences.
#include "tools/printable_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace pebron::tools {
namespace {

// The bytes as the file holds them, and the exact text Printable must give for them.
struct Shown {
  const char* name;
  std::string bytes;
  std::string printed;
};

void PrintTo(const Shown& c, std::ostream* out) { *out << c.name; }

const Shown kShown[] = {
    {"plain text", "= 3 letter P", "= 3 letter P"},
    {"Japanese kept", "ペブロン「る」", "ペブロン「る」"},
    {"escape sequence", "a\x1b[2Jb", "a\\x1b[2Jb"},
    {"NUL, bell and DEL", std::string("\0\a\x7f", 3), "\\x00\\x07\\x7f"},
    {"line ends and tabs", "a\r\nb\tc", "a\\r\\nb\\tc"},
    {"a backslash is doubled", "C:\\x1b", "C:\\\\x1b"},
    {"C1 control (CSI) in UTF-8", "\xc2\x9b" "31m", "\\u009b31m"},
    {"stray bytes", "\xff\xfe" "a\x80", "\\xff\\xfea\\x80"},
    {"a character cut short", "\xe3\x81", "\\xe3\\x81"},
    {"overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
    {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
    {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    {"right-to-left override", "abc\xe2\x80\xae" "txt", "abc\\u202etxt"},
    {"line separator", "a\xe2\x80\xa8" "b", "a\\u2028b"},
    {"four-byte character kept", "\xf0\x9f\x90\x8c", "\xf0\x9f\x90\x8c"},
};

class PrintableText : public ::testing::TestWithParam<Shown> {};

TEST_P(PrintableText, EscapesWhatIsNotPrintable) {
  EXPECT_EQ(Printable(GetParam().bytes), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(PrintableText, PrintableText, ::testing::ValuesIn(kShown));

TEST(PrintableText, QuotedEscapesItsQuotesAndCutsLongText) {
  // Quoted wraps the text in double quotes, puts a backslash before the quotes inside and escapes
  // the rest as Printable does.
  EXPECT_EQ(Quoted("say \"o\"\x1b"), "\"say \\\"o\\\"\\x1b\"");
  // "..." goes after the closing quote only when something was cut; text of exactly the limit gets
  // none.
  EXPECT_EQ(QuotedStart("ooo.ooo", 3), "\"ooo\"...");
  EXPECT_EQ(QuotedStart("ooo", 3), "\"ooo\"");
}

// Whether `text` is UTF-8 with no control character of C0, DEL or C1 in it.
bool OnlyPrintable(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<uint8_t>(text[i]);
    if (b < 0x20 || b == 0x7f) return false;
    if (b < 0x80) {
      ++i;
      continue;
    }
    // The lead byte gives the length: 0xf0 and up takes four bytes, 0xe0 and up three, 0xc2 to
    // 0xdf two. 0x80 to 0xc1 gives 0, which is refused as a stray continuation byte or an overlong
    // two-byte lead.
    const size_t length = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc2 ? 2 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<uint8_t>(text[i + k]) & 0xc0) != 0x80) return false;
    // The C1 controls U+0080 to U+009F are encoded as 0xc2 followed by 0x80 to 0x9f.
    if (b == 0xc2 && static_cast<uint8_t>(text[i + 1]) < 0xa0) return false;  // C1
    i += length;
  }
  return true;
}

TEST(PrintableText, RandomBytesComeOutPrintable) {
  // The seed is new in each run and is printed on failure, so a failing round can be run again.
  const uint32_t seed = std::random_device{}();
  std::mt19937 random(seed);
  for (int round = 0; round < 2000; ++round) {
    // Each round is 0 to 39 bytes long, each byte any value from 0 to 255.
    std::string bytes(random() % 40, '\0');
    for (char& c : bytes) c = static_cast<char>(random() % 256);
    const std::string printed = Printable(bytes);
    ASSERT_TRUE(OnlyPrintable(printed)) << "seed " << seed << ", round " << round << ": " << printed;
  }
}

}  // namespace
}  // namespace pebron::tools
