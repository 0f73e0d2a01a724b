// The file of the puzzle in progress: its exact form, what the reader refuses (everything that is
// not a whole puzzle with a path of points on the board), where it lives, and its writing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "store/data_file.h"
#include "store/game_folders.h"
#include "store/puzzle_in_progress_file.h"
#include "support/sample_files.h"

namespace pebron {
namespace {

using testing::Crlf;
using testing::TempFolder;

// Puzzle 7, the hook of the sample files, with its first two stones taken.
PuzzleInProgress Hook() {
  PuzzleInProgress kept;
  kept.number = 7;
  kept.puzzle.level = 2;
  kept.puzzle.stoneTotal = 4;
  for (Point p : {Point{2, 1}, Point{3, 1}, Point{3, 2}, Point{3, 3}}) kept.puzzle.SetStone(p, true);
  kept.path = {{2, 1}, {3, 1}};
  return kept;
}

const std::string kHookText = Crlf("7\n" + testing::SetPuzzleLines(2, 4, testing::kHook) + "2\n2,1\n3,1\n");

TEST(PuzzleInProgressFile, TheExactFormReadsBackTheSame) {
  EXPECT_EQ(FormatPuzzleInProgress(Hook()), kHookText);
  EXPECT_EQ(ParsePuzzleInProgress(kHookText), Hook());
  // A digit other than 0 and 1 in a row is kept, as the set file keeps it.
  PuzzleInProgress other = Hook();
  other.puzzle.digits[PointIndex(9, 9)] = 7;
  EXPECT_EQ(ParsePuzzleInProgress(FormatPuzzleInProgress(other)), other);
}

// Each row one fault: the reader gives nothing, whatever the fault.
TEST(PuzzleInProgressFile, AnythingButAWholeFileReadsAsNone) {
  const auto replaced = [](const std::string& from, const std::string& to) {
    std::string text = kHookText;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"cut short in the rows", kHookText.substr(0, 40)},
      {"cut short in the path", kHookText.substr(0, kHookText.size() - 5)},
      {"no stone taken", replaced("2\r\n2,1\r\n3,1\r\n", "0\r\n")},
      {"puzzle number 0", replaced("7\r\n2\r\n", "0\r\n2\r\n")},
      {"puzzle number beyond the set's limit", replaced("7\r\n2\r\n", "101\r\n2\r\n")},
      {"a level of 7", replaced("7\r\n2\r\n", "7\r\n7\r\n")},
      {"a short row", replaced("\"0110000000000000\"", "\"011\"")},
      {"a column off the board", replaced("3,1\r\n", "17,1\r\n")},
      {"a row of 0", replaced("3,1\r\n", "3,0\r\n")},
      {"more steps than it says", kHookText + Crlf("4,4\n")},
      {"words", "a puzzle in progress\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParsePuzzleInProgress(c.text), std::nullopt) << c.name;
}

TEST(PuzzleInProgressFile, LivesInThePlayersStateFolder) {
  const struct {
    const char* name;
    PlayerEnvironment environment;
    std::string path;
  } cases[] = {
      {"XDG_STATE_HOME", {nullptr, "/home/a", "/state"}, "/state/pebron/puzzle-in-progress.txt"},
      {"XDG_STATE_HOME with its slash", {nullptr, "/home/a", "/state/"}, "/state/pebron/puzzle-in-progress.txt"},
      {"no XDG_STATE_HOME", {nullptr, "/home/a", nullptr}, "/home/a/.local/state/pebron/puzzle-in-progress.txt"},
      {"a relative XDG_STATE_HOME is ignored", {nullptr, "/home/a", "state"},
       "/home/a/.local/state/pebron/puzzle-in-progress.txt"},
      {"no HOME either", {"/data", nullptr, nullptr}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PuzzleInProgressPath(c.environment), c.path) << c.name;
}

TEST(PuzzleInProgressFile, KeepingMakesTheFoldersAndNothingToKeepRemovesTheFile) {
  TempFolder root;
  const std::string path = root.Path() + "state/pebron/puzzle-in-progress.txt";
  ASSERT_FALSE(KeepPuzzleInProgress(path, Hook()));
  EXPECT_EQ(ReadPuzzleInProgress(path), Hook());
  struct stat folder {};
  ASSERT_EQ(::stat((root.Path() + "state/pebron").c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u) << "the player's alone";
  EXPECT_EQ(std::filesystem::directory_iterator(root.Path() + "state/pebron")->path().filename(),
            "puzzle-in-progress.txt")
      << "no temporary file left beside it";

  ASSERT_FALSE(KeepPuzzleInProgress(path, std::nullopt));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(KeepPuzzleInProgress(path, std::nullopt)) << "nothing there to remove is no failure";
  EXPECT_EQ(ReadPuzzleInProgress(path), std::nullopt);
}

int DiskFull(ReplaceStep step) { return step == ReplaceStep::Write ? ENOSPC : 0; }

// Written as the data files are: a write that fails leaves the file kept before as it was.
TEST(PuzzleInProgressFile, AFailedWriteLeavesTheOldFileWhole) {
  TempFolder folder;
  const std::string path = folder.File("puzzle-in-progress.txt");
  ASSERT_FALSE(KeepPuzzleInProgress(path, Hook()));
  PuzzleInProgress later = Hook();
  later.path.push_back({3, 2});
  SetReplaceFaultForTesting(DiskFull);
  const auto error = KeepPuzzleInProgress(path, later);
  SetReplaceFaultForTesting(nullptr);
  ASSERT_TRUE(error);
  EXPECT_EQ(folder.Read("puzzle-in-progress.txt"), kHookText);
  EXPECT_EQ(folder.Snapshot().size(), 1u);
}

// A symbolic link in the file's place, to a file of the player's (a shell's start-up file, a
// file that holds a puzzle in progress, or one that is missing): the game neither reads through
// it, nor writes through it, nor removes it. The file it leads to keeps its bytes, and the link
// stays as it is.
TEST(PuzzleInProgressFile, ALinkInItsPlaceIsLeftAsItIs) {
  const struct {
    const char* name;
    const char* target;  // in the home folder
    std::string bytes;   // the target's; none for a missing one
  } cases[] = {
      {"a shell's start-up file", ".bashrc", "export PATH=\"$HOME/bin:$PATH\"\n"},
      {"a file that holds a puzzle in progress", "kept.txt", kHookText},
      {"a file that is missing", "missing.txt", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder home;
    TempFolder state;
    if (!c.bytes.empty()) home.Write(c.target, c.bytes);
    const std::string path = state.File("puzzle-in-progress.txt");
    std::filesystem::create_symlink(home.File(c.target), path);
    const auto homeBefore = home.Snapshot();
    const auto stateBefore = state.Snapshot();

    EXPECT_EQ(ReadPuzzleInProgress(path), std::nullopt);
    const auto written = KeepPuzzleInProgress(path, Hook());
    ASSERT_TRUE(written);
    EXPECT_NE(written->Message().find("シンボリックリンクです"), std::string::npos) << written->Message();
    EXPECT_TRUE(KeepPuzzleInProgress(path, std::nullopt));
    EXPECT_EQ(home.Snapshot(), homeBefore);
    EXPECT_EQ(state.Snapshot(), stateBefore);
  }
}

// A write of the file killed at its rename, as a kill at the end of a run may stop it, leaves
// its temporary file; the next start's tidying removes it, and nothing else: not the file kept
// before, not a file of the player's that only looks like one, not the file of a write under
// way (another copy of the game, on another data folder, ending at the same moment).
TEST(PuzzleInProgressFile, TheStartRemovesWhatAKilledWriteLeft) {
  TempFolder state;
  const std::string path = state.File("puzzle-in-progress.txt");
  ASSERT_FALSE(KeepPuzzleInProgress(path, Hook()));
  state.Write(".puzzle-in-progress.txt.backup", "the player's");
  state.Write(".puzzle-in-progress.txt.pebron-Write0", "half written");
  const int underWay = ::open(state.File(".puzzle-in-progress.txt.pebron-Write0").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(underWay, 0);
  ASSERT_EQ(::flock(underWay, LOCK_EX), 0);
  const auto before = state.Snapshot();

  PuzzleInProgress later = Hook();
  later.path.push_back({3, 2});
  EXPECT_EXIT(
      {
        SetReplaceFaultForTesting([](ReplaceStep step) {
          if (step == ReplaceStep::Rename) ::raise(SIGKILL);
          return 0;
        });
        KeepPuzzleInProgress(path, later);
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  ASSERT_EQ(state.Snapshot().size(), before.size() + 1) << "the killed write's temporary file";

  RemoveLeftoverPuzzleInProgressFiles(path);
  EXPECT_EQ(state.Snapshot(), before);
  EXPECT_EQ(ReadPuzzleInProgress(path), Hook());
  ::close(underWay);
}

}  // namespace
}  // namespace pebron
