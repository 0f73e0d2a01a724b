// The solution (解答を見る): a clearing path the solver finds, its stones taken one at each tick the
// front end gives, from the stones taken where a clearing path goes on from them and else from
// the start. It is asked first, once a play; a play that showed it keeps no record and writes
// nothing; 一手戻る walks it back as any play; a key or a click stops it midway.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "play/game_texts.h"
#include "solver/hint.h"
#include "solver/solver.h"
#include "support/play_harness.h"

namespace pebron {
namespace {

using testing::DrawnPuzzle;
using testing::PlayHarness;

std::string BundledSetText() {
  std::ifstream in(PEBRON_ASSETS_DIR "MENDATA.txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Seven stones along one way round: (1,1) → (3,1), down to (3,3), back along the bottom row.
const std::vector<std::string> kSnake = {"ooo", "..o", "ooo"};
// A block with a tail: its longest clearing path, (2,2) (1,2) (1,1) (2,1) (2,3), is 5 long; the
// player's way below, from the tail, is 4.
const std::vector<std::string> kBlockWithTail = {"oo", "oo", ".o"};
const std::vector<Point> kShorterClear = {{2, 3}, {2, 2}, {1, 2}, {1, 1}, {2, 1}};

// The player asks for the solution and answers 見る.
void AskToSee(PlayHarness& game) {
  game.player.answers = {SeeSolutionAnswer};
  game.Give(Command::ShowSolution);
}

void ClickAll(PlayHarness& game, const std::vector<Point>& stones) {
  for (const Point p : stones) game.Click(p.x, p.y);
}

// Every puzzle of the bundled set, from its start and from halfway along a clearing path other
// than the one the solution shows, is cleared by the ticks alone, a stone a tick with the sound
// of a take and no sound of a clear; 一手戻る walks the solution back stone by stone; and neither
// the record file nor any other file nor the records change, a record of the player's included.
TEST(Solution, ClearsEveryBundledPuzzleAndChangesNoRecord) {
  PlayHarness game(PlayHarness::SetFile{BundledSetText()});
  const int count = game.data().set.Count();
  ASSERT_EQ(count, 50);
  // A record of the player's, so that there is a record file to keep as it is.
  ClickAll(game, solver::FindClearingPath(solver::StoneBoard::FromPuzzle(game.play().PuzzlePlayed()), {}).stones);
  ASSERT_TRUE(game.RecordOf(1).cleared);
  const auto files = game.folder.Snapshot();
  const Records records = game.data().records;

  for (int number = 1; number <= count; ++number) {
    SCOPED_TRACE("puzzle " + std::to_string(number));
    game.GoTo(number);
    const std::string status = game.Caption(PanelText::Status);
    const int stones = game.play().PuzzlePlayed().stoneTotal;
    game.player.sounds.clear();
    AskToSee(game);
    ASSERT_TRUE(game.game.ShowingSolution());
    EXPECT_TRUE(game.play().Path().empty()) << "the first stone waits for the first tick";
    EXPECT_EQ(game.TickToTheEnd(), stones);
    ASSERT_TRUE(game.play().Cleared());
    EXPECT_FALSE(game.game.ShowingSolution());
    EXPECT_EQ(game.player.sounds, std::vector<GameSound>(stones, GameSound::StoneTaken));
    EXPECT_EQ(game.Caption(PanelText::Status), status);
    const std::vector<Point> shown = game.play().Path();
    for (int left = stones - 1; left >= 0; --left) {
      game.Give(Command::Undo);
      ASSERT_EQ(game.play().Path(), std::vector<Point>(shown.begin(), shown.begin() + left));
      ASSERT_EQ(game.Look(shown[left].x, shown[left].y), CircleLook::Stone);
    }

    // Halfway along the path the solver finds first, which need not be the longest.
    game.GoTo(number);
    solver::SolveOptions firstFound;
    firstFound.pathCap = 1;
    firstFound.findLongest = false;
    const solver::Solution first = solver::Solve(solver::StoneBoard::FromPuzzle(game.play().PuzzlePlayed()), firstFound);
    ASSERT_EQ(first.clearable, solver::Clearable::Yes);
    const std::vector<Point> half(first.longestPath.begin(), first.longestPath.begin() + stones / 2);
    ClickAll(game, half);
    AskToSee(game);
    EXPECT_EQ(game.TickToTheEnd(), stones - static_cast<int>(half.size()));
    ASSERT_TRUE(game.play().Cleared());
    EXPECT_EQ(std::vector<Point>(game.play().Path().begin(), game.play().Path().begin() + half.size()), half)
        << "the solution goes on from the stones taken";
  }
  EXPECT_TRUE(game.player.messages.empty());
  EXPECT_EQ(game.data().records, records);
  EXPECT_EQ(game.folder.Snapshot(), files);
}

// No clearing path goes on from (3,2) → (3,1) on the hook: the box says so, the stones taken go
// back as with やり直し, and the solution clears the puzzle from the start. No record file is
// made by the clear.
TEST(Solution, WithNoWayOnFromTheStonesTakenStartsFromTheStart) {
  PlayHarness game({{1, testing::kHook}});
  game.ClickAll({{3, 2}, {3, 1}});
  ASSERT_EQ(game.play().Path().size(), 2u);
  const auto files = game.folder.Snapshot();
  AskToSee(game);
  EXPECT_EQ(game.player.messages,
            std::vector<std::string>{std::string(HintNoLongerClearableMessage) + SolutionFromStartWay});
  EXPECT_TRUE(game.play().Path().empty());
  EXPECT_FALSE(game.game.CanUndo());
  EXPECT_EQ(game.Look(3, 2), CircleLook::Stone);
  EXPECT_EQ(game.TickToTheEnd(), 4);
  EXPECT_TRUE(game.play().Cleared());
  EXPECT_FALSE(game.RecordOf(1).cleared);
  EXPECT_EQ(game.folder.Snapshot(), files);
}

// The question, its answers and its default; 見ない changes nothing. Stopped after two stones, the
// solution leaves the hint pointing along it, goes on without asking again, and its clear, 5 long,
// leaves the player's record of 4 as it is; やり直し starts a play that asks again and keeps the
// player's own clear.
TEST(Solution, AskedOnceAPlayStoppedMidwayAndKeptOutOfTheRecord) {
  PlayHarness game({{2, kBlockWithTail}});
  ClickAll(game, kShorterClear);
  ASSERT_EQ(game.RecordOf(1).length, 4);
  game.Give(Command::Restart);
  const auto files = game.folder.Snapshot();

  const Outcome asked = game.game.Give(Command::ShowSolution);
  ASSERT_TRUE(asked.question);
  EXPECT_EQ(asked.question->text, "解答を見ると、この回の記録は残りません。見ますか？");
  ASSERT_EQ(asked.question->answers.size(), 2u);
  EXPECT_EQ(asked.question->answers[0].text, "見る");
  EXPECT_EQ(asked.question->answers[0].action, Action(Command::ShowSolution, Consent::Given));
  EXPECT_EQ(asked.question->answers[1].text, "見ない");
  EXPECT_EQ(asked.question->answers[1].action, std::nullopt);
  EXPECT_EQ(asked.question->defaultAnswer, 1u) << "Enter keeps the record";
  EXPECT_EQ(asked.question->escapeAnswer, 1u);
  const GameState before = game.game.State();
  game.player.answers = {DoNotSeeSolutionAnswer};
  game.Give(Command::ShowSolution);
  EXPECT_EQ(game.game.State(), before);
  EXPECT_FALSE(game.player.solutionStep);

  AskToSee(game);
  ASSERT_TRUE(game.Tick());
  ASSERT_TRUE(game.Tick());
  ASSERT_TRUE(game.StopSolution());
  EXPECT_FALSE(game.game.ShowingSolution());
  EXPECT_FALSE(game.game.CanGive(Command::TakeSolutionStone));
  EXPECT_FALSE(game.game.CanGive(Command::StopSolution));
  EXPECT_FALSE(game.player.solutionStep);
  const std::vector<Point> stopped = game.play().Path();
  ASSERT_EQ(stopped.size(), 2u);
  game.Give(Command::ShowHint);
  ASSERT_TRUE(game.game.State().hint);
  const Point hinted = game.game.State().hint->stone;

  const std::size_t questions = game.player.questions.size();
  game.Give(Command::ShowSolution);
  EXPECT_EQ(game.player.questions.size(), questions) << "a play asked once";
  EXPECT_EQ(game.TickToTheEnd(), 3);
  ASSERT_TRUE(game.play().Cleared());
  EXPECT_EQ(game.play().Length(), 5);
  EXPECT_EQ(game.play().Path()[2], hinted);
  EXPECT_EQ(std::vector<Point>(game.play().Path().begin(), game.play().Path().begin() + 2), stopped);
  EXPECT_EQ(game.RecordOf(1).length, 4);
  EXPECT_EQ(game.folder.Snapshot(), files);

  game.Give(Command::Restart);
  game.Give(Command::ShowSolution);  // answered as Escape answers
  EXPECT_EQ(game.player.questions.size(), questions + 1);
  EXPECT_FALSE(game.game.ShowingSolution());
  ClickAll(game, {{2, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 3}});
  EXPECT_EQ(game.RecordOf(1).length, 5);
}

// A puzzle outside the set that the player cleared 4 long: the solution's clear offers nothing,
// leaves the status line unsaved and the longest clear 4, with which 問題集に加える then adds it.
TEST(Solution, OutsideTheSetOffersNoAddingWithItsClear) {
  PlayHarness game({{1, {"ooo"}}});
  Puzzle made;
  for (std::size_t y = 0; y < kBlockWithTail.size(); ++y)
    for (std::size_t x = 0; x < kBlockWithTail[y].size(); ++x)
      if (kBlockWithTail[y][x] == 'o') made.SetStone({static_cast<int>(x) + 1, static_cast<int>(y) + 1}, true);
  made.stoneTotal = 5;
  made.level = 2;
  game.PlayMadePuzzle(made);
  ClickAll(game, kShorterClear);  // asked whether to add it: answered as Escape answers
  ASSERT_EQ(game.player.questions.size(), 1u);
  game.Give(Command::Restart);
  AskToSee(game);
  game.TickToTheEnd();
  ASSERT_TRUE(game.play().Cleared());
  EXPECT_EQ(game.player.questions.size(), 2u) << "the solution's own question alone";
  EXPECT_EQ(game.Caption(PanelText::Status), UnsavedPuzzleStatus);
  EXPECT_EQ(std::get<OutsidePuzzleOnBoard>(game.game.State().board).longestClear->length, 4);
  game.Give(Command::AddToSet);
  EXPECT_EQ(game.RecordOf(2).length, 4);
}

// A puzzle that can never be cleared is said to be one, and the play goes on as it was: it may
// still keep a record, for all the good that does.
TEST(Solution, OfAPuzzleThatCannotBeClearedSaysSo) {
  PlayHarness game({{1, {".o.", "ooo", ".o."}}});
  game.Click(2, 1);
  AskToSee(game);
  EXPECT_EQ(game.player.messages, std::vector<std::string>{HintNeverClearableMessage});
  EXPECT_FALSE(game.game.ShowingSolution());
  EXPECT_FALSE(game.play().SolutionShown());
  EXPECT_EQ(game.play().Path(), (std::vector<Point>{{2, 1}}));
}

// 54 stones scattered as an author might place them in the editor, which the solver can neither
// clear nor prove past clearing within its budget: the player is told so at once, and the play
// goes on as it was.
TEST(Solution, OfAPuzzleTheSolverCannotDecideSaysSo) {
  const std::vector<std::string> scattered = {
      "....oo......oo..", "o..o....o.......", ".o.o...o........", "..............o.",
      ".........oo..o..", "......oo...o.o..", ".......o........", ".o...........o.o",
      "......oo........", ".oo..o..o.o..o..", "o...o...........", "o....o.o..o...o.",
      ".oo.............", "...o......o.....", "ooo..oo......o.o", "..o..o.....oooo.",
  };
  ASSERT_EQ(solver::FindClearingPath(solver::StoneBoard::FromPicture(scattered), {}).clearable,
            solver::Clearable::Unknown)
      << "the stage is meant to be one the solver leaves undecided";
  PlayHarness game({{1, scattered}});
  AskToSee(game);
  EXPECT_EQ(game.player.messages, std::vector<std::string>{SolutionNotFoundMessage});
  EXPECT_FALSE(game.game.ShowingSolution());
  EXPECT_FALSE(game.play().SolutionShown());
}

// Another way off the position the next stone goes on from ends the showing, as it takes the
// hint's mark away: a tick the front end still gives then does nothing.
TEST(Solution, EndsWhenThePlayLeavesItsPosition) {
  const struct {
    const char* name;
    void (*leave)(PlayHarness&);
  } ways[] = {
      {"一手戻る", [](PlayHarness& game) { game.Give(Command::Undo); }},
      {"a stone taken, the one the solution would take",
       [](PlayHarness& game) {
         const Point next = game.game.State().solution->stonesLeft.front();
         game.Click(next.x, next.y);
       }},
      {"やり直し", [](PlayHarness& game) { game.Give(Command::Restart); }},
      {"the editor", [](PlayHarness& game) { game.Give(Command::EnterEditor); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    PlayHarness game({{1, kSnake}});
    game.Click(1, 1);
    AskToSee(game);
    ASSERT_TRUE(game.Tick());
    way.leave(game);
    EXPECT_FALSE(game.game.ShowingSolution());
    const GameState left = game.game.State();
    game.Give(Action(Command::TakeSolutionStone));
    EXPECT_EQ(game.game.State(), left);
  }
}

// A play that showed the solution is not kept as the puzzle in progress: the next start shows
// the puzzle from its start, as a play that could keep a record. The same play without it is kept.
TEST(Solution, APlayThatShowedItIsNotKeptForTheNextStart) {
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown" : "not shown");
    testing::TempFolder state;
    const std::string kept = state.File("puzzle-in-progress.txt");
    PlayHarness game({{1, kSnake}});
    game.game.KeepPuzzleInProgressIn(kept);
    game.Click(1, 1);
    if (shown) {
      AskToSee(game);
      game.Tick();
      game.StopSolution();
    }
    ASSERT_FALSE(game.play().Cleared());
    ASSERT_TRUE(game.Quit());
    EXPECT_EQ(std::filesystem::exists(kept), !shown);
  }
}

}  // namespace
}  // namespace pebron
