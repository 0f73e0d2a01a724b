// The start-up sequence and the choice of the start puzzle from the selection filters.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <memory>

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

// Records of another set: the player is offered to set the file aside. Declined, the game ends
// and nothing is written.
TEST(FormLoad, ADamagedRecordFileDeclinedToBeSetAsideEndsTheGameWritingNothing) {
  PlayHarness game({{1, {"oo"}}}, "9\n");
  EXPECT_FALSE(game.started);
  ASSERT_EQ(game.view.setAsideOffers.size(), 1u);
  EXPECT_EQ(game.view.setAsideOffers[0].first.FileName(), "MYDATA.txt");
  EXPECT_EQ(game.view.setAsideOffers[0].first.line, 2) << "where the file ends too early";
  EXPECT_TRUE(game.view.loadErrors.empty()) << "the offer was the one box";
  EXPECT_EQ(game.folder.Read("MYDATA.txt"), "9\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.folder.Path()), {}), 2);
}

TEST(FormLoad, ADamagedRecordFileSetAsideKeepsEveryByteAndTheGameStartsWithoutRecords) {
  testing::TempFolder folder;
  folder.Write("MENDATA.txt", testing::SetFileOf({{1, {"oo"}}, {2, {"o.o"}}}));
  const std::string damaged = "1\r\n1,\"07-08-16\",1\r\n1,1\r\n";  // it ends a puzzle early
  folder.Write("MYDATA.txt", damaged);
  testing::FakeView view;
  view.setRecordsAside = true;
  Game game(folder.Path(), view);

  ASSERT_TRUE(game.play.Form_Load());
  ASSERT_EQ(view.setAsideOffers.size(), 1u);
  const std::string asidePath = view.setAsideOffers[0].second;
  EXPECT_EQ(asidePath.rfind(folder.Path(), 0), 0u) << asidePath << " lies beside the game's files";
  EXPECT_TRUE(asidePath.find("MYDATA-") != std::string::npos) << asidePath;
  EXPECT_EQ(folder.Read(asidePath.substr(folder.Path().size())), damaged);
  EXPECT_FALSE(folder.Exists("MYDATA.txt"));
  EXPECT_TRUE(view.loadErrors.empty());
  EXPECT_EQ(game.data.PuzzleCount, 2);
  EXPECT_EQ(game.data.ClearFlag[1], 0);
  EXPECT_EQ(game.screen.Panel(PanelLabel::Label16).caption, "---");
}

TEST(FormLoad, ADamagedSetEndsTheGameWithoutAnOffer) {
  testing::TempFolder folder;
  folder.Write("MENDATA.txt", "1\r\n7\r\n");
  testing::FakeView view;
  view.setRecordsAside = true;
  Game game(folder.Path(), view);
  EXPECT_FALSE(game.play.Form_Load());
  EXPECT_TRUE(view.setAsideOffers.empty());
  ASSERT_EQ(view.loadErrors.size(), 1u);
  EXPECT_EQ(view.loadErrors[0].FileName(), "MENDATA.txt");
  EXPECT_EQ(folder.Read("MENDATA.txt"), "1\r\n7\r\n");
}

TEST(RecordAsidePath, NamesTheDateAndTimeAndNeverATakenName) {
  testing::TempFolder folder;
  auto data = std::make_unique<GameData>();
  Store store(*data, folder.Path());
  std::tm noon{};
  noon.tm_year = 2026 - 1900;
  noon.tm_mon = 11;
  noon.tm_mday = 13;
  noon.tm_hour = 12;
  noon.tm_min = 5;
  noon.tm_sec = 9;
  noon.tm_isdst = -1;
  const std::time_t when = std::mktime(&noon);
  EXPECT_EQ(store.RecordAsidePath(when), folder.Path() + "MYDATA-20261213-120509.txt");
  folder.Write("MYDATA-20261213-120509.txt", "");
  folder.Write("MYDATA-20261213-120509-2.txt", "");
  EXPECT_EQ(store.RecordAsidePath(when), folder.Path() + "MYDATA-20261213-120509-3.txt");
}

}  // namespace
}  // namespace pebron
