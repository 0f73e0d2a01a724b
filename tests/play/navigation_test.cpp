// Moving through the set: previous and next, and the three start commands of the puzzle menu.
#include <gtest/gtest.h>

#include "play/game_texts.h"
#include "support/play_harness.h"

namespace pebron {
namespace {

using testing::DrawnPuzzle;
using testing::PlayHarness;

std::vector<DrawnPuzzle> SetOf(int count) { return std::vector<DrawnPuzzle>(count, DrawnPuzzle{1, {"o.o"}}); }

TEST(PreviousNext, WrapAroundTheSetIgnoringTheFilters) {
  struct Case {
    int count;
    int from;
    bool next;  // or previous
    int to;
  };
  const Case cases[] = {
      {20, 1, false, 20}, {20, 20, true, 1}, {20, 7, true, 8}, {20, 7, false, 6},
      {1, 1, false, 1},   {1, 1, true, 1},
      // An empty set: previous lands on slot 0, an empty board; next on slot 1.
      {0, 1, false, 0},   {0, 1, true, 1}, {0, 0, true, 1}, {0, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " puzzles, from " + std::to_string(c.from) +
                 (c.next ? " next" : " previous"));
    PlayHarness game(SetOf(c.count));
    game.data.LevelFilter = 3;
    game.data.ClearFilter = 2;
    game.data.CurrentPuzzle = c.from;
    c.next ? game.play.NextPuzzle() : game.play.PreviousPuzzle();
    EXPECT_EQ(game.data.CurrentPuzzle, c.to);
    EXPECT_EQ(game.data.LevelFilter, 3);
    EXPECT_EQ(game.data.ClearFilter, 2);
    if (c.count == 0) {
      for (int i = 0; i < 256; ++i) EXPECT_EQ(game.game.screen.Circle(i), CircleLook::Hidden);
    }
  }
}

TEST(PreviousNext, StartAFreshPlayEvenOfTheSamePuzzle) {
  PlayHarness game(SetOf(1));
  game.Click(1, 1);
  game.play.NextPuzzle();
  EXPECT_EQ(game.Look(1, 1), CircleLook::Stone);
  EXPECT_EQ(game.data.TakenCount, 1);
}

// Puzzles of levels 1, 2, 3, 2, 5: which puzzle each command shows and the filters it leaves.
TEST(StartCommands, ChooseByTheFiltersTheySet) {
  struct Case {
    const char* name;
    std::vector<int> cleared;
    void (Play::*command)();
    int dialogLevel, dialogClear;  // chosen in the dialog; -1: closed with its close box
    int puzzle, levelFilter, clearFilter;
    const char* told = nullptr;  // the box shown before the board changes, if any
  };
  const Case cases[] = {
      {"first puzzle", {1, 2}, &Play::StartFromFirst, 0, 0, 1, 0, 0},
      {"first uncleared", {1, 2, 3}, &Play::StartFromFirstUncleared, 0, 0, 4, 0, 1},
      {"first uncleared when all are cleared", {1, 2, 3, 4, 5}, &Play::StartFromFirstUncleared, 0, 0, 1, 0, 0},
      {"selected: level 2, cleared", {1, 4}, &Play::StartFromSelection, 2, 2, 4, 2, 2},
      {"selected: level 2, uncleared", {2}, &Play::StartFromSelection, 2, 1, 4, 2, 1},
      {"selected: level 5, cleared, none passes", {1}, &Play::StartFromSelection, 5, 2, 1, 0, 0,
       NoPuzzleSelectedMessage},
      {"selected: any level, cleared, none passes", {}, &Play::StartFromSelection, 0, 2, 1, 0, 0,
       NoPuzzleSelectedMessage},
      {"selected: any level, any state", {}, &Play::StartFromSelection, 0, 0, 1, 0, 0},
      {"selected: close box keeps the filters", {}, &Play::StartFromSelection, -1, -1, 3, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayHarness game({{1, {"oo"}}, {2, {"oo"}}, {3, {"oo"}}, {2, {"oo"}}, {5, {"oo"}}});
    for (int p : c.cleared) game.data.ClearFlag[p] = 1;
    game.data.LevelFilter = 3;
    game.data.ClearFilter = 1;
    game.view.onStageSelection = [&c]() -> std::optional<StageFilters> {
      if (c.dialogLevel < 0) return std::nullopt;
      return StageFilters{c.dialogLevel, c.dialogClear};
    };
    game.play.NextPuzzle();  // puzzle 2 on the board
    game.Click(1, 1);        // a play in progress is abandoned
    std::string numberWhileTold;
    game.view.whileMessageIsShown = [&game, &numberWhileTold] {
      numberWhileTold = game.game.screen.Panel(PanelLabel::PuzzleNumber).caption;
    };
    (game.play.*c.command)();
    if (c.told) {
      EXPECT_EQ(game.view.messages, std::vector<std::string>{c.told});
      EXPECT_EQ(numberWhileTold, "2") << "the board had changed before the player was told";
    } else {
      EXPECT_TRUE(game.view.messages.empty());
    }
    EXPECT_EQ(game.data.CurrentPuzzle, c.puzzle);
    EXPECT_EQ(game.data.LevelFilter, c.levelFilter);
    EXPECT_EQ(game.data.ClearFilter, c.clearFilter);
    EXPECT_EQ(game.data.TakenCount, 1);
    EXPECT_EQ(game.view.stageSelections, c.command == &Play::StartFromSelection ? 1 : 0);
    // The dialog opens on the filters as they stood.
    if (game.view.stageSelections == 1) {
      EXPECT_EQ(game.view.shownFilters, (StageFilters{3, 1}));
    }
  }
}

// An empty set has nothing any selection could pass: the box says so, and where puzzles are made.
TEST(StartCommands, SelectionOnAnEmptySetSaysItIsEmpty) {
  PlayHarness game({});
  game.view.onStageSelection = [] { return std::optional<StageFilters>(StageFilters{3, 0}); };
  game.play.StartFromSelection();
  EXPECT_EQ(game.view.messages, std::vector<std::string>{EmptySetMessage});
  EXPECT_EQ(game.data.CurrentPuzzle, 1);
}

}  // namespace
}  // namespace pebron
