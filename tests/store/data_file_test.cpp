// Writes replace a file whole or not at all, and a failed write is reported, never hidden.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "store/data_file.h"
#include "store/game_data.h"
#include "store/store.h"
#include "support/sample_files.h"

namespace pebron {
namespace {

using testing::Crlf;
using testing::OnePuzzleSet;
using testing::TempFolder;

const std::string kRecords = testing::OnePuzzleClearedRecords();

size_t FilesIn(const TempFolder& folder) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++n;
  return n;
}

TEST(ReplaceDataFile, ReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
  TempFolder folder;
  folder.Write("MYDATA.txt", std::string(5000, 'x'));
  ::chmod(folder.File("MYDATA.txt").c_str(), 0640);
  ASSERT_FALSE(ReplaceDataFile(folder.File("MYDATA.txt"), "0\r\n"));
  EXPECT_EQ(folder.Read("MYDATA.txt"), "0\r\n");
  EXPECT_EQ(FilesIn(folder), 1u);
  struct stat st {};
  ASSERT_EQ(::stat(folder.File("MYDATA.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u) << "the player's file keeps its permissions";
}

// A folder the game may not write to. The test usually runs as root, who may write anywhere,
// so the write is made by a child process that has given up root.
TEST(ReplaceDataFile, AReadOnlyFolderIsReportedAndTheOldFileStays) {
  TempFolder folder;
  folder.Write("MENDATA.txt", OnePuzzleSet());
  folder.Write("MYDATA.txt", kRecords);
  ::chmod(folder.Path().c_str(), 0555);

  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
        auto data = std::make_unique<GameData>();
        Store store(*data, folder.Path());
        if (store.LoadData()) std::_Exit(4);
        data->ClearFlag[1] = 0;
        const auto error = store.SaveRecords();
        if (!error) std::_Exit(5);  // a failure reported as success
        if (error->kind != StoreError::Kind::WriteFailed || error->FileName() != "MYDATA.txt")
          std::_Exit(6);
        if (error->Message().find("MYDATA.txt") == std::string::npos) std::_Exit(7);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");

  EXPECT_EQ(folder.Read("MYDATA.txt"), kRecords);
  EXPECT_EQ(FilesIn(folder), 2u);
}

TEST(ReplaceDataFile, AMissingFolderIsReported) {
  TempFolder folder;
  const auto error = ReplaceDataFile(folder.File("gone/MYDATA.txt"), "0\r\n");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind, StoreError::Kind::WriteFailed);
  EXPECT_EQ(error->systemError, ENOENT);
  EXPECT_FALSE(error->previousKept);
}

// A data file that is a link into another folder (a synced one, say) stays a link, and the file
// it points to is what changes, keeping its permissions; no temporary file is left in either
// folder.
TEST(ReplaceDataFile, FollowsLinksAndKeepsThem) {
  struct Case {
    const char* name;
    const char* link;    // what MYDATA.txt points to; "@" is the other folder
    const char* second;  // a second link in the chain, in the game's folder, or null
  };
  const Case cases[] = {
      {"an absolute link", "@/records.txt", nullptr},
      {"a relative link", "../@@/records.txt", nullptr},
      {"a link to a link", "second-link", "@/records.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    TempFolder synced;
    synced.Write("records.txt", kRecords);
    ::chmod(synced.File("records.txt").c_str(), 0604);
    auto expand = [&](std::string text) {
      if (text.starts_with("@/")) text = synced.Path() + text.substr(2);
      if (const auto at = text.find("@@"); at != std::string::npos)
        text.replace(at, 2, std::filesystem::path(synced.File("")).parent_path().filename().string());
      return text;
    };
    std::filesystem::create_symlink(expand(c.link), folder.File("MYDATA.txt"));
    if (c.second) std::filesystem::create_symlink(expand(c.second), folder.File("second-link"));
    auto folderBefore = folder.Snapshot();

    ASSERT_FALSE(ReplaceDataFile(folder.File("MYDATA.txt"), "0\r\n"));
    EXPECT_EQ(folder.Snapshot(), folderBefore) << "the links stay as they were";
    EXPECT_EQ(synced.Snapshot(), (std::map<std::string, std::string>{{"records.txt", "file 0\r\n"}}));
    struct stat st {};
    ASSERT_EQ(::stat(synced.File("records.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0604u);
  }
}

// A link whose file is missing (a synced folder not mounted, say) is reported with where it
// points, when reading and when writing, and nothing is made there or in its place.
TEST(ReplaceDataFile, NeverWritesOverALinkToAMissingFile) {
  TempFolder folder;
  TempFolder synced;
  const std::string missing = synced.File("records.txt");
  std::filesystem::create_symlink(missing, folder.File("MYDATA.txt"));
  const auto before = folder.Snapshot();

  std::string content;
  bool exists = true;
  const auto read = ReadDataFile(folder.File("MYDATA.txt"), content, exists);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->kind, StoreError::Kind::Unreadable);
  const auto write = ReplaceDataFile(folder.File("MYDATA.txt"), "0\r\n");
  ASSERT_TRUE(write);
  EXPECT_EQ(write->kind, StoreError::Kind::WriteFailed);
  for (const StoreError& error : {*read, *write}) {
    EXPECT_EQ(error.linkTarget, missing);
    EXPECT_NE(error.Message().find("「MYDATA.txt」"), std::string::npos) << error.Message();
    EXPECT_NE(error.Message().find("シンボリックリンクの先「" + missing + "」がありません。"), std::string::npos)
        << error.Message();
  }
  EXPECT_EQ(folder.Snapshot(), before);
  EXPECT_TRUE(std::filesystem::is_empty(synced.Path()));
}

TEST(ReplaceDataFile, ALinkThatLeadsBackToItselfIsReported) {
  TempFolder folder;
  std::filesystem::create_symlink("other", folder.File("MYDATA.txt"));
  std::filesystem::create_symlink("MYDATA.txt", folder.File("other"));
  const auto before = folder.Snapshot();
  std::string content;
  bool exists = false;
  const auto read = ReadDataFile(folder.File("MYDATA.txt"), content, exists);
  const auto write = ReplaceDataFile(folder.File("MYDATA.txt"), "0\r\n");
  ASSERT_TRUE(read);
  ASSERT_TRUE(write);
  for (const StoreError& error : {*read, *write}) {
    EXPECT_EQ(error.systemError, ELOOP);
    EXPECT_NE(error.Message().find("シンボリックリンクが輪になっているか"), std::string::npos) << error.Message();
  }
  EXPECT_EQ(folder.Snapshot(), before);
}

// The first start's copy: made only where nothing stands, not even a link to nowhere.
TEST(CreateDataFile, MakesTheFileOnlyWhereNothingStands) {
  TempFolder folder;
  TempFolder elsewhere;
  bool created = false;
  ASSERT_FALSE(CreateDataFile(folder.File("MENDATA.txt"), OnePuzzleSet(), created));
  EXPECT_TRUE(created);
  EXPECT_EQ(folder.Snapshot(), (std::map<std::string, std::string>{{"MENDATA.txt", "file " + OnePuzzleSet()}}));

  folder.Write("MENDATA.txt", "the player's own");
  std::filesystem::create_symlink(elsewhere.File("missing.txt"), folder.File("MYDATA.txt"));
  const auto before = folder.Snapshot();
  for (const char* name : {"MENDATA.txt", "MYDATA.txt"}) {
    ASSERT_FALSE(CreateDataFile(folder.File(name), OnePuzzleSet(), created));
    EXPECT_FALSE(created) << name;
  }
  EXPECT_EQ(folder.Snapshot(), before);
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path()));
}

// The set and its records must stay a pair on disk: when the record file cannot be replaced
// (here a folder stands in its place), the set file is put back as it was.
TEST(SavePuzzleSetAndRecords, AFailedRecordWritePutsTheOldSetBack) {
  TempFolder folder;
  folder.Write("MENDATA.txt", OnePuzzleSet());
  auto data = std::make_unique<GameData>();
  Store store(*data, folder.Path());
  ASSERT_FALSE(store.LoadData());
  std::filesystem::create_directory(folder.File("MYDATA.txt"));

  data->PuzzleLevel[1] = 5;
  const auto error = store.SavePuzzleSetAndRecords();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->FileName(), "MYDATA.txt");
  EXPECT_EQ(folder.Read("MENDATA.txt"), OnePuzzleSet());
}

TEST(SavePuzzleSetAndRecords, AFailedRecordWriteRemovesASetThatWasNotThereBefore) {
  TempFolder folder;
  auto data = std::make_unique<GameData>();
  Store store(*data, folder.Path());
  std::filesystem::create_directory(folder.File("MYDATA.txt"));
  ASSERT_TRUE(store.SavePuzzleSetAndRecords());
  EXPECT_FALSE(folder.Exists("MENDATA.txt"));
}

TEST(ResetStageData, AFailedWriteKeepsMemoryAndFiles) {
  TempFolder folder;
  folder.Write("MENDATA.txt", OnePuzzleSet());
  auto data = std::make_unique<GameData>();
  Store store(*data, folder.Path());
  ASSERT_FALSE(store.LoadData());
  std::filesystem::create_directory(folder.File("MYDATA.txt"));
  const auto before = folder.Snapshot();

  Store::KeptFiles kept;
  ASSERT_TRUE(store.ResetStageData(0, kept));
  EXPECT_EQ(data->PuzzleCount, 1);
  EXPECT_EQ(data->PuzzleCells[1][2][1], 1);
  EXPECT_EQ(folder.Snapshot(), before) << "the set put back under its name, nothing set aside left";
}

TEST(ResetRecords, AFailedWriteKeepsTheRecordsInMemory) {
  TempFolder folder;
  folder.Write("MENDATA.txt", OnePuzzleSet());
  folder.Write("MYDATA.txt", kRecords);
  auto data = std::make_unique<GameData>();
  Store store(*data, folder.Path());
  ASSERT_FALSE(store.LoadData());
  std::filesystem::remove(folder.File("MYDATA.txt"));
  std::filesystem::create_directory(folder.File("MYDATA.txt"));

  Store::KeptFiles kept;
  ASSERT_TRUE(store.ResetRecords(0, kept));
  EXPECT_EQ(data->ClearFlag[1], 1);
  EXPECT_EQ(data->RecordLength[1], 3);
}

}  // namespace
}  // namespace pebron

namespace pebron {
namespace {

// Only a plain file is read, and only up to a bound: a named pipe with no writer, a device
// that never ends, and a file of 100 MB in a data file's place are reported at once, each with
// the file's name and why, and nothing waits or fills the memory.
TEST(ReadDataFile, ReadsOnlyAPlainFileOfADataFilesSize) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    StoreError::Kind kind;
    const char* says;
  };
  const Case cases[] = {
      {"a named pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
       StoreError::Kind::Unreadable, "普通のファイルではなく、名前付きパイプです。"},
      {"a link to /dev/zero", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
       StoreError::Kind::Unreadable, "普通のファイルではなく、デバイスです。"},
      {"a file of 100 MB",
       [](const std::string& path) {
         std::ofstream(path).flush();
         std::filesystem::resize_file(path, 100 << 20);
       },
       StoreError::Kind::Damaged, "ゲームのデータファイルにしては大きすぎます。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    c.make(folder.File("MENDATA.txt"));
    std::string content;
    bool exists = true;
    const auto error = ReadDataFile(folder.File("MENDATA.txt"), content, exists);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, c.kind);
    EXPECT_FALSE(exists);
    EXPECT_TRUE(content.empty());
    EXPECT_NE(error->Message().find("「MENDATA.txt」"), std::string::npos) << error->Message();
    EXPECT_NE(error->Message().find(c.says), std::string::npos) << error->Message();
  }
  // The largest file the game may meet is read whole.
  testing::TempFolder folder;
  const std::string large(static_cast<size_t>(MaxDataFileBytes), 'x');
  folder.Write("MENDATA.txt", large);
  std::string content;
  bool exists = false;
  EXPECT_FALSE(ReadDataFile(folder.File("MENDATA.txt"), content, exists));
  EXPECT_EQ(content.size(), large.size());
}

}  // namespace
}  // namespace pebron
