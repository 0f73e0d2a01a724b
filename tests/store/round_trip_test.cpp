// Loading and saving the two data files: the exact written form, round trips, and what the
// reader accepts beyond the written form.
#include <gtest/gtest.h>

#include <memory>

#include "store/game_data.h"
#include "store/mypath.h"
#include "store/store.h"
#include "support/sample_files.h"

namespace pebron {
namespace {

using testing::Crlf;
using testing::OnePuzzleSet;
using testing::SetPuzzleLines;
using testing::TempFolder;

struct Loaded {
  std::unique_ptr<GameData> data = std::make_unique<GameData>();
  TempFolder folder;
  Store store{*data, folder.Path()};
};

// The set file of the worked example: one puzzle of level 1 with four stones.
TEST(PuzzleSetFile, WorkedExampleIsWrittenByteForByte) {
  Loaded game;
  GameData& d = *game.data;
  d.PuzzleCount = 1;
  d.PuzzleLevel[1] = 1;
  d.StoneTotal[1] = 4;
  for (int y = 1; y <= 16; ++y) d.PuzzleRows[1][y] = "0000000000000000";
  d.PuzzleRows[1][1] = "0110000000000000";
  d.PuzzleRows[1][2] = "0010000000000000";
  d.PuzzleRows[1][3] = "0010000000000000";

  ASSERT_FALSE(game.store.SavePuzzleSet());
  const std::string expected = Crlf(
      "1\n1\n4\n\"0110000000000000\"\n\"0010000000000000\"\n\"0010000000000000\"\n" +
      [] {
        std::string rest;
        for (int i = 0; i < 13; ++i) rest += "\"0000000000000000\"\n";
        return rest;
      }());
  EXPECT_EQ(game.folder.Read("MENDATA.txt"), expected);
  EXPECT_EQ(expected, OnePuzzleSet());
}

// The record file examples of the one-puzzle set: cleared, reset, and just added by the editor.
TEST(RecordFile, WorkedExamplesAreWrittenByteForByte) {
  struct Case {
    const char* name;
    int flag;
    const char* date;
    int length;
    std::vector<std::pair<PathColumn, int>> path;
    const char* file;
  };
  const Case cases[] = {
      {"cleared", 1, "07-08-16", 3, {{2, 1}, {3, 1}, {3, 2}, {3, 3}},
       "1\n1,\"07-08-16\",3\n2,1\n3,1\n3,2\n3,3\n"},
      {"reset", 0, "", 0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, "0\n0,\"\",0\n0,0\n0,0\n0,0\n0,0\n"},
      {"added by the editor", 0, "", 0,
       {{std::nullopt, 0}, {std::nullopt, 0}, {std::nullopt, 0}, {std::nullopt, 0}},
       "0\n0,\"\",0\n,0\n,0\n,0\n,0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loaded game;
    game.folder.Write("MENDATA.txt", OnePuzzleSet());
    ASSERT_FALSE(game.store.LoadData());
    GameData& d = *game.data;
    d.ClearedCount = c.flag;
    d.ClearFlag[1] = c.flag;
    d.ClearDate[1] = c.date;
    d.RecordLength[1] = c.length;
    for (int k = 1; k <= 4; ++k) {
      d.RecordPathX[1][k] = c.path[k - 1].first;
      d.RecordPathY[1][k] = c.path[k - 1].second;
    }
    ASSERT_FALSE(game.store.SaveRecords());
    EXPECT_EQ(game.folder.Read("MYDATA.txt"), Crlf(c.file));
  }
}

// Files in the written form come back byte for byte from a load and a save.
TEST(DataFiles, LoadThenSaveReproducesWrittenFiles) {
  struct Case {
    const char* name;
    std::string set;
    std::string records;
  };
  const Case cases[] = {
      {"empty set", "0\n", "0\n"},
      {"cleared puzzle", "1\n" + SetPuzzleLines(1, 4, testing::kHook),
       "1\n1,\"07-08-16\",3\n2,1\n3,1\n3,2\n3,3\n"},
      {"level 6 kept", "1\n" + SetPuzzleLines(6, 4, testing::kHook), "0\n0,\"\",0\n0,0\n0,0\n0,0\n0,0\n"},
      {"stated count below the rows", "1\n" + SetPuzzleLines(2, 2, testing::kHook),
       "0\n0,\"\",0\n,0\n,0\n"},
      {"stated count above the rows", "1\n" + SetPuzzleLines(2, 6, testing::kHook),
       "0\n0,\"\",0\n,0\n,0\n,0\n,0\n,0\n,0\n"},
      {"no stones", "1\n" + SetPuzzleLines(1, 0, {}), "0\n0,\"\",0\n"},
      {"unset columns and a mixed path", "2\n" + SetPuzzleLines(3, 2, {"oo"}) + SetPuzzleLines(5, 1, {"", "o"}),
       "1\n1,\"26-12-13\",1\n1,1\n2,1\n0,\"\",0\n,0\n"},
      {"another digit kept in a row", "1\n" + [] {
         std::string s = SetPuzzleLines(1, 1, {"o"});
         s.replace(s.find("\"1") + 1, 1, "2");
         return s;
       }(), "0\n0,\"\",0\n,0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loaded game;
    game.folder.Write("MENDATA.txt", Crlf(c.set));
    game.folder.Write("MYDATA.txt", Crlf(c.records));
    ASSERT_FALSE(game.store.LoadData());
    ASSERT_FALSE(game.store.SavePuzzleSetAndRecords());
    EXPECT_EQ(game.folder.Read("MENDATA.txt"), Crlf(c.set));
    EXPECT_EQ(game.folder.Read("MYDATA.txt"), Crlf(c.records));
  }
}

TEST(DataFiles, LoadFillsTheDataModel) {
  Loaded game;
  game.folder.Write("MENDATA.txt",
                    Crlf("2\n" + SetPuzzleLines(6, 3, {"o.o", "", "...............o"}) +
                         SetPuzzleLines(2, 5, {"oo"})));
  game.folder.Write("MYDATA.txt", Crlf("1\n1,\"07-08-16\",16\n1,1\n3,1\n16,3\n0,\"\",0\n,0\n,0\n,0\n,0\n,0\n"));
  ASSERT_FALSE(game.store.LoadData());
  const GameData& d = *game.data;

  EXPECT_EQ(d.PuzzleCount, 2);
  EXPECT_EQ(d.PuzzleLevel[1], 6);
  EXPECT_EQ(d.StoneTotal[1], 3);
  EXPECT_EQ(d.StoneTotal[2], 5) << "the stated count is kept, not recounted from the rows";
  EXPECT_EQ(d.PuzzleRows[1][3], "0000000000000001");
  // Cells are [puzzle][column][row].
  EXPECT_EQ(d.PuzzleCells[1][1][1], 1);
  EXPECT_EQ(d.PuzzleCells[1][2][1], 0);
  EXPECT_EQ(d.PuzzleCells[1][3][1], 1);
  EXPECT_EQ(d.PuzzleCells[1][16][3], 1);
  EXPECT_EQ(d.PuzzleCells[1][3][16], 0);
  EXPECT_EQ(d.PlayCells[1], d.PuzzleCells[1]);
  EXPECT_EQ(d.PlayCells[2], d.PuzzleCells[2]) << "every puzzle gets its play copy";

  EXPECT_EQ(d.ClearedCount, 1);
  EXPECT_EQ(d.ClearFlag[1], 1);
  EXPECT_EQ(d.ClearDate[1], "07-08-16");
  EXPECT_EQ(d.RecordLength[1], 16);
  EXPECT_EQ(d.RecordPathX[1][3], 16);
  EXPECT_EQ(d.RecordPathY[1][3], 3);
  EXPECT_EQ(d.ClearFlag[2], 0);
  EXPECT_EQ(d.RecordPathX[2][1], std::nullopt);
}

TEST(DataFiles, EntriesAboveTheLoadedCountKeepTheirValues) {
  Loaded game;
  GameData& d = *game.data;
  d.PuzzleLevel[2] = 4;
  d.StoneTotal[2] = 7;
  d.ClearFlag[2] = 1;
  game.folder.Write("MENDATA.txt", OnePuzzleSet());
  ASSERT_FALSE(game.store.LoadData());
  EXPECT_EQ(d.PuzzleLevel[2], 4);
  EXPECT_EQ(d.StoneTotal[2], 7);
  EXPECT_EQ(d.ClearFlag[2], 1);
}

// The reader takes fields as a stream; line ends, blanks, blank lines and quotes may differ
// from the written form. A save then writes the exact form.
TEST(DataFiles, ReaderAcceptsLooserFormsAndSaveWritesTheExactForm) {
  const std::string exactSet = OnePuzzleSet();
  const std::string exactRecords = Crlf("1\n1,\"07-08-16\",3\n2,1\n3,1\n3,2\n3,3\n");
  struct Case {
    const char* name;
    std::string set;
    std::string records;
  };
  std::string lfSet = "1\n" + SetPuzzleLines(1, 4, testing::kHook);
  std::string crSet = lfSet;
  for (char& c : crSet)
    if (c == '\n') c = '\r';
  std::string unquotedSet = lfSet;
  std::erase(unquotedSet, '"');
  const Case cases[] = {
      {"LF line ends", lfSet, "1\n1,\"07-08-16\",3\n2,1\n3,1\n3,2\n3,3\n"},
      {"CR line ends", crSet, "1\r1,\"07-08-16\",3\r2,1\r3,1\r3,2\r3,3\r"},
      {"blanks around fields", lfSet, " 1 \r\n 1 , \"07-08-16\" ,\t3\r\n2 ,1\r\n3, 1\r\n3,2\r\n3,3"},
      {"fields spread over other lines", lfSet, "1,1,\"07-08-16\",3,2,1\n3,1,3,2,3,3\n"},
      {"blank lines and a byte order mark", "\xEF\xBB\xBF" + lfSet + "\n\n",
       "1\n\n1,\"07-08-16\",3\n2,1\n3,1\n3,2\n3,3\n\n"},
      {"unquoted texts", unquotedSet, "1\n1,07-08-16,3\n2,1\n3,1\n3,2\n3,3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loaded game;
    game.folder.Write("MENDATA.txt", c.set);
    game.folder.Write("MYDATA.txt", c.records);
    ASSERT_FALSE(game.store.LoadData());
    ASSERT_FALSE(game.store.SavePuzzleSetAndRecords());
    EXPECT_EQ(game.folder.Read("MENDATA.txt"), exactSet);
    EXPECT_EQ(game.folder.Read("MYDATA.txt"), exactRecords);
  }
}

TEST(DataFiles, MissingFilesLoadAnEmptySetOrNoRecordsAndAreCreatedAtTheNextWrite) {
  {
    SCOPED_TRACE("no files at all");
    Loaded game;
    game.data->PuzzleCount = 5;
    ASSERT_FALSE(game.store.LoadData());
    EXPECT_EQ(game.data->PuzzleCount, 0);
    EXPECT_FALSE(game.folder.Exists("MENDATA.txt")) << "loading creates nothing";
    EXPECT_FALSE(game.folder.Exists("MYDATA.txt"));
    ASSERT_FALSE(game.store.SavePuzzleSetAndRecords());
    EXPECT_EQ(game.folder.Read("MENDATA.txt"), "0\r\n");
    EXPECT_EQ(game.folder.Read("MYDATA.txt"), "0\r\n");
  }
  {
    SCOPED_TRACE("a set without records: the first run");
    Loaded game;
    game.folder.Write("MENDATA.txt", OnePuzzleSet());
    game.data->ClearFlag[1] = 1;
    game.data->RecordPathX[1][1] = 5;
    ASSERT_FALSE(game.store.LoadData());
    EXPECT_EQ(game.data->ClearFlag[1], 0);
    EXPECT_EQ(game.data->RecordPathX[1][1], std::nullopt);
    EXPECT_FALSE(game.folder.Exists("MYDATA.txt"));
    ASSERT_FALSE(game.store.SaveRecords());
    EXPECT_EQ(game.folder.Read("MYDATA.txt"), Crlf("0\n0,\"\",0\n,0\n,0\n,0\n,0\n"));
  }
}

TEST(Mypath, IsTheFolderOfTheRunningProgramWithATrailingSlash) {
  const std::string folder = Mypath();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(std::filesystem::exists(folder + "store_tests"));
}

}  // namespace
}  // namespace pebron
