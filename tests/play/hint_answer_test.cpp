// The hint's words at a dead end, in play: how far back 一手戻る must go, or that やり直し must
// start again; and the empty set, which has no puzzle to hint at.
#include "game/hint_answer.h"

#include <gtest/gtest.h>

#include "play/game_texts.h"
#include "support/play_harness.h"

namespace pebron {
namespace {

using testing::PlayHarness;

TEST(HintAnswer, ADeadEndSaysHowFarBack) {
  const struct {
    const char* name;
    std::vector<std::string> drawing;
    std::vector<std::pair<int, int>> taken;
    std::string said;
  } cases[] = {
      // (3,1) (3,2) (1,2) (1,1) strands (1,3); from (3,2) the way right still clears.
      {"two stones back", {"ooo.", "o.oo", "oooo"}, {{3, 1}, {3, 2}, {1, 2}, {1, 1}},
       std::string(HintNoLongerClearableMessage) + "「一手戻る」であと 2 手戻れば、まだ全部取れます。"},
      // Entered in its middle, the row has two ends left: no stone of the path was right.
      {"the first stone was wrong", {"o.o.o"}, {{3, 1}},
       std::string(HintNoLongerClearableMessage) + HintRestartWay},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayHarness game({{3, c.drawing}});
    for (auto [x, y] : c.taken) game.Click(x, y);
    ASSERT_EQ(game.player.beeps, 0);
    const HintAnswer answer = game.game.Hint();
    EXPECT_FALSE(answer.stone);
    EXPECT_EQ(answer.message, c.said);
  }
}

// Previous from puzzle 1 of an empty set goes to "puzzle 0", next to puzzle 1: neither is there.
TEST(HintAnswer, AnEmptySetSaysSoAndWherePuzzlesAreMade) {
  PlayHarness game({});
  ASSERT_TRUE(game.started);
  for (int step = 0; step < 3; ++step) {
    EXPECT_EQ(game.game.Hint().message, EmptySetMessage) << "puzzle " << game.game.PuzzleNumber();
    game.Give(step % 2 == 0 ? Command::PreviousPuzzle : Command::NextPuzzle);
  }
}

}  // namespace
}  // namespace pebron
