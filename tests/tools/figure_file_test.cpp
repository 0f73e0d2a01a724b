// Reading the hand-drawn figures of the bundled set.
#include "tools/figure_file.h"

#include <gtest/gtest.h>

namespace pebron::tools {
namespace {

using solver::StoneBoard;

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
  std::string error;
  ASSERT_TRUE(ReadFigures(text, figures, error)) << error;
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_EQ(figures[0].name, "corner");
  EXPECT_EQ(figures[0].level, 1);
  EXPECT_EQ(figures[0].board,
            StoneBoard::FromPicture({"", "", "", "", "", "", "", ".......oo", ".......o"}));
  EXPECT_EQ(figures[1].name, "letter L");
  EXPECT_EQ(figures[1].level, 4);
  EXPECT_EQ(figures[1].board.Count(), 4);
}

struct BadFile {
  const char* name;
  const char* text;
  const char* error;
};

void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

const BadFile kBadFiles[] = {
    {"drawing before any figure", "oo\n",
     "line 1: a drawing before the first \"= LEVEL NAME\" line"},
    {"level 6", "= 6 six\no\n", "line 1: expected \"= LEVEL NAME\" with a level from 1 to 5"},
    {"no name", "= 2\no\n", "line 1: expected \"= LEVEL NAME\" with a level from 1 to 5"},
    {"stray character", "= 1 x\no.x\n", "line 2: a drawing line holds only 'o' and '.'"},
    {"row of 17 points", "= 1 x\n.................\n",
     "line 2: the drawing is larger than the 16 x 16 board"},
    {"17 rows", "= 1 x\no\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n",
     "line 18: the drawing is larger than the 16 x 16 board"},
    {"no stones", "= 1 empty\n...\n", "figure \"empty\" has no stones"},
};

class BadFigureFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFigureFile, IsRefusedWithTheLine) {
  std::vector<Figure> figures;
  std::string error;
  EXPECT_FALSE(ReadFigures(GetParam().text, figures, error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(FigureFile, BadFigureFile, ::testing::ValuesIn(kBadFiles));

}  // namespace
}  // namespace pebron::tools
