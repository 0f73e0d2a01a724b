// The two data files as symbolic links into another folder (a synced one, say): a clear and an
// editor's save change the files the links point to, the links stay, and nothing else appears
// in either folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/play_harness.h"

namespace pebron {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

TEST(LinkedFiles, StayLinksAcrossAClearAndAnEditorSave) {
  TempFolder folder;
  TempFolder synced;
  synced.Write("set.txt", testing::SetFileOf({{1, {"oo"}}}));
  synced.Write("records.txt", testing::Crlf("0\n0,\"\",0\n,0\n,0\n"));
  fs::create_symlink(synced.File("set.txt"), folder.File("MENDATA.txt"));
  fs::create_symlink("../" + fs::path(synced.File("")).parent_path().filename().string() + "/records.txt",
                     folder.File("MYDATA.txt"));
  const auto links = folder.Snapshot();
  testing::GameInFolder game(folder.Path());
  ASSERT_TRUE(game.StartUp());

  game.Click(PointIndex(1, 1));
  game.Click(PointIndex(2, 1));
  EXPECT_EQ(folder.Snapshot(), links);
  EXPECT_EQ(synced.Read("records.txt"), testing::Crlf("1\n1,\"07-08-16\",1\n1,1\n2,1\n"));

  game.Give(Command::EnterEditor);
  game.Click(PointIndex(3, 5));
  game.Give(Command::SaveStage);
  EXPECT_EQ(game.player.messages, std::vector<std::string>{"第2問を保存しました。"}) << "and no failure";
  EXPECT_EQ(folder.Snapshot(), links);
  EXPECT_EQ(synced.Read("set.txt"), testing::SetFileOf({{1, {"oo"}}, {1, {"", "", "", "", "..o"}}}));
  EXPECT_EQ(synced.Read("records.txt"), testing::Crlf("1\n1,\"07-08-16\",1\n1,1\n2,1\n0,\"\",0\n,0\n"));
  EXPECT_EQ(synced.Snapshot().size(), 2u) << "no temporary file left beside them";

  // Leaving the editor reads both back through the links.
  game.Give(Command::LeaveEditor);
  EXPECT_EQ(game.game.Data().set.Count(), 2);
  EXPECT_TRUE(game.game.Data().records.ofPuzzles[0].cleared);
}

}  // namespace
}  // namespace pebron
