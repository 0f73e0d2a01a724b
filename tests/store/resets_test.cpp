// The two commands that throw data away, the records reset and the stage data reset, and the
// return to the bundled set: each keeps the files it replaces under dated names beside them,
// whole, and changes nothing at all when it cannot.
#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <memory>

#include "store/data_file.h"
#include "store/game_data.h"
#include "store/store.h"
#include "support/sample_files.h"
#include "support/small_disk.h"

namespace pebron {
namespace {

using testing::Crlf;
using testing::SetPuzzleLines;
using testing::SmallDisk;
using testing::TempFolder;
namespace fs = std::filesystem;

// Three cleared puzzles of 2, 1 and 3 stones.
const std::string kSet = "3\n" + SetPuzzleLines(1, 2, {"oo"}) + SetPuzzleLines(2, 1, {"o"}) +
                         SetPuzzleLines(3, 3, {"ooo"});
const std::string kRecords =
    "3\n1,\"26-12-01\",1\n1,1\n2,1\n1,\"26-12-02\",0\n1,1\n1,\"26-12-03\",2\n1,1\n2,1\n3,1\n";

std::time_t Noon() {
  std::tm noon{};
  noon.tm_year = 2026 - 1900;
  noon.tm_mon = 11;
  noon.tm_mday = 14;
  noon.tm_hour = 12;
  noon.tm_min = 5;
  noon.tm_sec = 9;
  noon.tm_isdst = -1;
  return std::mktime(&noon);
}

struct Game {
  std::unique_ptr<GameData> data = std::make_unique<GameData>();
  TempFolder folder;
  Store store{*data, folder.Path()};
  Store::KeptFiles kept;
  Game() {
    folder.Write("MENDATA.txt", Crlf(kSet));
    folder.Write("MYDATA.txt", Crlf(kRecords));
    EXPECT_FALSE(store.LoadData());
  }
};

TEST(ResetRecords, EveryPuzzleBecomesUnclearedAndTheOldFileIsKept) {
  Game game;
  ASSERT_FALSE(game.store.ResetRecords(Noon(), game.kept));
  EXPECT_EQ(game.folder.Read("MYDATA.txt"),
            Crlf("0\n0,\"\",0\n0,0\n0,0\n0,\"\",0\n0,0\n0,\"\",0\n0,0\n0,0\n0,0\n"));
  EXPECT_EQ(game.kept.records, game.folder.File("MYDATA-20261214-120509.txt"));
  EXPECT_EQ(game.folder.Read("MYDATA-20261214-120509.txt"), Crlf(kRecords)) << "every byte kept";
  EXPECT_EQ(game.kept.puzzleSet, "");
  EXPECT_EQ(game.folder.Read("MENDATA.txt"), Crlf(kSet)) << "the puzzles stay";
  EXPECT_EQ(game.folder.Snapshot().size(), 3u);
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

// With no record file yet there is nothing to keep.
TEST(ResetRecords, OnAnEmptySetWritesTheSingleCountLine) {
  auto data = std::make_unique<GameData>();
  TempFolder folder;
  Store store(*data, folder.Path());
  ASSERT_FALSE(store.LoadData());
  Store::KeptFiles kept;
  ASSERT_FALSE(store.ResetRecords(Noon(), kept));
  EXPECT_EQ(folder.Read("MYDATA.txt"), "0\r\n");
  EXPECT_EQ(kept.records, "");
  EXPECT_EQ(folder.Snapshot().size(), 1u);
}

TEST(ResetStageData, EmptiesBothFilesAndThePuzzlesInMemoryKeepingTheOldFiles) {
  Game game;
  // The first dated names are taken: the next free ones are used, and nothing is replaced.
  game.folder.Write("MENDATA-20261214-120509.txt", "someone's file");
  game.data->CurrentPuzzle = 2;
  ASSERT_FALSE(game.store.ResetStageData(Noon(), game.kept));
  EXPECT_EQ(game.folder.Read("MENDATA.txt"), "0\r\n");
  EXPECT_EQ(game.folder.Read("MYDATA.txt"), "0\r\n");
  EXPECT_EQ(game.kept.puzzleSet, game.folder.File("MENDATA-20261214-120509-2.txt"));
  EXPECT_EQ(game.kept.records, game.folder.File("MYDATA-20261214-120509.txt"));
  EXPECT_EQ(game.folder.Read("MENDATA-20261214-120509-2.txt"), Crlf(kSet));
  EXPECT_EQ(game.folder.Read("MYDATA-20261214-120509.txt"), Crlf(kRecords));
  EXPECT_EQ(game.folder.Read("MENDATA-20261214-120509.txt"), "someone's file");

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
  ASSERT_FALSE(game.store.ResetStageData(Noon(), game.kept));
  GameData& d = *game.data;
  d.PuzzleCount = 1;
  d.PuzzleLevel[1] = 1;
  d.StoneTotal[1] = 2;
  for (int y = 1; y <= 16; ++y) d.PuzzleRows[1][y] = "0000000000000000";
  d.PuzzleRows[1][1] = "1100000000000000";
  ASSERT_FALSE(game.store.SavePuzzleSetAndRecords());
  EXPECT_EQ(game.folder.Read("MYDATA.txt"), Crlf("0\n0,\"\",0\n,0\n,0\n"));
}

// Data files that are links into a synced folder: the old files are kept beside the files the
// links point to, and the links stay, leading to the new files.
TEST(ResetStageData, LinkedFilesAreKeptBesideWhatTheyPointTo) {
  TempFolder folder;
  TempFolder synced;
  synced.Write("set.txt", Crlf(kSet));
  synced.Write("records.txt", Crlf(kRecords));
  fs::create_symlink(synced.File("set.txt"), folder.File("MENDATA.txt"));
  fs::create_symlink(synced.File("records.txt"), folder.File("MYDATA.txt"));
  auto data = std::make_unique<GameData>();
  Store store(*data, folder.Path());
  ASSERT_FALSE(store.LoadData());
  Store::KeptFiles kept;
  ASSERT_FALSE(store.ResetStageData(Noon(), kept));
  EXPECT_EQ(kept.puzzleSet, synced.File("set-20261214-120509.txt"));
  EXPECT_EQ(synced.Read("set-20261214-120509.txt"), Crlf(kSet));
  EXPECT_EQ(synced.Read("records-20261214-120509.txt"), Crlf(kRecords));
  EXPECT_EQ(fs::read_symlink(folder.File("MENDATA.txt")), synced.File("set.txt"));
  EXPECT_EQ(synced.Read("set.txt"), "0\r\n");
  EXPECT_EQ(synced.Read("records.txt"), "0\r\n");
}

// The bundled set comes back byte for byte. A bundled puzzle keeps the record of a puzzle of the
// player's set with the same stones, wherever that puzzle stood; the others start uncleared. The
// old files are kept whole all the same. Where the bundled set is missing or damaged nothing
// changes.
TEST(RestoreBundledSet, TheBundledFileBecomesThePlayersSetKeepingTheRecordsOfTheSamePuzzles) {
  TempFolder shared;
  // Puzzle 1 has the stones of the player's puzzle 2, puzzle 3 those of the player's puzzle 1;
  // puzzle 2 is new.
  const std::string bundled = Crlf("3\n" + SetPuzzleLines(4, 1, {"o"}) + SetPuzzleLines(5, 2, {".o", ".o"}) +
                                   SetPuzzleLines(2, 2, {"oo"}));
  shared.Write("MENDATA.txt", bundled);
  Game game;
  game.store.SetBundledSet(shared.File("MENDATA.txt"));
  ASSERT_FALSE(game.store.RestoreBundledSet(Noon(), game.kept));
  EXPECT_EQ(game.folder.Read("MENDATA.txt"), bundled);
  EXPECT_EQ(game.folder.Read("MYDATA.txt"),
            Crlf("2\n1,\"26-12-02\",0\n1,1\n0,\"\",0\n,0\n,0\n1,\"26-12-01\",1\n1,1\n2,1\n"));
  EXPECT_EQ(game.kept.recordsCarried, 2);
  EXPECT_EQ(game.folder.Read("MENDATA-20261214-120509.txt"), Crlf(kSet));
  EXPECT_EQ(game.folder.Read("MYDATA-20261214-120509.txt"), Crlf(kRecords));
  const GameData& d = *game.data;
  EXPECT_EQ(d.PuzzleCount, 3);
  EXPECT_EQ(d.PuzzleLevel[2], 5);
  EXPECT_EQ(d.PuzzleCells[2][2][2], 1);
  EXPECT_EQ(d.ClearedCount, 2);
  EXPECT_EQ(d.ClearFlag[1], 1);
  EXPECT_EQ(d.ClearFlag[2], 0);
  EXPECT_EQ(d.RecordLength[3], 1);
  EXPECT_EQ(d.PuzzleCells[3][3][1], 0) << "nothing of the third puzzle of the old set";

  // The next start reads the same.
  auto reloaded = std::make_unique<GameData>();
  Store again(*reloaded, game.folder.Path());
  ASSERT_FALSE(again.LoadData());
  EXPECT_EQ(reloaded->ClearDate[3], "26-12-01");

  for (const std::string& broken : {std::string(), Crlf("2\n1\n")}) {
    SCOPED_TRACE(broken.empty() ? "missing" : "damaged");
    Game other;
    if (broken.empty()) fs::remove(shared.File("MENDATA.txt"));
    else shared.Write("MENDATA.txt", broken);
    other.store.SetBundledSet(shared.File("MENDATA.txt"));
    const auto before = other.folder.Snapshot();
    const auto error = other.store.RestoreBundledSet(Noon(), other.kept);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, broken.empty() ? StoreError::Kind::Missing : StoreError::Kind::Damaged);
    EXPECT_EQ(other.folder.Snapshot(), before);
    EXPECT_EQ(other.data->PuzzleCount, 3);
  }
}

int g_renamesLeft = 0;
// The rename that sets a file aside succeeds `g_renamesLeft` times, then is refused.
int RefuseLaterSetAside(ReplaceStep step) {
  if (step != ReplaceStep::KeepAside) return 0;
  return g_renamesLeft-- > 0 ? 0 : EACCES;
}
int RefuseSecondRename(ReplaceStep step) {
  if (step != ReplaceStep::Rename) return 0;
  return g_renamesLeft-- > 0 ? 0 : EIO;
}

// Whichever step fails, every file stands as before under its own name, memory is as it was,
// and no file set aside or half-written is left behind.
TEST(ResetStageData, AFailureAtAnyStepChangesNothing) {
  struct Case {
    const char* name;
    ReplaceFault fault;
    int succeedFirst;
    StoreError::Kind kind;
  };
  for (const Case& c : {Case{"the set cannot be set aside", RefuseLaterSetAside, 0, StoreError::Kind::SetAsideFailed},
                        Case{"the records cannot be set aside", RefuseLaterSetAside, 1, StoreError::Kind::SetAsideFailed},
                        Case{"the new set cannot be put in place", RefuseSecondRename, 0, StoreError::Kind::WriteFailed},
                        Case{"the new records cannot be put in place", RefuseSecondRename, 1,
                             StoreError::Kind::WriteFailed}}) {
    SCOPED_TRACE(c.name);
    Game game;
    const auto before = game.folder.Snapshot();
    g_renamesLeft = c.succeedFirst;
    SetReplaceFaultForTesting(c.fault);
    const auto error = game.store.ResetStageData(Noon(), game.kept);
    SetReplaceFaultForTesting(nullptr);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, c.kind);
    EXPECT_EQ(game.folder.Snapshot(), before);
    EXPECT_EQ(game.data->PuzzleCount, 3);
    EXPECT_EQ(game.data->ClearFlag[1], 1);
  }
}

// A full disk and a read-only one: the reason is told, in Japanese, and not a byte changes.
TEST(ResetStageData, AFullOrReadOnlyDiskChangesNothing) {
  for (bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only" : "full");
    SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small file system here: " << disk.Error();
    disk.Write("MENDATA.txt", Crlf(kSet));
    disk.Write("MYDATA.txt", Crlf(kRecords));
    if (readOnly) {
      ASSERT_TRUE(disk.MakeReadOnly());
    } else {
      disk.Write("filler", std::string(64 * 1024, 'x'));
    }
    const auto before = disk.Snapshot();
    auto data = std::make_unique<GameData>();
    Store store(*data, disk.Path());
    ASSERT_FALSE(store.LoadData());
    Store::KeptFiles kept;
    const auto error = store.ResetStageData(Noon(), kept);
    ASSERT_TRUE(error);
    EXPECT_NE(error->Message().find(readOnly ? "読み取り専用のディスクです。" : "ディスクに空きがありません。"),
              std::string::npos)
        << error->Message();
    EXPECT_EQ(disk.Snapshot(), before);
    EXPECT_EQ(data->PuzzleCount, 3);
  }
}

}  // namespace
}  // namespace pebron
