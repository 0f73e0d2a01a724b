// The puzzle in progress kept from one run of the game to the next: a play under way when the
// game ends comes back at the next start, stone for stone; anything else is the usual start,
// which says nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "store/puzzle_in_progress_file.h"
#include "support/play_harness.h"

namespace pebron {
namespace {

using testing::DrawnPuzzle;
using testing::TestPlayer;
using testing::TempFolder;

// Three puzzles; puzzle 2 is the one played: (1,2) → (4,2) → (4,4) is under way, (1,4) would
// clear it.
const std::vector<DrawnPuzzle> kSet = {
    {1, {"oo"}},
    {3, {"", "o..o", "", "o..o"}},
    {2, {"o", "o"}},
};

// A game over its own folders: the data folder and the state folder where the puzzle in
// progress is kept.
struct GameRun {
  TempFolder& data;
  std::string kept;
  TestPlayer player;
  Game game{data.Path(), player};
  bool started = false;

  GameRun(TempFolder& data, const TempFolder& state) : data(data), kept(state.File("pebron/puzzle-in-progress.txt")) {
    game.KeepPuzzleInProgressIn(kept);
    player.Follow(game, game.StartUp());
    started = game.State().started;
  }
  void Click(int x, int y) { player.Follow(game, game.Click(PointIndex(x, y))); }
  void Give(const Action& action) { player.Follow(game, game.Give(action)); }
  // The player quits: whether the game ended, having kept the puzzle in progress.
  bool Quit() {
    Give(Command::CloseWindow);
    if (player.ends.empty() || player.ends.back() != GameEnd::Quit) return false;
    game.End();
    return true;
  }
  CircleLook Look(int x, int y) const { return game.ScreenState().Circle(PointIndex(x, y)); }
  std::string Mark(int x, int y) const { return game.ScreenState().PathMark(PointIndex(x, y)); }
};

struct Folders {
  TempFolder data;
  TempFolder state;
  Folders() {
    data.Write("MENDATA.txt", testing::SetFileOf(kSet));
    data.Write("MYDATA.txt", testing::Crlf(testing::RecordsClearing(kSet, {1})));
  }
};

// Ends a run with puzzle 2, the first not cleared, under way: three stones taken and the last
// given back, so that redo has something.
void LeavePuzzleTwoUnderWay(Folders& folders) {
  GameRun run(folders.data, folders.state);
  ASSERT_TRUE(run.started);
  ASSERT_EQ(run.game.PuzzleNumber(), 2);
  run.Click(1, 2);
  run.Click(4, 2);
  run.Click(4, 4);
  run.Give(Command::Undo);
  ASSERT_TRUE(run.game.CanRedo());
  ASSERT_TRUE(run.Quit());
}

TEST(PuzzleInProgress, ComesBackAtTheNextStartStoneForStoneWithoutASound) {
  Folders folders;
  LeavePuzzleTwoUnderWay(folders);
  const auto dataBefore = folders.data.Snapshot();

  GameRun next(folders.data, folders.state);
  ASSERT_TRUE(next.started);
  EXPECT_EQ(next.game.PuzzleNumber(), 2);
  EXPECT_EQ(next.game.CurrentPlay().Path(), (std::vector<Point>{{1, 2}, {4, 2}}));
  EXPECT_EQ(next.game.CurrentPlay().Length(), 3);
  EXPECT_EQ(next.Look(1, 2), CircleLook::Ring);
  EXPECT_EQ(next.Look(4, 2), CircleLook::Ring);
  EXPECT_EQ(next.Look(4, 4), CircleLook::Stone);
  EXPECT_EQ(next.Mark(1, 2), "");
  EXPECT_EQ(next.Mark(4, 2), "→");
  EXPECT_EQ(next.game.ScreenState().Text(PanelText::PuzzleNumber), "2");
  EXPECT_EQ(next.game.ScreenState().Text(PanelText::Level), "3");
  EXPECT_TRUE(next.player.sounds.empty());
  EXPECT_TRUE(next.player.messages.empty());
  EXPECT_EQ(folders.data.Snapshot(), dataBefore) << "going back to it writes no data file";
  EXPECT_TRUE(next.game.CanUndo());
  EXPECT_FALSE(next.game.CanRedo()) << "the stones given back are not kept";

  // It plays on from there, to the clear.
  next.Click(4, 4);
  next.Click(1, 4);
  EXPECT_TRUE(next.game.CurrentPlay().Cleared());
  EXPECT_EQ(next.game.ScreenState().Text(PanelText::Status), "ｸﾘｱ! 記録更新");
}

// What the next start finds instead, each the usual start: the first puzzle not cleared, with
// no stone taken, and no message.
TEST(PuzzleInProgress, AnythingElseStartsAsUsualSayingNothing) {
  const struct {
    const char* name;
    std::function<void(Folders&)> meanwhile;
    int start = 2;
  } cases[] = {
      {"the set changed at that number",
       [](Folders& f) {
         std::vector<DrawnPuzzle> changed = kSet;
         changed[1].drawing[1] = "o..o.o";
         f.data.Write("MENDATA.txt", testing::SetFileOf(changed));
         f.data.Write("MYDATA.txt", testing::Crlf(testing::RecordsClearing(changed, {1})));
       }},
      {"the set now holds one puzzle",
       [](Folders& f) {
         f.data.Write("MENDATA.txt", testing::SetFileOf({kSet[0]}));
         f.data.Write("MYDATA.txt", testing::Crlf(testing::RecordsClearing({kSet[0]}, {})));
       },
       1},
      {"the same stones under another number",
       [](Folders& f) {
         const std::vector<DrawnPuzzle> moved = {kSet[0], kSet[2], kSet[1]};
         f.data.Write("MENDATA.txt", testing::SetFileOf(moved));
         f.data.Write("MYDATA.txt", testing::Crlf(testing::RecordsClearing(moved, {1})));
       }},
      {"a damaged file", [](Folders& f) { f.state.Write("pebron/puzzle-in-progress.txt", "2\r\n3\r\n"); }},
      {"a path the rules refuse",
       [](Folders& f) {
         auto kept = ReadPuzzleInProgress(f.state.File("pebron/puzzle-in-progress.txt"));
         ASSERT_TRUE(kept);
         kept->path = {{1, 2}, {4, 4}};
         f.state.Write("pebron/puzzle-in-progress.txt", FormatPuzzleInProgress(*kept));
       }},
      {"a path that clears the puzzle",
       [](Folders& f) {
         auto kept = ReadPuzzleInProgress(f.state.File("pebron/puzzle-in-progress.txt"));
         ASSERT_TRUE(kept);
         kept->path.push_back({4, 4});
         kept->path.push_back({1, 4});
         f.state.Write("pebron/puzzle-in-progress.txt", FormatPuzzleInProgress(*kept));
       }},
      {"a folder in the file's place",
       [](Folders& f) {
         std::filesystem::remove(f.state.File("pebron/puzzle-in-progress.txt"));
         std::filesystem::create_directory(f.state.File("pebron/puzzle-in-progress.txt"));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Folders folders;
    LeavePuzzleTwoUnderWay(folders);
    c.meanwhile(folders);
    GameRun next(folders.data, folders.state);
    ASSERT_TRUE(next.started);
    EXPECT_EQ(next.game.PuzzleNumber(), c.start);
    EXPECT_TRUE(next.game.CurrentPlay().Path().empty());
    EXPECT_TRUE(next.player.messages.empty());
    EXPECT_TRUE(next.player.questions.empty());
  }
}

// A game that ends with no play under way keeps nothing: the next start is the usual one.
TEST(PuzzleInProgress, NothingIsKeptWithoutAPlayUnderWay) {
  const struct {
    const char* name;
    std::function<void(GameRun&)> play;
  } cases[] = {
      {"no stone taken", [](GameRun&) {}},
      {"every stone given back", [](GameRun& r) { r.Click(1, 2); r.Give(Command::Undo); }},
      {"the puzzle cleared", [](GameRun& r) { r.Give(Command::StartFromFirst); r.Click(1, 1); r.Click(2, 1); }},
      {"in the editor", [](GameRun& r) { r.Click(1, 2); r.Give(Command::EnterEditor); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Folders folders;
    LeavePuzzleTwoUnderWay(folders);
    {
      GameRun run(folders.data, folders.state);
      ASSERT_EQ(run.game.CurrentPlay().Path().size(), 2u);
      run.Give(Command::Restart);
      c.play(run);
      ASSERT_TRUE(run.Quit());
    }
    EXPECT_FALSE(folders.state.Exists("pebron/puzzle-in-progress.txt"));
  }
}

// A run that writes nothing, because another copy may be running on the folder, leaves the
// kept file as it was.
TEST(PuzzleInProgress, ARunThatWritesNothingLeavesTheKeptPlayAlone) {
  Folders folders;
  LeavePuzzleTwoUnderWay(folders);
  const std::string kept = folders.state.Read("pebron/puzzle-in-progress.txt");
  {
    testing::GameInFolder run(folders.data.Path());
    run.game.KeepPuzzleInProgressIn(folders.state.File("pebron/puzzle-in-progress.txt"));
    run.game.WriteNothing();
    ASSERT_TRUE(run.StartUp());
    run.Give(Command::Restart);
    run.Click(PointIndex(1, 4));
    run.game.End();
  }
  EXPECT_EQ(folders.state.Read("pebron/puzzle-in-progress.txt"), kept);
}

// A new puzzle played over the set's puzzle in progress, and the game quit: the player is asked
// about the new puzzle, and the set's play before it is what the next start opens.
TEST(PuzzleInProgress, ANewPuzzleLeftAtTheEndKeepsTheSetsPlayBeforeIt) {
  Folders folders;
  LeavePuzzleTwoUnderWay(folders);
  Puzzle made;
  made.level = 2;
  for (const Point p : {Point{5, 5}, Point{9, 5}, Point{9, 9}}) made.SetStone(p, true);
  made.stoneTotal = 3;
  {
    GameRun run(folders.data, folders.state);
    ASSERT_EQ(run.game.CurrentPlay().Path().size(), 2u);
    run.player.madePuzzles.push_back(made);
    run.Give(Command::MakeNewPuzzle);
    ASSERT_TRUE(run.game.OutsideSet());
    run.Click(5, 5);
    run.player.answers = {"キャンセル"};
    EXPECT_FALSE(run.Quit()) << "キャンセル changes nothing";
    EXPECT_TRUE(run.game.OutsideSet());
    run.player.answers = {"加えない"};
    ASSERT_TRUE(run.Quit());
    ASSERT_EQ(run.player.questions.size(), 2u);
    EXPECT_EQ(run.player.questions[1].text, "この問題は問題集に入っていません。問題集に加えますか？");
    EXPECT_EQ(run.player.questions[1].answers, (std::vector<std::string>{"加える", "加えない", "キャンセル"}));
  }
  GameRun next(folders.data, folders.state);
  EXPECT_EQ(next.game.PuzzleNumber(), 2);
  EXPECT_EQ(next.game.CurrentPlay().Path(), (std::vector<Point>{{1, 2}, {4, 2}}));
  EXPECT_EQ(next.game.Data().set.Count(), 3) << "the new puzzle was not added";
}

}  // namespace
}  // namespace pebron
