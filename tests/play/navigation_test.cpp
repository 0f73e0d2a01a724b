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
      {20, 1, false, 20}, {20, 20, true, 1}, {20, 7, true, 8}, {20, 7, false, 6}, {2, 1, false, 2}, {2, 2, true, 1},
      // A set of one, and an empty set: nothing to go to, and nothing changes.
      {1, 1, false, 1},   {1, 1, true, 1},   {0, 1, false, 1}, {0, 1, true, 1},
  };
  const StageFilters filters{1, ClearFilter::NotCleared};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " puzzles, from " + std::to_string(c.from) +
                 (c.next ? " next" : " previous"));
    PlayHarness game(SetOf(c.count));
    game.SetFilters(filters, 1);
    while (game.game.PuzzleNumber() != c.from) game.Give(Command::NextPuzzle);
    const StageFilters before = game.game.Filters();
    ASSERT_EQ(before, c.count ? filters : StageFilters{}) << "an empty set has no puzzle to pass them";
    const Command command = c.next ? Command::NextPuzzle : Command::PreviousPuzzle;
    EXPECT_EQ(game.game.CanGive(command), c.count >= 2);
    game.Give(command);
    EXPECT_EQ(game.game.PuzzleNumber(), c.to);
    EXPECT_EQ(game.game.Filters(), before);
    if (c.count == 0) {
      for (int i = 0; i < 256; ++i) EXPECT_EQ(game.screen().Circle(i), CircleLook::Hidden);
    }
  }
}

// On a set of one there is no other puzzle to go to: the play goes on as it was.
TEST(PreviousNext, OnASetOfOneLeaveThePlayAsItIs) {
  PlayHarness game(SetOf(1));
  game.Click(1, 1);
  game.Give(Command::NextPuzzle);
  game.Give(Command::PreviousPuzzle);
  EXPECT_EQ(game.Look(1, 1), CircleLook::Ring);
  EXPECT_EQ(game.play().Path().size(), 1u);
}

// Puzzles of levels 1, 2, 3, 2, 5: which puzzle each command shows and the filters it leaves.
TEST(StartCommands, ChooseByTheFiltersTheySet) {
  const StageFilters any;
  const StageFilters unclearedOfAnyLevel{std::nullopt, ClearFilter::NotCleared};
  struct Case {
    const char* name;
    std::vector<int> cleared;
    Command command;
    std::optional<StageFilters> chosen;  // in the dialog; nothing: closed with its close box
    int puzzle;
    StageFilters filters;
    const char* told = nullptr;  // the box shown over the puzzle the board then shows, if any
  };
  const Case cases[] = {
      {"first puzzle", {1, 2}, Command::StartFromFirst, {}, 1, any},
      {"first uncleared", {1, 2, 3}, Command::StartFromFirstUncleared, {}, 4, unclearedOfAnyLevel},
      {"first uncleared when all are cleared", {1, 2, 3, 4, 5}, Command::StartFromFirstUncleared, {}, 1, any},
      {"selected: level 2, cleared", {1, 4}, Command::StartFromSelection, StageFilters{2, ClearFilter::Cleared}, 4,
       {2, ClearFilter::Cleared}},
      {"selected: level 2, uncleared", {2}, Command::StartFromSelection, StageFilters{2, ClearFilter::NotCleared}, 4,
       {2, ClearFilter::NotCleared}},
      {"selected: level 5, cleared, none passes", {1}, Command::StartFromSelection,
       StageFilters{5, ClearFilter::Cleared}, 1, any, NoPuzzleSelectedMessage},
      {"selected: any level, cleared, none passes", {}, Command::StartFromSelection,
       StageFilters{std::nullopt, ClearFilter::Cleared}, 1, any, NoPuzzleSelectedMessage},
      {"selected: any level, any state", {}, Command::StartFromSelection, any, 1, any},
      {"selected: close box keeps the filters", {}, Command::StartFromSelection, std::nullopt, 3,
       {3, ClearFilter::NotCleared}},
  };
  const std::vector<DrawnPuzzle> set = {{1, {"oo"}}, {2, {"oo"}}, {3, {"oo"}}, {2, {"oo"}}, {5, {"oo"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayHarness game(set, testing::RecordsClearing(set, c.cleared));
    game.SetFilters({3, ClearFilter::NotCleared}, 2);
    game.player.messages.clear();  // where no puzzle passes those filters, the selection said so
    game.player.onStageSelection = [&c] { return c.chosen; };
    game.Click(1, 1);  // a play in progress is abandoned
    std::string numberWhileTold;
    game.player.whileMessageIsShown = [&game, &numberWhileTold] { numberWhileTold = game.Caption(PanelText::PuzzleNumber); };
    game.Give(c.command);
    if (c.told) {
      EXPECT_EQ(game.player.messages, std::vector<std::string>{c.told});
      EXPECT_EQ(numberWhileTold, "1") << "the box is about the puzzle the board shows";
    } else {
      EXPECT_TRUE(game.player.messages.empty());
    }
    EXPECT_EQ(game.game.PuzzleNumber(), c.puzzle);
    EXPECT_EQ(game.game.Filters(), c.filters);
    EXPECT_TRUE(game.play().Path().empty());
    EXPECT_EQ(game.player.stageSelections, c.command == Command::StartFromSelection ? 1 : 0);
    // The dialog opens on the filters as they stood.
    if (game.player.stageSelections == 1) {
      EXPECT_EQ(game.player.shownFilters, (StageFilters{3, ClearFilter::NotCleared}));
    }
  }
}

// An empty set has nothing any selection could pass: the box says so, and where puzzles are made.
TEST(StartCommands, SelectionOnAnEmptySetSaysItIsEmpty) {
  PlayHarness game({});
  game.player.onStageSelection = [] { return std::optional<StageFilters>(StageFilters{3, ClearFilter::Any}); };
  game.Give(Command::StartFromSelection);
  EXPECT_EQ(game.player.messages, std::vector<std::string>{EmptySetMessage});
  EXPECT_EQ(game.game.PuzzleNumber(), 1);
}

}  // namespace
}  // namespace pebron
