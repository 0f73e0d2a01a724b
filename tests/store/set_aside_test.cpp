// Setting a damaged record file aside: renamed beside itself under a name with the date and
// time, to the next free name while one is taken, and never over anything that stands there;
// and, before the player is asked, whether the folder lets it be done at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <memory>

#include "store/data_file.h"
#include "store/store.h"
#include "support/sample_files.h"
#include "support/small_disk.h"

namespace pebron {
namespace {

using testing::SmallDisk;
using testing::TempFolder;
namespace fs = std::filesystem;

const std::string kDamaged = "garbage\r\n";

std::time_t Noon() {
  std::tm noon{};
  noon.tm_year = 2026 - 1900;
  noon.tm_mon = 11;
  noon.tm_mday = 13;
  noon.tm_hour = 12;
  noon.tm_min = 5;
  noon.tm_sec = 9;
  noon.tm_isdst = -1;
  return std::mktime(&noon);
}

int NoRenameWithoutReplacing(ReplaceStep step) { return step == ReplaceStep::RenameWithoutReplacing ? EINVAL : 0; }

// Both ways of renaming: the system's rename that never replaces, and the second name then the
// first taken away, for file systems that cannot.
TEST(SetRecordFileAside, TakesTheNextFreeNameAndNeverReplacesWhatStandsThere) {
  for (ReplaceFault fault : {ReplaceFault(nullptr), ReplaceFault(NoRenameWithoutReplacing)}) {
    SCOPED_TRACE(fault ? "second name, then the first removed" : "rename without replacing");
    TempFolder folder;
    folder.Write("MYDATA.txt", kDamaged);
    // The first names taken by a file, a link to nowhere and a folder.
    folder.Write("MYDATA-20261213-120509.txt", "someone's file");
    fs::create_symlink("nowhere", folder.File("MYDATA-20261213-120509-2.txt"));
    fs::create_directory(folder.File("MYDATA-20261213-120509-3.txt"));
    auto before = folder.Snapshot();
    auto data = std::make_unique<GameData>();
    Store store(*data, folder.Path());

    SetReplaceFaultForTesting(fault);
    std::string asidePath;
    const auto error = store.SetRecordFileAside(Noon(), asidePath);
    SetReplaceFaultForTesting(nullptr);
    ASSERT_FALSE(error) << error->Message();
    EXPECT_EQ(asidePath, folder.Path() + "MYDATA-20261213-120509-4.txt");

    before.erase("MYDATA.txt");
    before["MYDATA-20261213-120509-4.txt"] = "file " + kDamaged;
    EXPECT_EQ(folder.Snapshot(), before);
  }
}

// A link stays a link: the file it points to is kept beside itself, and a record file without
// records takes its place, so that the link leads to a file and the next clear writes there.
TEST(SetRecordFileAside, ALinkStaysAndLeadsToAFileWithoutRecords) {
  TempFolder folder;
  TempFolder synced;
  folder.Write("MENDATA.txt", testing::OnePuzzleSet());
  synced.Write("records.txt", kDamaged);
  fs::create_symlink(synced.File("records.txt"), folder.File("MYDATA.txt"));
  auto data = std::make_unique<GameData>();
  Store store(*data, folder.Path());
  std::string asidePath;
  ASSERT_FALSE(store.SetRecordFileAside(Noon(), asidePath));
  EXPECT_EQ(asidePath, synced.File("records-20261213-120509.txt"));
  EXPECT_EQ(synced.Read("records-20261213-120509.txt"), kDamaged);
  EXPECT_EQ(fs::read_symlink(folder.File("MYDATA.txt")), synced.File("records.txt"));
  EXPECT_EQ(synced.Read("records.txt"), "0\r\n0,\"\",0\r\n,0\r\n,0\r\n,0\r\n,0\r\n");
  ASSERT_FALSE(store.LoadData());
  EXPECT_EQ(data->ClearedCount, 0);
}

// A read-only disk is known before the player is asked; the rename, tried anyway, says the same
// and leaves everything as it was.
TEST(SetRecordFileAside, AReadOnlyDiskIsToldBeforehand) {
  SmallDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small file system here: " << disk.Error();
  disk.Write("MYDATA.txt", kDamaged);
  auto data = std::make_unique<GameData>();
  Store store(*data, disk.Path());
  EXPECT_FALSE(store.CheckRecordFileCanBeSetAside()) << "writable at first";
  ASSERT_TRUE(disk.MakeReadOnly());

  const auto cannot = store.CheckRecordFileCanBeSetAside();
  ASSERT_TRUE(cannot);
  EXPECT_EQ(cannot->kind, StoreError::Kind::SetAsideFailed);
  EXPECT_EQ(cannot->Message(), "データファイル「MYDATA.txt」を別の名前で残せません。\n" + disk.File("MYDATA.txt") +
                                   "\n読み取り専用のディスクです。");
  std::string asidePath;
  const auto error = store.SetRecordFileAside(Noon(), asidePath);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->systemError, EROFS);
  EXPECT_TRUE(asidePath.empty());
  EXPECT_EQ(disk.Read("MYDATA.txt"), kDamaged);
}

// Root may write anywhere, so the folder's permissions are tried by a child that has given up
// root.
TEST(SetRecordFileAside, AFolderThePlayerMayNotWriteIsToldBeforehand) {
  TempFolder folder;
  folder.Write("MYDATA.txt", kDamaged);
  ::chmod(folder.Path().c_str(), 0555);
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
        auto data = std::make_unique<GameData>();
        Store store(*data, folder.Path());
        const auto cannot = store.CheckRecordFileCanBeSetAside();
        if (!cannot || cannot->systemError != EACCES) std::_Exit(4);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(folder.Read("MYDATA.txt"), kDamaged);
}

}  // namespace
}  // namespace pebron
