// The start-up sequence and the choice of the start puzzle from the selection filters.
#include <gtest/gtest.h>

#include "support/play_harness.h"

namespace pebron {
namespace {

using testing::DrawnPuzzle;
using testing::PlayHarness;

// Five puzzles of levels 1, 2, 2, 3 and 6; `cleared` says which have a record.
struct Search {
  const char* name;
  int levelFilter, clearFilter;
  std::vector<int> cleared;
  int expectedPuzzle;
  int expectedLevelFilter, expectedClearFilter;
};

void PrintTo(const Search& s, std::ostream* out) { *out << s.name; }

const Search kSearches[] = {
    {"any puzzle", 0, 0, {1, 2}, 1, 0, 0},
    {"first uncleared", 0, 1, {1, 2}, 3, 0, 1},
    {"first cleared", 0, 2, {3, 4}, 3, 0, 2},
    {"every puzzle cleared: none uncleared", 0, 1, {1, 2, 3, 4, 5}, 1, 0, 0},
    {"first of level 2", 2, 0, {}, 2, 2, 0},
    {"no puzzle of level 4", 4, 0, {}, 1, 0, 0},
    {"level 6 is never found by a level search", 5, 0, {}, 1, 0, 0},
    {"cleared of level 2 passes over other levels and uncleared ones", 2, 2, {1, 3}, 3, 2, 2},
    {"uncleared of level 2", 2, 1, {2}, 3, 2, 1},
    {"cleared of level 3 when none is", 3, 2, {1, 2}, 1, 0, 0},
};

class StartPuzzle : public ::testing::TestWithParam<Search> {};

TEST_P(StartPuzzle, FollowsTheFilters) {
  const Search& s = GetParam();
  PlayHarness game({{1, {"o"}}, {2, {"o"}}, {2, {"o"}}, {3, {"o"}}, {6, {"o"}}});
  for (int p : s.cleared) game.data.ClearFlag[p] = 1;
  game.data.LevelFilter = s.levelFilter;
  game.data.ClearFilter = s.clearFilter;
  game.data.CurrentPuzzle = 4;
  game.play.ChooseStartPuzzle();
  EXPECT_EQ(game.data.CurrentPuzzle, s.expectedPuzzle);
  EXPECT_EQ(game.data.LevelFilter, s.expectedLevelFilter);
  EXPECT_EQ(game.data.ClearFilter, s.expectedClearFilter);
}

INSTANTIATE_TEST_SUITE_P(Play, StartPuzzle, ::testing::ValuesIn(kSearches));

std::string RecordsClearing(int count, int cleared) {
  std::string text = std::to_string(cleared) + "\n";
  for (int p = 1; p <= count; ++p)
    text += p <= cleared ? "1,\"26-12-01\",1\n1,1\n2,1\n" : "0,\"\",0\n,0\n,0\n";
  return text;
}

TEST(FormLoad, StartsAtTheFirstUnclearedPuzzle) {
  struct Case {
    int cleared;
    int puzzle, levelFilter, clearFilter;
  };
  for (const Case c : {Case{0, 1, 0, 1}, Case{4, 5, 0, 1}, Case{6, 1, 0, 0}}) {
    SCOPED_TRACE(c.cleared);
    PlayHarness game(std::vector<DrawnPuzzle>(6, DrawnPuzzle{1, {"oo"}}), RecordsClearing(6, c.cleared));
    ASSERT_TRUE(game.started);
    EXPECT_EQ(game.data.CurrentPuzzle, c.puzzle);
    EXPECT_EQ(game.data.LevelFilter, c.levelFilter);
    EXPECT_EQ(game.data.ClearFilter, c.clearFilter);
    EXPECT_EQ(game.data.EditorMode, 0);
  }
}

TEST(FormLoad, PutsTheStartPuzzleOnTheBoard) {
  PlayHarness game({{3, {"o..o", "", ".o"}}});
  const Screen& s = game.game.screen;
  for (int i = 0; i < 16; ++i) {
    const char* expected[] = {"１", "２", "３", "４", "５", "６", "７", "８",
                              "９", "10", "11", "12", "13", "14", "15", "16"};
    for (int copy : {i, i + 16}) {
      EXPECT_EQ(s.Label1(copy).caption, expected[i]);
      EXPECT_EQ(s.Label2(copy).caption, expected[i]);
      EXPECT_TRUE(s.Label1(copy).visible);
      EXPECT_TRUE(s.Label2(copy).visible);
    }
  }
  int stones = 0;
  for (int i = 0; i < 256; ++i) {
    EXPECT_NE(s.Shape1(i), CircleLook::Ring);
    stones += s.Shape1(i) == CircleLook::Stone;
  }
  EXPECT_EQ(stones, 3);
  EXPECT_EQ(game.Look(4, 1), CircleLook::Stone);
  EXPECT_EQ(game.Look(2, 3), CircleLook::Stone);
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(s.Label17(i).visible);
  EXPECT_EQ(game.Caption(PanelLabel::Label7), "1");
  EXPECT_EQ(game.Caption(PanelLabel::Label9), "3");
  EXPECT_EQ(game.Caption(PanelLabel::Label14), "3");
  EXPECT_EQ(game.Caption(PanelLabel::Label16), "---");
}

TEST(FormLoad, AnEmptySetStartsAtSlotOneWithBothFiltersOff) {
  PlayHarness game({});
  ASSERT_TRUE(game.started);
  EXPECT_EQ(game.data.CurrentPuzzle, 1);
  EXPECT_EQ(game.data.LevelFilter, 0);
  EXPECT_EQ(game.data.ClearFilter, 0);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(game.game.screen.Shape1(i), CircleLook::Hidden);
  game.Click(1, 1);
  EXPECT_EQ(game.view.beeps, 1);
}

TEST(FormLoad, ADamagedFileIsReportedAndNothingIsWritten) {
  PlayHarness game({{1, {"oo"}}}, "9\n");  // records of another set
  EXPECT_FALSE(game.started);
  ASSERT_EQ(game.view.loadErrors.size(), 1u);
  EXPECT_EQ(game.view.loadErrors[0].FileName(), "MYDATA.txt");
  EXPECT_EQ(game.folder.Read("MYDATA.txt"), "9\r\n");
}

}  // namespace
}  // namespace pebron
