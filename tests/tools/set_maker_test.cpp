// The bundled set made from figures: a set maker skips the figures that do not fit and writes
// the exact file form.
#include <gtest/gtest.h>

#include <sstream>

#include "maker/random_walk.h"
#include "store/puzzle_set_file.h"
#include "tools/set_maker.h"

namespace pebron::tools {
namespace {

using maker::Centred;
using maker::MadePuzzle;
using solver::StoneBoard;

// Two puzzles are written with SetFileText and read back with the game's own parser, which gives
// no error value on success. The hook is not centred, so its place on the board must come through
// the file as it was given.
TEST(GradedSet, TheExactFileForm) {
  const std::vector<MadePuzzle> set = {
      {1, "ring", Centred(StoneBoard::FromPicture({"oooo", "o..o", "o..o", "oooo"})), {}, 1},
      {3, "hook", StoneBoard::FromPicture({".oo", "..o", "..o"}), {}, 3},
  };
  PuzzleSet parsed;
  ASSERT_FALSE(ParsePuzzleSet(SetFileText(set), "MENDATA.txt", parsed));
  ASSERT_EQ(parsed.puzzles.size(), set.size());
  for (size_t i = 0; i < set.size(); ++i) {
    EXPECT_EQ(parsed.puzzles[i].level, set[i].level);
    EXPECT_EQ(parsed.puzzles[i].stoneTotal, set[i].board.Count());
    // The whole parsed puzzle is compared with the board's, so every stone must come back on the
    // same point.
    EXPECT_EQ(parsed.puzzles[i], set[i].board.ToPuzzle(set[i].level));
  }
}

// Drawn centres the picture, as the figures read from a figure file are centred.
Figure Drawn(const char* name, int level, const std::vector<std::string>& picture) {
  return {name, level, Centred(StoneBoard::FromPicture(picture))};
}

// A figure that makes no puzzle is skipped with the reason and the others go on; the set fails
// only when its levels cannot be filled.
struct FigureFault {
  const char* name;
  std::vector<Figure> figures;
  std::vector<std::string> skipped;  // "name: why"
  // The message MakeGradedSet leaves in error when the set cannot be made.
  const char* error;
};

void PrintTo(const FigureFault& fault, std::ostream* out) { *out << fault.name; }

// The ring is never skipped in these cases. Where it is given, level 2 is missing from the
// expected list of empty levels, while the case with only the level 3 block lists level 2.
const Figure kRing = Drawn("ring", 1, {"oooo", "o..o", "o..o", "oooo"});
const Figure kBlock = Drawn("block", 1, {"oooo", "oooo", "oooo", "oooo"});

// The hook has 4 stones at level 4, against the 12 to 100 that levels 3 to 5 take. The last case
// gives three figures of levels 1 and 2 for their 2 places.
const FigureFault kFigureFaults[] = {
    {"cannot be cleared",
     {Drawn("cross", 1, {"..o..", "..o..", "ooooo", "..o..", "..o.."}), kRing},
     {"cross: cannot be cleared"},
     "too few figures for 1 puzzle of each level: level 1 has 0, level 3 has 0, level 4 has 0, level 5 has 0"},
    {"too few stones for its levels", {Drawn("hook", 4, {".oo", "..o", "..o"}), kRing},
     {"hook: has 4 stones, levels 3 to 5 take 12 to 100"},
     "too few figures for 1 puzzle of each level: level 1 has 0, level 3 has 0, level 4 has 0, level 5 has 0"},
    {"more than one path at level 3", {Drawn("block", 3, {"oooo", "oooo", "oooo", "oooo"})},
     {"block: has more than 300 clearing paths, and no change of up to 8 points leaves one"},
     "too few figures for 1 puzzle of each level: level 1 has 0, level 2 has 0, level 3 has 0, level 4 has 0, "
     "level 5 has 0"},
    {"too many paths for level 1", {kBlock, kRing},
     {"block: has more than 300 clearing paths, where level 1 allows 300"},
     "too few figures for 1 puzzle of each level: level 1 has 0, level 3 has 0, level 4 has 0, level 5 has 0"},
    {"a level left short", {kRing}, {},
     "too few figures for 1 puzzle of each level: level 1 has 0, level 3 has 0, level 4 has 0, level 5 has 0"},
    {"more figures than places",
     {kRing, Drawn("steps", 1, {"oo..", ".oo.", "..oo"}), Drawn("box", 2, {"ooo", "o.o", "ooo"})},
     {},
     "more figures of levels 1 and 2 than their 2 places"},
};

class GradedSetFault : public ::testing::TestWithParam<FigureFault> {};

TEST_P(GradedSetFault, SkipsTheFigureAndNamesIt) {
  std::vector<MadePuzzle> set;
  std::vector<SkippedFigure> skipped;
  std::string error;
  std::ostringstream log;
  // The first argument, 1, matches the "1 puzzle of each level" that the expected messages name.
  EXPECT_FALSE(MakeGradedSet(1, GetParam().figures, set, skipped, error, log));
  EXPECT_EQ(error, GetParam().error);
  std::vector<std::string> said;
  // Each skipped figure must also be in the log, with its name quoted, its level and the same
  // reason.
  for (const SkippedFigure& figure : skipped) {
    said.push_back(figure.name + ": " + figure.why);
    EXPECT_NE(log.str().find("\"" + figure.name + "\" (level " + std::to_string(figure.level) +
                             ") skipped: " + figure.why),
              std::string::npos)
        << log.str();
  }
  // The list is compared in order, so figures must be skipped in the order they were given.
  EXPECT_EQ(said, GetParam().skipped);
}

INSTANTIATE_TEST_SUITE_P(GradedSet, GradedSetFault, ::testing::ValuesIn(kFigureFaults));

}  // namespace
}  // namespace pebron::tools
