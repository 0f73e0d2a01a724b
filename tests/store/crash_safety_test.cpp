// What a crash or a full disk in the middle of a write leaves behind: always the previous file,
// whole, or the new one, and never a pair of files that do not belong together.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "store/data_file.h"
#include "store/store.h"
#include "support/sample_files.h"
#include "support/small_disk.h"

namespace pebron {
namespace {

using testing::Crlf;
using testing::OnePuzzleSet;
using testing::SmallDisk;
using testing::TempFolder;

const std::string kRecords = testing::OnePuzzleClearedRecords();

// A second puzzle, appended as the editor's save appends one: set and records change together.
Puzzle SecondPuzzle() {
  Puzzle puzzle;
  puzzle.stoneTotal = 1;
  puzzle.SetStone({1, 1}, true);
  return puzzle;
}

struct Saved {
  TempFolder folder;
  Store store{folder.Path()};
  Saved() {
    folder.Write("MENDATA.txt", OnePuzzleSet());
    folder.Write("MYDATA.txt", kRecords);
    EXPECT_FALSE(store.LoadData());
  }
  ~Saved() { SetReplaceFaultForTesting(nullptr); }

  // Both files still load, and hold what they held before.
  void ExpectPreviousFilesWhole() {
    EXPECT_EQ(folder.Read("MENDATA.txt"), OnePuzzleSet());
    EXPECT_EQ(folder.Read("MYDATA.txt"), kRecords);
    Store again(folder.Path());
    EXPECT_FALSE(again.LoadData());
    EXPECT_EQ(again.RecordsOfSet().ofPuzzles[0].length, 3);
  }
};

// The process dies at a chosen step of a write, as a power cut or a kill would stop it.
template <ReplaceStep kStep, int kNth>
int DieAt(ReplaceStep step) {
  static int seen = 0;
  if (step == kStep && ++seen == kNth) ::raise(SIGKILL);
  return 0;
}

TEST(CrashSafety, AKillBeforeTheRenameLeavesThePreviousFileWhole) {
  Saved game;
  Record longer = game.store.RecordsOfSet().ofPuzzles[0];
  longer.length = 99;
  EXPECT_EXIT(
      {
        SetReplaceFaultForTesting(DieAt<ReplaceStep::Rename, 1>);
        game.store.KeepRecord(0, longer);
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  game.ExpectPreviousFilesWhole();
}

TEST(CrashSafety, AKillWhileThePairIsWrittenLeavesTheOldPair) {
  struct Case {
    const char* name;
    ReplaceFault fault;
  };
  const Case cases[] = {
      {"writing the set", DieAt<ReplaceStep::Write, 1>},
      {"flushing the records", DieAt<ReplaceStep::Flush, 2>},
      {"about to put the set in place", DieAt<ReplaceStep::Rename, 1>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Saved game;
    EXPECT_EXIT(
        {
          SetReplaceFaultForTesting(c.fault);
          game.store.SaveStage(1, SecondPuzzle());
          std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    game.ExpectPreviousFilesWhole();
  }
}

// A write killed after its temporary file was made leaves that file; the next start removes it,
// beside the data file and beside the file its link points to, and removes nothing else: not the
// player's own files that only look like one (a backup, a dated copy), not a name that comes
// near the game's mark, not a link or a folder of such a name, not another user's file, and not
// the temporary file of a write still under way, which its write holds.
TEST(CrashSafety, TheNextStartRemovesWhatKilledWritesLeftAndNothingElse) {
  Saved game;
  TempFolder synced;
  synced.Write("records.txt", kRecords);
  std::filesystem::remove(game.folder.File("MYDATA.txt"));
  std::filesystem::create_symlink(synced.File("records.txt"), game.folder.File("MYDATA.txt"));
  const std::vector<std::string> lookAlikes = {
      ".MENDATA.txt.backup",         ".MYDATA.txt.2024v1",         ".MYDATA.txt.Ab3xYz",
      ".MYDATA.txt.pebron-Ab3xY",    ".MYDATA.txt.pebron-Ab3xYz7", ".MYDATA.txt.pebron-Ab-xYz",
      "MYDATA.txt.pebron-Ab3xYz",    ".MYDATA.txt.pebron-Ab3xYz~", ".OTHER.txt.pebron-Ab3xYz",
      ".mydata.txt.pebron-Ab3xYz",   ".MYDATA.txt.Pebron-Ab3xYz",  "..MYDATA.txt.pebron-Ab3xY"};
  for (const TempFolder* folder : {&game.folder, &synced})
    for (const std::string& name : lookAlikes) folder->Write(name, "the player's");
  std::filesystem::create_directory(game.folder.File(".MENDATA.txt.pebron-Folder"));
  std::filesystem::create_symlink("MENDATA.txt", game.folder.File(".MENDATA.txt.pebron-Link00"));
  // A write under way, of another copy of the game into the same folder: it holds its file.
  synced.Write(".MYDATA.txt.pebron-Write0", "half written");
  const int underWay = ::open(synced.File(".MYDATA.txt.pebron-Write0").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(underWay, 0);
  ASSERT_EQ(::flock(underWay, LOCK_EX), 0);
  // Another user's, in a folder they share.
  if (::geteuid() == 0) {
    game.folder.Write(".MENDATA.txt.pebron-Other0", "theirs");
    ASSERT_EQ(::chown(game.folder.File(".MENDATA.txt.pebron-Other0").c_str(), 65534, 65534), 0);
  }
  const auto withLookAlikes = game.folder.Snapshot();
  const auto syncedBefore = synced.Snapshot();

  // A kill while each file is flushed: a set and records (through the link) left half-way.
  EXPECT_EXIT(
      {
        SetReplaceFaultForTesting(DieAt<ReplaceStep::Flush, 2>);
        game.store.SaveStage(1, SecondPuzzle());
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(game.folder.Snapshot().size(), withLookAlikes.size() + 1) << "the set's temporary file";
  EXPECT_EQ(synced.Snapshot().size(), syncedBefore.size() + 1) << "the records' temporary file beside their link's file";

  game.store.RemoveLeftoverTemporaryFiles();
  EXPECT_EQ(game.folder.Snapshot(), withLookAlikes);
  EXPECT_EQ(synced.Snapshot(), syncedBefore);

  // Once the write under way has ended without renaming its file, killed say, the file goes.
  ::close(underWay);
  game.store.RemoveLeftoverTemporaryFiles();
  EXPECT_FALSE(synced.Exists(".MYDATA.txt.pebron-Write0"));
  EXPECT_EQ(synced.Snapshot().size(), syncedBefore.size() - 1);
}

int DiskFull(ReplaceStep step) { return step == ReplaceStep::Write ? ENOSPC : 0; }
int RenameRefused(ReplaceStep step) { return step == ReplaceStep::Rename ? EACCES : 0; }

TEST(CrashSafety, AFailedWriteIsReportedAndLosesNothing) {
  for (ReplaceFault fault : {DiskFull, RenameRefused}) {
    Saved game;
    SetReplaceFaultForTesting(fault);
    const auto pair = game.store.SaveStage(1, SecondPuzzle());
    const auto records = game.store.SaveRecords();
    SetReplaceFaultForTesting(nullptr);
    ASSERT_TRUE(pair);
    ASSERT_TRUE(records);
    EXPECT_EQ(pair->kind, StoreError::Kind::WriteFailed);
    EXPECT_EQ(pair->systemError, fault == DiskFull ? ENOSPC : EACCES);
    EXPECT_TRUE(pair->previousKept);
    game.ExpectPreviousFilesWhole();
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(game.folder.Path())) ++files;
    EXPECT_EQ(files, 2u) << "no temporary file is left behind";
  }
}

// A real full disk: a tiny memory file system holding the game's folder. Mounting needs root;
// without it the injected failure above stands in.
TEST(CrashSafety, ARealFullDiskIsReportedAndLosesNothing) {
  SmallDisk mountPoint;
  if (!mountPoint.Mounted()) GTEST_SKIP() << "cannot mount a small file system here: " << mountPoint.Error();

  mountPoint.Write("MENDATA.txt", OnePuzzleSet());
  mountPoint.Write("MYDATA.txt", kRecords);
  Store store(mountPoint.Path());
  ASSERT_FALSE(store.LoadData());
  // Fill what is left of the disk.
  mountPoint.Write("filler", std::string(64 * 1024, 'x'));

  const auto error = store.SaveStage(1, SecondPuzzle());
  EXPECT_EQ(store.Set().Count(), 1) << "memory stays as it was";
  ASSERT_TRUE(error);
  EXPECT_EQ(error->systemError, ENOSPC);
  EXPECT_NE(error->Message().find("ディスクに空きがありません。"), std::string::npos) << error->Message();
  EXPECT_EQ(mountPoint.Read("MENDATA.txt"), OnePuzzleSet());
  EXPECT_EQ(mountPoint.Read("MYDATA.txt"), kRecords);
}

}  // namespace
}  // namespace pebron
