// Reading the hand-drawn figures of the bundled set.
#include "tools/figure_file.h"

#include <gtest/gtest.h>

namespace pebron::tools {
namespace {

using solver::StoneBoard;

// The text uses "\r\n" line ends, opens with a comment, leaves a blank line between figures and
// puts a comment inside the second drawing. The read must drop each '\r', skip both comments, and
// take the name as everything after the level, spaces included ("letter L").
TEST(FigureFile, ReadsEveryFigureCentredWithItsLevel) {
  const std::string text =
      "# two figures\r\n"
      "= 1 corner\r\n"
      "oo\r\n"
      "o.\r\n"
      "\r\n"
      "= 4 letter L\r\n"
      "# comments may stand inside a drawing\r\n"
      "o..\r\n"
      "ooo\r\n";
  std::vector<Figure> figures;
  FigureFileError error;
  ASSERT_TRUE(ReadFigures(text, figures, error)) << error.what;
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_EQ(figures[0].name, "corner");
  EXPECT_EQ(figures[0].level, 1);
  // The 2 x 2 corner lands at columns 8 and 9 of rows 8 and 9 of the 16 x 16 board. The expected
  // picture has seven empty rows and seven dots before the stones, so the figure is centred and
  // not kept at the top left.
  EXPECT_EQ(figures[0].board,
            StoneBoard::FromPicture({"", "", "", "", "", "", "", ".......oo", ".......o"}));
  EXPECT_EQ(figures[1].name, "letter L");
  EXPECT_EQ(figures[1].level, 4);
  // Only the count is checked for the L: "o.." and "ooo" hold four stones, so the comment line
  // added no row.
  EXPECT_EQ(figures[1].board.Count(), 4);
}

// Each case gives a whole file, the 1-based line the reader must blame and its exact message.
struct BadFile {
  const char* name;
  std::string text;
  int line;
  const char* error;
};

void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

const BadFile kBadFiles[] = {
    {"drawing before any figure", "oo\n", 1, "a drawing before the first \"= LEVEL NAME\" line: \"oo\""},
    {"level 6", "= 6 six\no\n", 1, "expected \"= LEVEL NAME\" with a level from 1 to 5: \"= 6 six\""},
    {"no name", "= 2\r\no\n", 1, "expected \"= LEVEL NAME\" with a level from 1 to 5: \"= 2\""},
    {"stray character", "= 1 x\no.x\n", 2, "a drawing line holds only 'o' and '.': \"o.x\""},
    {"row of 17 points", "= 1 x\n.................\n", 2,
     "the drawing is larger than the 16 x 16 board: \".................\""},
    {"17 rows", "= 1 x\no\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n", 18,
     "the drawing is larger than the 16 x 16 board: \".\""},
    {"no stones", "= 1 x\no\n\n= 1 empty\n...\n", 4, "figure \"empty\" has no stones"},
    // What the file holds is quoted printable, and only its start when the line is long.
    {"control bytes", "= 1 x\no\x1b[2J\n", 2, "a drawing line holds only 'o' and '.': \"o\\x1b[2J\""},
    {"a binary line", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0", 16) + std::string(60, 'x'), 1,
     "a drawing before the first \"= LEVEL NAME\" line: "
     "\"\\x7fELF\\x02\\x01\\x01\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00xxxxxxxxxxxxxxxxxxxxxxxx\"..."},
};

class BadFigureFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFigureFile, IsRefusedWithTheLine) {
  std::vector<Figure> figures;
  FigureFileError error;
  // Only the error is checked on refusal, not what was left in figures.
  EXPECT_FALSE(ReadFigures(GetParam().text, figures, error));
  EXPECT_EQ(error.line, GetParam().line);
  EXPECT_EQ(error.what, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(FigureFile, BadFigureFile, ::testing::ValuesIn(kBadFiles));

}  // namespace
}  // namespace pebron::tools
