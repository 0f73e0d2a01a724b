// What the player reads when a data file cannot be read or written: the file, and the common
// reasons in Japanese, on real files where the condition can be made here.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "store/data_file.h"
#include "store/store.h"
#include "support/sample_files.h"
#include "support/small_disk.h"

namespace pebron {
namespace {

using testing::OnePuzzleSet;
using testing::SmallDisk;
using testing::TempFolder;

constexpr const char* kPreviousKept = "前のファイルはそのまま残っています。";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(StoreErrorMessage, GivesTheCommonReasonsInJapaneseAndTheSystemsWordsOtherwise) {
  using Kind = StoreError::Kind;
  struct Case {
    Kind kind;
    int systemError;
    std::string reason;
  };
  const Case cases[] = {
      {Kind::WriteFailed, ENOSPC, "ディスクに空きがありません。"},
      {Kind::WriteFailed, EDQUOT, "ディスクに空きがありません。"},
      {Kind::WriteFailed, EACCES, "書き込む権限がありません。"},
      {Kind::WriteFailed, EPERM, "書き込む権限がありません。"},
      {Kind::Unreadable, EACCES, "ファイルを読む権限がありません。"},
      {Kind::WriteFailed, EROFS, "読み取り専用のディスクです。"},
      {Kind::WriteFailed, EISDIR, "同じ名前のフォルダーがあります。"},
      {Kind::Unreadable, EISDIR, "同じ名前のフォルダーがあります。"},
      {Kind::WriteFailed, EFBIG, "ファイルが大きすぎます。"},
      {Kind::WriteFailed, ENAMETOOLONG, "名前が長すぎます。"},
      {Kind::WriteFailed, ELOOP, "シンボリックリンクが輪になっているか"},
      {Kind::WriteFailed, EIO, "ディスクの読み書きに失敗しました。"},
      {Kind::WriteFailed, EHOSTDOWN, "システムのエラーです (" + std::string(std::strerror(EHOSTDOWN)) + ")。"},
  };
  for (const Case& c : cases) {
    StoreError error;
    error.kind = c.kind;
    error.path = "/home/player/pebron/MYDATA.txt";
    error.systemError = c.systemError;
    const std::string message = error.Message();
    EXPECT_TRUE(Contains(message, "「MYDATA.txt」")) << message;
    EXPECT_TRUE(Contains(message, error.path)) << message;
    EXPECT_TRUE(Contains(message, c.reason)) << message;
    EXPECT_FALSE(Contains(message, kPreviousKept)) << "there was no previous file: " << message;
    error.previousKept = true;
    EXPECT_EQ(Contains(error.Message(), kPreviousKept), c.kind == Kind::WriteFailed) << c.systemError;
  }
}

// Whatever the system says, the player reads a sentence in Japanese first.
TEST(StoreErrorMessage, EveryReasonIsInJapanese) {
  for (int systemError = 1; systemError <= 133; ++systemError) {
    for (StoreError::Kind kind : {StoreError::Kind::Unreadable, StoreError::Kind::WriteFailed}) {
      StoreError error;
      error.kind = kind;
      error.systemError = systemError;
      const std::string reason = error.Reason();
      ASSERT_FALSE(reason.empty()) << systemError;
      EXPECT_GE(static_cast<unsigned char>(reason[0]), 0x80u) << systemError << ": " << reason;
    }
  }
}

// A real name too long for the system: a folder name of 300 characters.
TEST(StoreErrorMessage, ANameTooLongIsSaidInJapanese) {
  TempFolder folder;
  const std::string tooLong = folder.Path() + std::string(300, 'n') + "/";
  Store store(tooLong);
  const auto load = store.LoadData();
  ASSERT_TRUE(load);
  EXPECT_EQ(load->systemError, ENAMETOOLONG);
  EXPECT_TRUE(Contains(load->Message(), "ファイルかフォルダーの名前が長すぎます。")) << load->Message();
  const auto save = store.SaveRecords();
  ASSERT_TRUE(save);
  EXPECT_EQ(save->path, tooLong + "MYDATA.txt");
  EXPECT_TRUE(Contains(save->Message(), "ファイルかフォルダーの名前が長すぎます。")) << save->Message();
}

TEST(StoreErrorMessage, AFolderInThePlaceOfAFileIsNamedAsSuch) {
  TempFolder folder;
  folder.Write("MENDATA.txt", OnePuzzleSet());
  std::filesystem::create_directory(folder.File("MYDATA.txt"));
  Store store(folder.Path());

  const auto load = store.LoadData();
  ASSERT_TRUE(load);
  EXPECT_EQ(load->kind, StoreError::Kind::Unreadable);
  EXPECT_TRUE(Contains(load->Message(), "同じ名前のフォルダーがあります。")) << load->Message();

  const auto save = store.SaveRecords();
  ASSERT_TRUE(save);
  EXPECT_TRUE(Contains(save->Message(), "同じ名前のフォルダーがあります。")) << save->Message();
  EXPECT_FALSE(Contains(save->Message(), kPreviousKept)) << "a folder is no previous file";
}

// A memory file system mounted read-only holds the game's folder. Mounting needs root.
TEST(StoreErrorMessage, AReadOnlyDiskIsNamedAndSaysWhetherAPreviousFileIsKept) {
  SmallDisk mountPoint;
  if (!mountPoint.Mounted()) GTEST_SKIP() << "cannot mount a small file system here: " << mountPoint.Error();
  mountPoint.Write("MENDATA.txt", OnePuzzleSet());
  ASSERT_TRUE(mountPoint.MakeReadOnly()) << std::strerror(errno);

  Store store(mountPoint.Path());
  ASSERT_FALSE(store.LoadData());
  const auto records = store.SaveRecords();
  ASSERT_TRUE(records);
  EXPECT_EQ(records->systemError, EROFS);
  EXPECT_TRUE(Contains(records->Message(), "読み取り専用のディスクです。")) << records->Message();
  EXPECT_FALSE(Contains(records->Message(), kPreviousKept)) << "there was no record file yet";

  const auto set = store.SavePuzzleSetAndRecords();
  ASSERT_TRUE(set);
  EXPECT_TRUE(Contains(set->Message(), kPreviousKept)) << set->Message();
  EXPECT_EQ(mountPoint.Read("MENDATA.txt"), OnePuzzleSet());
}

// The editor's save failed at each of its steps in turn, as a full disk or a failing one fails
// it: the box says that the file there before is still whole only where there was one. The first
// stage saved into a folder without a set has none, and nothing is left of the save either.
int g_failAt = 0;
int g_steps = 0;
int FailAtStep(ReplaceStep) { return ++g_steps == g_failAt ? EIO : 0; }

TEST(StoreErrorMessage, AFailedSaveSaysAPreviousFileIsKeptOnlyWhereThereWasOne) {
  Puzzle stage;
  stage.stoneTotal = 1;
  stage.SetStone({1, 1}, true);
  for (const bool earlierFiles : {false, true}) {
    for (g_failAt = 1;; ++g_failAt) {
      const std::string trace = std::string(earlierFiles ? "a set and records there" : "no files yet") +
                                ", failed at step " + std::to_string(g_failAt);
      TempFolder folder;
      if (earlierFiles) {
        folder.Write("MENDATA.txt", OnePuzzleSet());
        folder.Write("MYDATA.txt", testing::OnePuzzleClearedRecords());
      }
      const auto before = folder.Snapshot();
      Store store(folder.Path());
      ASSERT_FALSE(store.LoadData()) << trace;
      g_steps = 0;
      SetReplaceFaultForTesting(FailAtStep);
      const auto error = store.SaveStage(store.Set().Count(), stage);
      SetReplaceFaultForTesting(nullptr);
      if (!error) {
        EXPECT_GT(g_failAt, 3) << trace << ": too few steps to be the whole save";
        break;
      }
      EXPECT_EQ(folder.Snapshot(), before) << trace;
      // The old file given its second name: there was one.
      if (error->kind == StoreError::Kind::SetAsideFailed) {
        EXPECT_TRUE(earlierFiles) << trace;
        continue;
      }
      ASSERT_EQ(error->kind, StoreError::Kind::WriteFailed) << trace << ": " << error->Message();
      EXPECT_EQ(Contains(error->Message(), kPreviousKept), earlierFiles) << trace << ": " << error->Message();
    }
  }
}

}  // namespace
}  // namespace pebron
