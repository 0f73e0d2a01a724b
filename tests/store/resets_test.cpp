// The two commands that throw data away: the records reset and the stage data reset.
#include <gtest/gtest.h>

#include <memory>

#include "store/game_data.h"
#include "store/store.h"
#include "support/sample_files.h"

namespace pebron {
namespace {

using testing::Crlf;
using testing::SetPuzzleLines;
using testing::TempFolder;

// Three cleared puzzles of 2, 1 and 3 stones.
const std::string kSet = "3\n" + SetPuzzleLines(1, 2, {"oo"}) + SetPuzzleLines(2, 1, {"o"}) +
                         SetPuzzleLines(3, 3, {"ooo"});
const std::string kRecords =
    "3\n1,\"26-12-01\",1\n1,1\n2,1\n1,\"26-12-02\",0\n1,1\n1,\"26-12-03\",2\n1,1\n2,1\n3,1\n";

struct Game {
  std::unique_ptr<GameData> data = std::make_unique<GameData>();
  TempFolder folder;
  Store store{*data, folder.Path()};
  Game() {
    folder.Write("MENDATA.txt", Crlf(kSet));
    folder.Write("MYDATA.txt", Crlf(kRecords));
    EXPECT_FALSE(store.LoadData());
  }
};

TEST(ResetRecords, EveryPuzzleBecomesUnclearedWithZeroPaths) {
  Game game;
  ASSERT_FALSE(game.store.ResetRecords());
  EXPECT_EQ(game.folder.Read("MYDATA.txt"),
            Crlf("0\n0,\"\",0\n0,0\n0,0\n0,\"\",0\n0,0\n0,\"\",0\n0,0\n0,0\n0,0\n"));
  EXPECT_EQ(game.folder.Read("MENDATA.txt"), Crlf(kSet)) << "the puzzles stay";
  const GameData& d = *game.data;
  EXPECT_EQ(d.ClearedCount, 0);
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(d.ClearFlag[p], 0);
    EXPECT_EQ(d.ClearDate[p], "");
    EXPECT_EQ(d.RecordLength[p], 0);
    EXPECT_EQ(d.RecordPathX[p][1], 0) << "a reset column is 0, not unset";
  }
  EXPECT_EQ(d.PuzzleCount, 3);
  EXPECT_EQ(d.PuzzleCells[3][3][1], 1);
}

TEST(ResetRecords, OnAnEmptySetWritesTheSingleCountLine) {
  auto data = std::make_unique<GameData>();
  TempFolder folder;
  Store store(*data, folder.Path());
  ASSERT_FALSE(store.LoadData());
  ASSERT_FALSE(store.ResetRecords());
  EXPECT_EQ(folder.Read("MYDATA.txt"), "0\r\n");
}

TEST(ResetStageData, EmptiesBothFilesAndThePuzzlesInMemory) {
  Game game;
  game.data->CurrentPuzzle = 2;
  ASSERT_FALSE(game.store.ResetStageData());
  EXPECT_EQ(game.folder.Read("MENDATA.txt"), "0\r\n");
  EXPECT_EQ(game.folder.Read("MYDATA.txt"), "0\r\n");

  const GameData& d = *game.data;
  EXPECT_EQ(d.PuzzleCount, 0);
  EXPECT_EQ(d.CurrentPuzzle, 2) << "the board's puzzle number is left to the window";
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(d.StoneTotal[p], 0);
    EXPECT_EQ(d.PuzzleCells[p], PerLine<PerLine<Cell>>{}) << "nothing of the old set to play";
    EXPECT_EQ(d.PlayCells[p], PerLine<PerLine<Cell>>{});
    EXPECT_EQ(d.ClearFlag[p], 0) << "no stale record for a stage saved later";
    EXPECT_EQ(d.RecordLength[p], 0);
    EXPECT_EQ(d.RecordPathX[p][1], std::nullopt);
  }

  // The next start finds an empty set and no records.
  auto reloaded = std::make_unique<GameData>();
  Store again(*reloaded, game.folder.Path());
  ASSERT_FALSE(again.LoadData());
  EXPECT_EQ(reloaded->PuzzleCount, 0);
  EXPECT_EQ(reloaded->ClearedCount, 0);
}

// A stage composed after the stage data reset carries no record: its path columns were
// never set, so its record lines read ",0".
TEST(ResetStageData, AStageSavedAfterwardsHasNoRecord) {
  Game game;
  ASSERT_FALSE(game.store.ResetStageData());
  GameData& d = *game.data;
  d.PuzzleCount = 1;
  d.PuzzleLevel[1] = 1;
  d.StoneTotal[1] = 2;
  for (int y = 1; y <= 16; ++y) d.PuzzleRows[1][y] = "0000000000000000";
  d.PuzzleRows[1][1] = "1100000000000000";
  ASSERT_FALSE(game.store.SavePuzzleSetAndRecords());
  EXPECT_EQ(game.folder.Read("MYDATA.txt"), Crlf("0\n0,\"\",0\n,0\n,0\n"));
}

}  // namespace
}  // namespace pebron
