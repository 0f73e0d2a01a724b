// Taking the last stone clears the puzzle: the clear sound and message, the longest path kept
// as the record, and the record file written.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/play_harness.h"

namespace pebron {
namespace {

using testing::Crlf;
using testing::PlayHarness;

// Each entry is a level and its rows, in the harness's drawing; the set is shared by several
// tests, which go to puzzle 3 with GoTo when they need it.
const std::vector<testing::DrawnPuzzle> kSet = {
    {1, {"o.o", "..o"}},      // an L of three stones
    {2, {"", "o.o.o"}},       // a bar of three
    {1, {"", "", ".o"}},      // a single stone
};

TEST(Clear, FirstClearSetsTheRecordAndWritesTheRecordFile) {
  PlayHarness game(kSet);
  ASSERT_EQ(game.game.PuzzleNumber(), 1);
  // Taking (1,1), (3,1), (3,2) clears the L. The length counts the steps between stones: 2 across
  // plus 1 down makes 3.
  game.ClickAll({{1, 1}, {3, 1}, {3, 2}});

  EXPECT_TRUE(game.play().Cleared());
  EXPECT_EQ(game.player.sounds,
            (std::vector<GameSound>{GameSound::StoneTaken, GameSound::StoneTaken, GameSound::StoneTaken,
                                    GameSound::Cleared}));
  EXPECT_EQ(game.Caption(PanelText::Status), "ｸﾘｱ! 記録更新");
  EXPECT_EQ(game.RecordOf(1).cleared, true);
  EXPECT_EQ(game.RecordOf(1).date, "07-08-16");
  EXPECT_EQ(game.RecordOf(1).length, 3);
  EXPECT_EQ(game.data().records.clearedCount, 1);
  // The file begins with 1, matching clearedCount. Each puzzle then has a header line of cleared
  // flag, date and length, followed by one line per stone. Puzzle 1 lists its path; puzzles 2 and
  // 3 have an empty header and one ",0" line for each of their three stones and their one stone.
  EXPECT_EQ(game.folder.Read("MYDATA.txt"),
            Crlf("1\n1,\"07-08-16\",3\n1,1\n3,1\n3,2\n0,\"\",0\n,0\n,0\n,0\n0,\"\",0\n,0\n"));
  EXPECT_TRUE(game.player.messages.empty());
}

// A rectangle of four stones, cleared around its short sides (length 5) or its long ones (7).
TEST(Clear, OnlyALongerPathReplacesTheRecordButEveryClearWritesTheFile) {
  PlayHarness game({{1, {"o..o", "o..o"}}});
  struct Round {
    std::vector<std::pair<int, int>> path;
    const char* today;
    const char* message;
    int recordLength;
    const char* recordDate;
    std::pair<int, int> recordStart;
  };
  // Round 1 is the first clear (5), so it becomes the record. Round 2 ties at 5 and keeps the old
  // date and start. Round 3 is longer (7) and replaces the record. Round 4 ties at 7 and keeps
  // round 3's record.
  const Round rounds[] = {
      {{{4, 2}, {4, 1}, {1, 1}, {1, 2}}, "2026-01-01", "ｸﾘｱ! 記録更新", 5, "26-01-01", {4, 2}},
      {{{1, 2}, {1, 1}, {4, 1}, {4, 2}}, "2026-01-02", "ｸﾘｱ! おめでとう", 5, "26-01-01", {4, 2}},
      {{{1, 1}, {4, 1}, {4, 2}, {1, 2}}, "2026-02-03", "ｸﾘｱ! 記録更新", 7, "26-02-03", {1, 1}},
      {{{4, 1}, {1, 1}, {1, 2}, {4, 2}}, "2026-03-04", "ｸﾘｱ! おめでとう", 7, "26-02-03", {1, 1}},
  };
  for (const Round& round : rounds) {
    SCOPED_TRACE(round.today);
    game.Give(Command::Restart);
    // A date given as 2026-01-01 is stored and shown as 26-01-01.
    game.player.today = round.today;
    // The file is deleted before every round, so the later Exists check shows that this round's
    // clear wrote it again, even when the record was kept.
    std::filesystem::remove(game.folder.File("MYDATA.txt"));
    for (auto [x, y] : round.path) game.Click(x, y);

    EXPECT_EQ(game.player.beeps, 0);
    EXPECT_EQ(game.Caption(PanelText::Status), round.message);
    EXPECT_EQ(game.RecordOf(1).length, round.recordLength);
    EXPECT_EQ(game.RecordOf(1).date, round.recordDate);
    EXPECT_EQ(game.RecordOf(1).path[0].column, round.recordStart.first);
    EXPECT_EQ(game.RecordOf(1).path[0].row, round.recordStart.second);
    EXPECT_EQ(game.data().records.clearedCount, 1);
    EXPECT_TRUE(game.folder.Exists("MYDATA.txt")) << "the record file is written on every clear";
  }
  game.Give(Command::Restart);
  EXPECT_EQ(game.Caption(PanelText::Status), "26-02-03 ｸﾘｱ") << "restart shows the new date";
}

TEST(Clear, ASingleStoneClearsWithLengthZeroAndNoRecord) {
  PlayHarness game(kSet);
  game.GoTo(3);
  // (2,3) is the set's only stone, so one click clears the puzzle with no step taken.
  game.Click(2, 3);
  EXPECT_TRUE(game.play().Cleared());
  EXPECT_EQ(game.play().Length(), 0);
  EXPECT_EQ(game.Caption(PanelText::Status), "ｸﾘｱ! おめでとう");
  EXPECT_EQ(game.RecordOf(3).cleared, false);
  // The clear gives no record and no count, yet the record file is still written.
  EXPECT_EQ(game.data().records.clearedCount, 0);
  EXPECT_TRUE(game.folder.Exists("MYDATA.txt"));
}

TEST(Clear, HappensExactlyOnceAndThePlayIsOverAfterIt) {
  PlayHarness game(kSet);
  game.ClickAll({{1, 1}, {3, 1}, {3, 2}});
  const int beeps = game.player.beeps;
  // After the clear every click beeps, a taken stone, the last one and an empty point alike, and
  // none of them changes the path.
  game.ClickAll({{1, 1}, {3, 2}, {9, 9}});
  EXPECT_EQ(game.player.beeps, beeps + 3);
  EXPECT_EQ(std::count(game.player.sounds.begin(), game.player.sounds.end(), GameSound::Cleared), 1);
  EXPECT_EQ(game.play().Path().size(), 3u);
  EXPECT_EQ(game.Look(3, 2), CircleLook::Ring);
  // (3,2) was reached from (3,1) by moving down, so its mark is the down arrow.
  EXPECT_EQ(game.Mark(3, 2), "↓") << "the whole path stays marked";
}

// A set file may state a stone count that differs from its rows; it is played as stated.
TEST(Clear, FollowsTheStatedStoneCount) {
  {
    SCOPED_TRACE("fewer stated than drawn: the clear comes early and the rest cannot be taken");
    // The third value is the stated stone count. Two of the three drawn stones are enough to
    // clear, and (5,1) then stays on the board.
    PlayHarness game({{1, {"o.o.o"}, 2}});
    game.ClickAll({{1, 1}, {3, 1}});
    EXPECT_TRUE(game.play().Cleared());
    EXPECT_EQ(game.Caption(PanelText::Status), "ｸﾘｱ! 記録更新");
    game.Click(5, 1);
    EXPECT_EQ(game.player.beeps, 1);
    EXPECT_EQ(game.play().StoneLeft({5, 1}), true);
    EXPECT_EQ(game.play().Path().size(), 2u);
  }
  {
    SCOPED_TRACE("more stated than drawn: no clear");
    PlayHarness game({{1, {"o.o"}, 3}});
    game.ClickAll({{1, 1}, {3, 1}});
    EXPECT_FALSE(game.play().Cleared());
    EXPECT_FALSE(game.folder.Exists("MYDATA.txt"));
  }
}

TEST(Clear, AFailedRecordWriteIsReportedAndPlayGoesOn) {
  PlayHarness game(kSet);
  // A folder with the record file's name makes the write fail.
  std::filesystem::create_directory(game.folder.File("MYDATA.txt"));
  game.ClickAll({{1, 1}, {3, 1}, {3, 2}});
  ASSERT_EQ(game.player.messages.size(), 1u);
  EXPECT_NE(game.player.messages[0].find("「MYDATA.txt」"), std::string::npos) << game.player.messages[0];
  EXPECT_EQ(game.RecordOf(1).cleared, true) << "the record stands in memory";
  game.Give(Command::NextPuzzle);
  EXPECT_EQ(game.game.PuzzleNumber(), 2);
}

}  // namespace
}  // namespace pebron
