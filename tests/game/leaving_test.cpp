// What the state of the game mends: a puzzle outside the set is never dropped unasked, and the
// hint's mark goes exactly when the position it answers changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/command_table.h"
#include "play/game_texts.h"
#include "store/puzzle_code.h"
#include "support/play_harness.h"

namespace pebron {
namespace {

using testing::DrawnPuzzle;
using testing::PlayHarness;

const std::vector<DrawnPuzzle> kSet = {{1, {"ooo"}}, {2, {"oo"}}, {2, {"o.o"}}};

Puzzle Made() {
  Puzzle made;
  made.level = 2;
  for (const Point p : {Point{1, 5}, Point{3, 5}, Point{3, 7}}) made.SetStone(p, true);
  made.stoneTotal = 3;
  return made;
}

// Every way off a puzzle outside the set. A way that asks more of the player after the question
// (the stage selection, the new puzzle's level, the code) is answered too.
struct Way {
  Command command;
  std::function<void(testing::TestPlayer&)> replies = [](testing::TestPlayer&) {};
};
const Way kWays[] = {
    {Command::QuitGame},
    {Command::CloseWindow},
    {Command::PreviousPuzzle},
    {Command::NextPuzzle},
    {Command::StartFromFirst},
    {Command::StartFromFirstUncleared},
    {Command::StartFromSelection},
    {Command::EnterEditor},
    {Command::MakeNewPuzzle, [](testing::TestPlayer& p) { p.madePuzzles.push_back(Puzzle{2, 2, {1, 1}}); }},
    {Command::OpenCode, [](testing::TestPlayer& p) { p.codes.push_back(*PuzzleCode(CodedOf(Puzzle{2, 2, {1, 1}}))); }},
};

// The set's puzzle 2 in progress, then a new puzzle over it.
struct OutsideGame : PlayHarness {
  OutsideGame() : PlayHarness(kSet) {
    Click(1, 1);
    PlayMadePuzzle(Made());
  }
  bool Left(std::size_t endsBefore) const {
    return player.ends.size() > endsBefore || !game.OutsideSet() || !(game.CurrentPlay().PuzzlePlayed() == Made());
  }
};

TEST(LeavingAPuzzleOutsideTheSet, EveryWayAsksFirstOncePlayedAndCancelChangesNothing) {
  for (const Way& way : kWays) {
    SCOPED_TRACE(RowOf(way.command).name);
    {
      SCOPED_TRACE("not played: nothing to ask");
      OutsideGame game;
      way.replies(game.player);
      game.Give(way.command);
      EXPECT_TRUE(game.player.questions.empty());
      EXPECT_TRUE(game.Left(0));
    }
    for (const char* answer : {"キャンセル", "加えない", "加える"}) {
      SCOPED_TRACE(answer);
      OutsideGame game;
      game.Click(1, 5);
      const GameState before = game.game.State();
      const auto files = game.folder.Snapshot();
      way.replies(game.player);
      game.player.answers = {answer};
      game.Give(way.command);
      ASSERT_EQ(game.player.questions.size(), 1u);
      EXPECT_EQ(game.player.questions[0].text, LeaveOutsidePuzzleQuestion);
      EXPECT_EQ(game.player.questions[0].answers, (std::vector<std::string>{"加える", "加えない", "キャンセル"}));
      if (std::string(answer) == "キャンセル") {
        EXPECT_TRUE(game.game.State() == before) << "キャンセル, the default, changes nothing";
        EXPECT_EQ(game.folder.Snapshot(), files);
        continue;
      }
      EXPECT_TRUE(game.Left(0));
      EXPECT_EQ(game.data().set.Count(), std::string(answer) == "加える" ? 4 : 3);
      if (std::string(answer) == "加える") {
        EXPECT_EQ(game.data().set.puzzles[3], Made());
        EXPECT_EQ(game.player.messages.front(), std::string(AddedToSetBefore) + "4" + AddedToSetAfter);
      }
    }
  }
}

// Cleared and taken back to nothing, it is still the player's: a clear was made of it.
TEST(LeavingAPuzzleOutsideTheSet, ACleardPuzzleAsksEvenWithEveryStoneGivenBack) {
  OutsideGame game;
  game.player.answers = {DoNotAddAnswer};
  game.ClickAll({{1, 5}, {3, 5}, {3, 7}});
  game.Give(Command::Restart);
  ASSERT_TRUE(game.play().Path().empty());
  game.Give(Command::NextPuzzle);
  EXPECT_EQ(game.player.questions.size(), 2u);
  EXPECT_TRUE(game.game.OutsideSet());
}

// 前の問題 and 次の問題 go on from the set's puzzle shown before, even when the puzzle is added
// on the way.
TEST(LeavingAPuzzleOutsideTheSet, ThroughTheSetFromThePuzzleShownBefore) {
  for (const char* answer : {"加えない", "加える"}) {
    SCOPED_TRACE(answer);
    OutsideGame game;
    game.Click(1, 5);
    game.player.answers = {answer};
    game.Give(Command::NextPuzzle);
    EXPECT_EQ(game.game.PuzzleNumber(), 2);
  }
}

// The hint's mark answers one position: a question answered no, a box cancelled, a window
// opened or a reset of the records leave it; a take, a restart, another puzzle take it away.
TEST(HintMark, StaysWhileThePositionStaysAndGoesWithIt) {
  PlayHarness game(kSet, testing::RecordsClearing(kSet, {1}));
  game.Give(Command::StartFromFirst);
  game.Click(1, 1);
  game.Give(Command::ShowHint);
  ASSERT_EQ(game.screen().hint, PointIndex(2, 1));

  const struct {
    const char* name;
    std::function<void()> act;
  } staying[] = {
      {"面データの初期化 answered いいえ", [&] { game.player.answers = {NoAnswer}; game.Give(Command::ResetStageData); }},
      {"記録の初期化 answered いいえ", [&] { game.player.answers = {NoAnswer}; game.Give(Command::ResetRecords); }},
      {"記録の初期化 answered はい", [&] { game.player.answers = {YesAnswer}; game.Give(Command::ResetRecords); }},
      {"the new puzzle's level box cancelled", [&] { game.Give(Command::MakeNewPuzzle); }},
      {"the code box cancelled", [&] { game.Give(Command::OpenCode); }},
      {"a refused take", [&] { game.Click(3, 3); }},
      {"the recorded path", [&] { game.Give(Command::ShowRecordPath); }},
      {"the rules window", [&] { game.Give(Command::ShowRules); }},
      {"the hint again", [&] { game.Give(Command::ShowHint); }},
  };
  for (const auto& c : staying) {
    c.act();
    EXPECT_EQ(game.screen().hint, PointIndex(2, 1)) << c.name;
  }
  game.Click(2, 1);
  EXPECT_EQ(game.screen().hint, std::nullopt) << "a take";

  const struct {
    const char* name;
    std::function<void()> act;
  } going[] = {
      {"一手戻る", [&] { game.Give(Command::Undo); }},
      {"一手進む", [&] { game.Give(Command::Undo); game.Give(Command::Redo); }},
      {"やり直し", [&] { game.Give(Command::Restart); }},
      {"次の問題", [&] { game.Give(Command::NextPuzzle); }},
      {"面エディタ", [&] { game.Give(Command::EnterEditor); }},
  };
  for (const auto& c : going) {
    game.GoTo(1);
    game.Click(1, 1);
    game.Click(2, 1);
    game.Give(Command::ShowHint);
    ASSERT_EQ(game.screen().hint, PointIndex(3, 1)) << c.name;
    c.act();
    EXPECT_EQ(game.screen().hint, std::nullopt) << c.name;
    if (game.game.InEditor()) game.Give(Command::LeaveEditor);
  }
}

// A puzzle outside the set cleared by following the hint: when the question whether to add it
// opens, the board shows the clear, with no mark on the stone just taken.
TEST(HintMark, IsGoneWhenTheClearAsksToAddThePuzzle) {
  PlayHarness game(kSet);
  game.PlayMadePuzzle(Made());
  std::optional<int> markWhileAsked = -1;
  std::string statusWhileAsked;
  game.player.whileQuestionIsOpen = [&] {
    markWhileAsked = game.screen().hint;
    statusWhileAsked = game.Caption(PanelText::Status);
  };
  for (int take = 0; take < 3; ++take) {
    game.Give(Command::ShowHint);
    ASSERT_TRUE(game.screen().hint);
    game.ClickIndex(*game.screen().hint);
  }
  ASSERT_EQ(game.player.questions.size(), 1u);
  EXPECT_EQ(game.player.questions[0].text, AddClearedPuzzleQuestion);
  EXPECT_EQ(markWhileAsked, std::nullopt);
  EXPECT_EQ(statusWhileAsked, ClearStatus);
}

}  // namespace
}  // namespace pebron
