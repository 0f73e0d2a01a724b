// Where the game keeps its files: beside a program run from its own folder, in the player's
// data folder once installed; and the first start of an installed game, which makes that folder
// and copies the installed set into it without ever touching the installed files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "store/data_file.h"
#include "store/game_folders.h"
#include "store/store.h"
#include "support/sample_files.h"

namespace pebron {
namespace {

using testing::OnePuzzleSet;
using testing::TempFolder;

namespace fs = std::filesystem;

// A program folder in a temporary folder, with the installed shared files where the install
// rules put them, or without them for a game run from a folder of its own.
struct Layout {
  TempFolder root;
  std::string program = root.Path() + "games/";
  std::string shared = fs::path(program + InstalledFilesFromProgram()).lexically_normal().string();

  explicit Layout(bool installed) {
    fs::create_directories(program);
    if (installed) {
      fs::create_directories(shared);
      std::ofstream(shared + "MENDATA.txt", std::ios::binary) << OnePuzzleSet();
    }
  }
  std::string Read(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST(GameFolders, TheRuleChoosesBesideTheProgramOrThePlayersDataFolder) {
  struct Case {
    const char* name;
    bool installed;
    const char* xdgDataHome;  // "@" stands for the temporary folder
    const char* home;
    const char* data;  // relative to the temporary folder; "PROGRAM" for the program's folder
  };
  const Case cases[] = {
      {"run from its own folder", false, "@/xdg", "@/home", "PROGRAM"},
      {"installed, XDG_DATA_HOME set", true, "@/xdg", "@/home", "xdg/pebron/"},
      {"installed, XDG_DATA_HOME ending in a slash", true, "@/xdg/", "@/home", "xdg/pebron/"},
      {"installed, no XDG_DATA_HOME", true, nullptr, "@/home", "home/.local/share/pebron/"},
      {"installed, XDG_DATA_HOME empty", true, "", "@/home", "home/.local/share/pebron/"},
      {"installed, XDG_DATA_HOME relative, which is ignored", true, "xdg", "@/home", "home/.local/share/pebron/"},
      {"installed, neither variable set", true, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Layout layout(c.installed);
    const std::string root = layout.root.Path();
    auto expand = [&](const char* value) -> std::string {
      if (value == nullptr) return {};
      std::string text = value;
      if (text.rfind("@/", 0) == 0) text = root + text.substr(2);
      return text;
    };
    const std::string xdg = expand(c.xdgDataHome);
    const std::string home = expand(c.home);
    const GameFolders folders = ChooseGameFolders(
        layout.program, {c.xdgDataHome ? xdg.c_str() : nullptr, c.home ? home.c_str() : nullptr});

    if (!c.installed) {
      EXPECT_EQ(folders, (GameFolders{layout.program, layout.program, ""}));
      continue;
    }
    EXPECT_EQ(folders.data, *c.data ? root + c.data : std::string());
    EXPECT_EQ(folders.sounds, layout.shared);
    EXPECT_EQ(folders.bundledSet, layout.shared + "MENDATA.txt");
  }
}

// A set lying beside an installed program does not turn it back into a game of its own folder:
// an installed game never writes beside itself.
TEST(GameFolders, AnInstalledGameIgnoresASetBesideTheProgram) {
  Layout layout(true);
  std::ofstream(layout.program + "MENDATA.txt") << OnePuzzleSet();
  const std::string home = layout.root.Path() + "home";
  const GameFolders folders = ChooseGameFolders(layout.program, {nullptr, home.c_str()});
  EXPECT_TRUE(folders.Installed());
  EXPECT_EQ(folders.data, home + "/.local/share/pebron/");
}

TEST(GameFolders, TheFirstStartMakesThePlayersFolderAndCopiesTheSet) {
  Layout layout(true);
  const std::string xdg = layout.root.Path() + "new/data";
  const GameFolders folders = ChooseGameFolders(layout.program, {xdg.c_str(), nullptr});
  ASSERT_FALSE(PreparePlayerFolder(folders));

  EXPECT_EQ(layout.Read(folders.data + "MENDATA.txt"), OnePuzzleSet());
  EXPECT_FALSE(fs::exists(folders.data + "MYDATA.txt")) << "records are made by the first clear";
  // Only the player may look into the folders it made.
  for (const std::string& folder : {layout.root.Path() + "new", xdg, folders.data}) {
    struct stat status {};
    ASSERT_EQ(::stat(folder.c_str(), &status), 0) << folder;
    EXPECT_EQ(status.st_mode & 0777, 0700u) << folder;
  }
  EXPECT_EQ(PuzzleSetToRead(folders), folders.data + "MENDATA.txt");
}

TEST(GameFolders, ALaterStartKeepsThePlayersOwnSet) {
  Layout layout(true);
  const std::string xdg = layout.root.Path() + "xdg";
  const GameFolders folders = ChooseGameFolders(layout.program, {xdg.c_str(), nullptr});
  fs::create_directories(folders.data);
  const std::string ownSet = testing::Crlf("0\n");
  std::ofstream(folders.data + "MENDATA.txt", std::ios::binary) << ownSet;

  ASSERT_FALSE(PreparePlayerFolder(folders));
  EXPECT_EQ(layout.Read(folders.data + "MENDATA.txt"), ownSet);
}

// The player's set is a link into a synced folder that is not there now: the first-start copy
// leaves it alone, and the loading names where it points.
TEST(GameFolders, TheFirstStartNeverWritesOverALinkToAMissingSet) {
  Layout layout(true);
  const std::string xdg = layout.root.Path() + "xdg";
  const GameFolders folders = ChooseGameFolders(layout.program, {xdg.c_str(), nullptr});
  fs::create_directories(folders.data);
  const std::string missing = layout.root.Path() + "synced/MENDATA.txt";
  fs::create_symlink(missing, folders.data + "MENDATA.txt");

  ASSERT_FALSE(PreparePlayerFolder(folders));
  EXPECT_EQ(fs::read_symlink(folders.data + "MENDATA.txt"), missing);
  EXPECT_FALSE(fs::exists(layout.root.Path() + "synced"));
  EXPECT_EQ(PuzzleSetToRead(folders), folders.data + "MENDATA.txt") << "the check reads what the game reads";

  Store store(folders.data);
  const auto error = store.LoadData();
  ASSERT_TRUE(error);
  EXPECT_NE(error->Message().find("シンボリックリンクの先「" + missing + "」がありません。"), std::string::npos)
      << error->Message();
}

TEST(GameFolders, AGameOfItsOwnFolderNeedsNoPreparing) {
  Layout layout(false);
  const GameFolders folders = ChooseGameFolders(layout.program, {nullptr, nullptr});
  ASSERT_FALSE(PreparePlayerFolder(folders));
  EXPECT_TRUE(fs::is_empty(layout.program));
  EXPECT_EQ(PuzzleSetToRead(folders), layout.program + "MENDATA.txt");
}

TEST(GameFolders, BeforeTheFirstStartTheSetToReadIsTheInstalledOne) {
  Layout layout(true);
  const std::string xdg = layout.root.Path() + "xdg";
  EXPECT_EQ(PuzzleSetToRead(ChooseGameFolders(layout.program, {xdg.c_str(), nullptr})),
            layout.shared + "MENDATA.txt");
}

int DiskFull(ReplaceStep step) { return step == ReplaceStep::Write ? ENOSPC : 0; }

// Each failure names what it could not make, in Japanese, and leaves no set in the player's
// folder and the installed files as they were.
TEST(GameFolders, AFirstStartThatCannotPrepareIsReportedAndWritesNoSet) {
  struct Case {
    const char* name;
    std::function<void(Layout&, GameFolders&)> arrange;
    StoreError::Kind kind;
    const char* inMessage;
  };
  const Case cases[] = {
      {"a file where the data folder should be",
       [](Layout& layout, GameFolders&) { std::ofstream(layout.root.Path() + "xdg") << "in the way"; },
       StoreError::Kind::FolderFailed, "フォルダーの場所に同じ名前のファイルがあります。"},
      {"neither HOME nor XDG_DATA_HOME",
       [](Layout& layout, GameFolders& folders) { folders = ChooseGameFolders(layout.program, {nullptr, nullptr}); },
       StoreError::Kind::FolderFailed, "HOME も XDG_DATA_HOME も設定されていません。"},
      {"no HOME, and an XDG_DATA_HOME that is relative",
       [](Layout& layout, GameFolders& folders) { folders = ChooseGameFolders(layout.program, {"data", nullptr}); },
       StoreError::Kind::FolderFailed, "HOME が設定されていません。XDG_DATA_HOME の「data」は絶対パスでないため使えません。"},
      {"no HOME, and an empty XDG_DATA_HOME",
       [](Layout& layout, GameFolders& folders) { folders = ChooseGameFolders(layout.program, {"", ""}); },
       StoreError::Kind::FolderFailed, "HOME も XDG_DATA_HOME も設定されていません。"},
      {"the installed set is missing",
       [](Layout& layout, GameFolders& folders) { fs::rename(folders.bundledSet, layout.shared + "moved.txt"); },
       StoreError::Kind::Missing, "見つかりません"},
      {"the disk is full", [](Layout&, GameFolders&) { SetReplaceFaultForTesting(DiskFull); },
       StoreError::Kind::CreateFailed, "「MENDATA.txt」を作れません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Layout layout(true);
    const std::string xdg = layout.root.Path() + "xdg";
    GameFolders folders = ChooseGameFolders(layout.program, {xdg.c_str(), nullptr});
    c.arrange(layout, folders);

    const auto error = PreparePlayerFolder(folders);
    SetReplaceFaultForTesting(nullptr);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, c.kind);
    EXPECT_NE(error->Message().find(c.inMessage), std::string::npos) << error->Message();
    EXPECT_FALSE(fs::exists(xdg + "/pebron/MENDATA.txt"));
    if (fs::is_directory(xdg + "/pebron")) {
      EXPECT_TRUE(fs::is_empty(xdg + "/pebron")) << "no temporary file left";
    }
    EXPECT_TRUE(fs::is_empty(layout.program));
  }
}

}  // namespace
}  // namespace pebron
