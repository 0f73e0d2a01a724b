// Loading and saving the two data files: the exact written form, round trips, and what the
// reader accepts beyond the written form.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "store/mypath.h"
#include "store/store.h"
#include "support/sample_files.h"

namespace pebron {
namespace {

using testing::Crlf;
using testing::OnePuzzleSet;
using testing::SetPuzzleLines;
using testing::TempFolder;

// Each case builds a fresh Loaded, so it starts in its own empty folder. Members are initialized
// in declaration order, so folder exists before store reads folder.Path().
struct Loaded {
  TempFolder folder;
  Store store{folder.Path()};
};

// The set file of the worked example: one puzzle of level 1 with four stones.
TEST(PuzzleSetFile, WorkedExampleIsWrittenByteForByte) {
  Loaded game;
  Puzzle puzzle;
  puzzle.level = 1;
  puzzle.stoneTotal = 4;
  // Point is {column, row}. The stones fill columns 2 and 3 of row 1 and column 3 of rows 2 and 3,
  // which gives the expected rows "0110...", "0010..." and "0010...".
  for (Point p : {Point{2, 1}, Point{3, 1}, Point{3, 2}, Point{3, 3}}) puzzle.SetStone(p, true);

  // Index 0 on a folder with no set file: the save creates MENDATA.txt holding just this puzzle.
  ASSERT_FALSE(game.store.SaveStage(0, puzzle));
  // The text is the count 1, level 1 and stated stones 4, then sixteen quoted rows: three spelled
  // out here and thirteen blank ones from the lambda, 3 + 13 = 16. Crlf gives the CRLF line ends
  // the file holds.
  const std::string expected = Crlf(
      "1\n1\n4\n\"0110000000000000\"\n\"0010000000000000\"\n\"0010000000000000\"\n" +
      [] {
        std::string rest;
        for (int i = 0; i < 13; ++i) rest += "\"0000000000000000\"\n";
        return rest;
      }());
  EXPECT_EQ(game.folder.Read("MENDATA.txt"), expected);
  // Other tests use OnePuzzleSet as this very file, so this ties them to the worked example.
  EXPECT_EQ(expected, OnePuzzleSet());
}

// The record file examples of the one-puzzle set: cleared, reset, and just added by the editor.
TEST(RecordFile, WorkedExamplesAreWrittenByteForByte) {
  struct Case {
    const char* name;
    int flag;
    const char* date;
    int length;
    // A step is a column that may be unset, and a row. An unset column is written as an empty
    // field, so {nullopt, 0} gives ",0" where {0, 0} gives "0,0". The length is written as given:
    // 3 beside four steps.
    std::vector<std::pair<std::optional<std::int8_t>, int>> path;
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
    // The set is loaded first so that puzzle 0 exists for KeepRecord. The file's first line is the
    // cleared count, which is 1 only in the cleared case.
    ASSERT_FALSE(game.store.LoadData());
    Record record{c.flag == 1, c.date, c.length, {}};
    for (const auto& [column, row] : c.path) record.path.push_back({column, static_cast<std::int8_t>(row)});
    ASSERT_FALSE(game.store.KeepRecord(0, record));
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
  // Each record holds one step line per stone the set states, not per stone in the rows: 2 and 6
  // steps where kHook draws four, and none for no stones.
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
         // The first "\"1" is the opening quote of row 1, "1000...". The +1 lands on that digit
         // and turns it to 2, and the round trip must keep the 2.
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
  // Row 1 "o.o" holds columns 1 and 3, row 2 is empty, and row 3 has its 'o' as the sixteenth
  // character, giving (1,1), (3,1) and (16,3).
  game.folder.Write("MENDATA.txt",
                    Crlf("2\n" + SetPuzzleLines(6, 3, {"o.o", "", "...............o"}) +
                         SetPuzzleLines(2, 5, {"oo"})));
  // The first puzzle states 3 stones, so its record has three steps after the length 16. The
  // second states 5 stones and gets five ",0" steps.
  game.folder.Write("MYDATA.txt", Crlf("1\n1,\"07-08-16\",16\n1,1\n3,1\n16,3\n0,\"\",0\n,0\n,0\n,0\n,0\n,0\n"));
  ASSERT_FALSE(game.store.LoadData());
  const PuzzleSet& set = game.store.Set();
  const Records& records = game.store.RecordsOfSet();

  ASSERT_EQ(set.Count(), 2);
  EXPECT_EQ(set.puzzles[0].level, 6);
  EXPECT_EQ(set.puzzles[0].stoneTotal, 3);
  EXPECT_EQ(set.puzzles[1].stoneTotal, 5) << "the stated count is kept, not recounted from the rows";
  // Character x - 1 of row y is column x.
  EXPECT_EQ(set.puzzles[0].Stones(), (std::vector<Point>{{1, 1}, {3, 1}, {16, 3}}));
  EXPECT_EQ(set.puzzles[1].Stones(), (std::vector<Point>{{1, 1}, {2, 1}}));

  EXPECT_EQ(records.clearedCount, 1);
  ASSERT_EQ(records.ofPuzzles.size(), 2u);
  EXPECT_TRUE(records.ofPuzzles[0].cleared);
  EXPECT_EQ(records.ofPuzzles[0].date, "07-08-16");
  EXPECT_EQ(records.ofPuzzles[0].length, 16);
  EXPECT_EQ(records.ofPuzzles[0].path[2], (RecordedStep{16, 3}));
  EXPECT_FALSE(records.ofPuzzles[1].cleared);
  EXPECT_EQ(records.ofPuzzles[1].path.size(), 5u) << "a step for every stone the set states";
  EXPECT_EQ(records.ofPuzzles[1].path[0].column, std::nullopt);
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
  // The blanks case also lacks a final line end, and the spread-over case packs all record fields
  // onto two lines. The reader must therefore count fields, not lines.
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
    // The files are written as given, without Crlf, so each case's own line ends reach the reader.
    // Every case is the hook at level 1, so each must save back to exactSet.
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
    game.folder.Write("MENDATA.txt", OnePuzzleSet());
    // The first load fills the set. The second load, with the file gone, must replace it with an
    // empty set rather than keep what was loaded before.
    ASSERT_FALSE(game.store.LoadData());
    std::filesystem::remove(game.folder.File("MENDATA.txt"));
    ASSERT_FALSE(game.store.LoadData());
    EXPECT_EQ(game.store.Set().Count(), 0);
    EXPECT_FALSE(game.folder.Exists("MENDATA.txt")) << "loading creates nothing";
    EXPECT_FALSE(game.folder.Exists("MYDATA.txt"));
    ASSERT_FALSE(game.store.SavePuzzleSetAndRecords());
    // With nothing loaded, both files are written as a lone count of 0.
    EXPECT_EQ(game.folder.Read("MENDATA.txt"), "0\r\n");
    EXPECT_EQ(game.folder.Read("MYDATA.txt"), "0\r\n");
  }
  {
    SCOPED_TRACE("a set without records: the first run");
    Loaded game;
    game.folder.Write("MENDATA.txt", OnePuzzleSet());
    game.folder.Write("MYDATA.txt", testing::OnePuzzleClearedRecords());
    ASSERT_FALSE(game.store.LoadData());
    std::filesystem::remove(game.folder.File("MYDATA.txt"));
    // The records are rebuilt from the set as uncleared, with one unset step for each of the
    // hook's four stones. SaveRecords then writes these as four ",0" lines.
    ASSERT_FALSE(game.store.LoadData());
    EXPECT_FALSE(game.store.RecordsOfSet().ofPuzzles[0].cleared);
    EXPECT_EQ(game.store.RecordsOfSet().ofPuzzles[0].path[0].column, std::nullopt);
    EXPECT_FALSE(game.folder.Exists("MYDATA.txt"));
    ASSERT_FALSE(game.store.SaveRecords());
    EXPECT_EQ(game.folder.Read("MYDATA.txt"), Crlf("0\n0,\"\",0\n,0\n,0\n,0\n,0\n"));
  }
}

TEST(Mypath, IsTheFolderOfTheRunningProgramWithATrailingSlash) {
  const std::string folder = Mypath();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  // This holds only when the test program is named store_tests and sits in the folder that Mypath
  // returns.
  EXPECT_TRUE(std::filesystem::exists(folder + "store_tests"));
}

}  // namespace
}  // namespace pebron
