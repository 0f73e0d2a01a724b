// The two reset commands as the player gives them from the menu: each asks first, naming what
// will go; no changes nothing, yes keeps the old files and says where; installed, the stage
// data reset may bring the bundled set back; a reset that cannot keep the old files changes
// nothing and says why.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "store/data_file.h"
#include "play/game_texts.h"
#include "support/play_harness.h"

namespace pebron {
namespace {

using testing::PlayHarness;
namespace fs = std::filesystem;

const char* const kClearedFirst = "1\n1,\"07-08-16\",1\n1,1\n2,1\n0,\"\",0\n,0\n";

// The names of the files in the harness's folder that a reset set aside.
std::vector<std::string> KeptNames(const PlayHarness& game) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : game.folder.Snapshot())
    if (name.find('-') != std::string::npos) names.push_back(name);
  return names;
}

TEST(ResetCommands, NoAndCancelChangeNothing) {
  for (const char* answer : {static_cast<const char*>("いいえ"), static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(answer ? answer : "Escape");
    PlayHarness game({{1, {"oo"}}, {1, {"o"}}}, kClearedFirst);
    game.Give(Command::StartFromFirst);
    const auto before = game.folder.Snapshot();
    if (answer) game.player.answers = {answer, answer};
    game.Give(Command::ResetRecords);
    game.Give(Command::ResetStageData);
    ASSERT_EQ(game.player.questions.size(), 2u);
    EXPECT_EQ(game.player.questions[0].answers, (std::vector<std::string>{"はい", "いいえ"}));
    EXPECT_NE(game.player.questions[0].text.find("クリアした1面の記録"), std::string::npos) << game.player.questions[0].text;
    EXPECT_NE(game.player.questions[1].text.find("問題集の2面とその記録をすべて消します。"), std::string::npos)
        << game.player.questions[1].text;
    EXPECT_TRUE(game.player.messages.empty());
    EXPECT_EQ(game.folder.Snapshot(), before);
    EXPECT_EQ(game.data().set.Count(), 2);
    EXPECT_EQ(game.RecordOf(1).cleared, true);
    EXPECT_EQ(game.Caption(PanelText::Status), "07-08-16 ｸﾘｱ");
  }
}

TEST(ResetCommands, RecordsResetKeepsTheOldFileAndLeavesTheStatusLineUntilThePuzzleIsShownAgain) {
  PlayHarness game({{1, {"oo"}}, {1, {"o"}}}, kClearedFirst);
  game.Give(Command::StartFromFirst);
  ASSERT_EQ(game.Caption(PanelText::Status), "07-08-16 ｸﾘｱ");
  game.player.answers = {"はい"};
  game.Give(Command::ResetRecords);
  EXPECT_EQ(game.Caption(PanelText::Status), "07-08-16 ｸﾘｱ");
  EXPECT_EQ(game.folder.Read("MYDATA.txt"), testing::Crlf("0\n0,\"\",0\n0,0\n0,0\n0,\"\",0\n0,0\n"));
  const auto kept = KeptNames(game);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(kept[0].starts_with("MYDATA-")) << kept[0];
  EXPECT_EQ(game.folder.Read(kept[0]), testing::Crlf(kClearedFirst));
  ASSERT_EQ(game.player.messages.size(), 1u);
  EXPECT_EQ(game.player.messages[0], "記録を初期化しました。\nこれまでのファイルは次の名前で残しました。\n" + game.folder.File(kept[0]));

  game.Click(1, 1);
  game.Give(Command::Restart);
  EXPECT_EQ(game.Caption(PanelText::Status), "---");
  game.Give(Command::StartFromFirstUncleared);
  EXPECT_EQ(game.game.PuzzleNumber(), 1) << "puzzle 1 is the first uncleared one now";
}

TEST(ResetCommands, StageDataResetShowsTheEmptySetAsTheNextStartWould) {
  PlayHarness game({{1, {"oo"}}, {1, {"o"}}}, kClearedFirst);
  game.Give(Command::NextPuzzle);
  game.Click(1, 1);
  game.player.answers = {"はい"};
  game.Give(Command::ResetStageData);
  EXPECT_EQ(game.folder.Read("MENDATA.txt"), "0\r\n");
  EXPECT_EQ(game.folder.Read("MYDATA.txt"), "0\r\n");
  const auto kept = KeptNames(game);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(game.folder.Read(kept[0]), testing::SetFileOf({{1, {"oo"}}, {1, {"o"}}}));
  EXPECT_EQ(game.folder.Read(kept[1]), testing::Crlf(kClearedFirst));
  ASSERT_EQ(game.player.messages.size(), 1u);
  // The box ends with what the empty set means for play: there is nothing to play until the
  // editor makes a puzzle.
  EXPECT_EQ(game.player.messages[0], "面データを初期化しました。\nこれまでのファイルは次の名前で残しました。\n" +
                                       game.folder.File(kept[0]) + "\n" + game.folder.File(kept[1]) + "\n\n" +
                                       EmptySetMessage);

  EXPECT_EQ(game.game.PuzzleNumber(), 1);
  EXPECT_EQ(game.game.Filters(), StageFilters{});
  for (int i = 0; i < 256; ++i) EXPECT_EQ(game.screen().Circle(i), CircleLook::Hidden);
  EXPECT_EQ(game.Caption(PanelText::StoneCount), "0");
  EXPECT_EQ(game.Caption(PanelText::Level), "") << "no puzzle, so no level";
  EXPECT_EQ(game.Caption(PanelText::Status), "---");
  game.Give(Command::NextPuzzle);
  game.Click(1, 1);
  EXPECT_EQ(game.player.beeps, 1) << "nothing of the old set can be played";
}

// Installed, the question offers the bundled set, the empty set, or nothing.
TEST(ResetCommands, InstalledTheStageDataResetOffersTheBundledSet) {
  testing::TempFolder shared;
  const std::string bundled = testing::SetFileOf({{3, {"o.o", "ooo"}}, {2, {"oo"}}, {1, {"o"}}});
  shared.Write("MENDATA.txt", bundled);
  struct Case {
    const char* answer;
    int puzzles;  // afterwards; -1: nothing changed
  };
  for (const Case& c : {Case{"キャンセル", -1}, Case{"空にする", 0}, Case{"同梱の問題集に戻す", 3}}) {
    SCOPED_TRACE(c.answer);
    PlayHarness game({{1, {"oo"}}, {1, {"o"}}}, kClearedFirst);
    game.game.SetBundledSet(shared.File("MENDATA.txt"));
    game.Give(Command::NextPuzzle);
    const int shown = game.game.PuzzleNumber();
    const auto before = game.folder.Snapshot();
    game.player.answers = {c.answer};
    game.Give(Command::ResetStageData);
    ASSERT_EQ(game.player.questions.size(), 1u);
    EXPECT_EQ(game.player.questions[0].answers, (std::vector<std::string>{"同梱の問題集に戻す", "空にする", "キャンセル"}));
    if (c.puzzles < 0) {
      EXPECT_EQ(game.folder.Snapshot(), before);
      EXPECT_EQ(game.game.PuzzleNumber(), shown);
      continue;
    }
    EXPECT_EQ(game.data().set.Count(), c.puzzles);
    EXPECT_EQ(KeptNames(game).size(), 2u);
    ASSERT_EQ(game.player.messages.size(), 1u);
    EXPECT_TRUE(game.player.messages[0].starts_with(c.puzzles ? "同梱の問題集に戻しました。" : "面データを初期化しました。"))
        << game.player.messages[0];
    if (c.puzzles == 0) continue;
    EXPECT_EQ(game.folder.Read("MENDATA.txt"), bundled);
    // The player's cleared puzzle 1 ("oo") is the bundled puzzle 2: its record goes with it.
    EXPECT_NE(game.player.messages[0].find("石の並びが同じ 1 問の記録を引き継ぎました。"), std::string::npos)
        << game.player.messages[0];
    EXPECT_TRUE(game.RecordOf(2).cleared);
    EXPECT_EQ(game.RecordOf(2).date, "07-08-16");
    // As the next start shows it: the first puzzle, not cleared, with every stone.
    EXPECT_EQ(game.game.PuzzleNumber(), 1);
    EXPECT_EQ(game.Caption(PanelText::Level), "3");
    EXPECT_EQ(game.Caption(PanelText::Status), "---");
    EXPECT_EQ(game.Look(2, 2), CircleLook::Stone);
    EXPECT_EQ(game.Look(2, 1), CircleLook::Hidden);
  }
}

int RefuseSetAside(ReplaceStep step) { return step == ReplaceStep::KeepAside ? EACCES : 0; }

// The old file cannot be kept: nothing is reset, and the player is told which file and why.
TEST(ResetCommands, WhenTheOldFilesCannotBeKeptNothingIsReset) {
  PlayHarness game({{1, {"oo"}}, {1, {"o"}}}, kClearedFirst);
  game.Give(Command::StartFromFirst);
  const auto before = game.folder.Snapshot();
  game.player.answers = {"はい", "はい"};
  SetReplaceFaultForTesting(RefuseSetAside);
  game.Give(Command::ResetRecords);
  game.Give(Command::ResetStageData);
  SetReplaceFaultForTesting(nullptr);
  EXPECT_EQ(game.folder.Snapshot(), before);
  ASSERT_EQ(game.player.messages.size(), 2u);
  EXPECT_EQ(game.player.messages[0], "データファイル「MYDATA.txt」を別の名前で残せません。\n" + game.folder.File("MYDATA.txt") +
                                       "\n書き込む権限がありません。\n何も初期化していません。");
  EXPECT_NE(game.player.messages[1].find("「MENDATA.txt」を別の名前で残せません。"), std::string::npos) << game.player.messages[1];
  EXPECT_EQ(game.data().set.Count(), 2);
  EXPECT_EQ(game.RecordOf(1).cleared, true);
  EXPECT_EQ(game.Look(1, 1), CircleLook::Stone);
}

}  // namespace
}  // namespace pebron

namespace pebron {
namespace {

// From the given step of the write on, every step fails, as on a disk going bad: the reset
// cannot be undone either.
int g_failFrom = 0;
int g_steps = 0;
int DiskGoingBad(ReplaceStep) { return ++g_steps >= g_failFrom ? EIO : 0; }

// A reset that could be neither done nor undone says where every file is now, never that
// nothing was reset, and the game writes nothing more; the next start puts a whole pair back.
TEST(ResetCommands, AResetLeftHalfWayNamesEveryFileAndTheGameWritesNoMore) {
  // The first file's new file in place and the second's old one set aside: then the disk fails.
  PlayHarness probe({{1, {"oo"}}, {1, {"o"}}}, kClearedFirst);
  g_failFrom = 1000;
  g_steps = 0;
  SetReplaceFaultForTesting(DiskGoingBad);
  probe.player.answers = {"はい"};
  probe.Give(Command::ResetStageData);
  SetReplaceFaultForTesting(nullptr);
  const int steps = g_steps;

  bool sawHalfWay = false;
  for (int from = 1; from <= steps; ++from) {
    SCOPED_TRACE(from);
    PlayHarness game({{1, {"oo"}}, {1, {"o"}}}, kClearedFirst);
    game.player.answers = {"はい"};
    g_failFrom = from;
    g_steps = 0;
    SetReplaceFaultForTesting(DiskGoingBad);
    game.Give(Command::ResetStageData);
    SetReplaceFaultForTesting(nullptr);
    ASSERT_EQ(game.player.messages.size(), 1u);
    const std::string& told = game.player.messages[0];
    const bool nothingReset = told.find("何も初期化していません。") != std::string::npos;
    if (nothingReset) {
      EXPECT_EQ(game.folder.Read("MENDATA.txt"), testing::SetFileOf({{1, {"oo"}}, {1, {"o"}}}));
      EXPECT_EQ(game.folder.Read("MYDATA.txt"), testing::Crlf(kClearedFirst));
      continue;
    }
    if (told.find("面データを初期化しました。") == 0) continue;  // the failure came after the reset was done
    sawHalfWay = true;
    EXPECT_NE(told.find("ファイルは今、次のところにあります。"), std::string::npos) << told;
    EXPECT_NE(told.find("MENDATA.txt"), std::string::npos) << told;
    EXPECT_NE(told.find("MYDATA.txt"), std::string::npos) << told;
    EXPECT_EQ(game.data().set.Count(), 2) << "memory keeps the set the player had";
    game.Click(1, 1);
    game.Click(2, 1);
    ASSERT_FALSE(game.player.messages.empty());
    EXPECT_NE(game.player.messages.back().find("には書き込みません。"), std::string::npos) << game.player.messages.back();

    // The next start: a whole pair, old or new.
    Store store(game.folder.Path());
    ASSERT_FALSE(store.SettleInterruptedWrite());
    ASSERT_FALSE(store.LoadData());
    const int puzzles = store.Set().Count();
    EXPECT_TRUE(puzzles == 0 || puzzles == 2);
    EXPECT_EQ(store.RecordsOfSet().clearedCount, puzzles == 2 ? 1 : 0);
  }
  EXPECT_TRUE(sawHalfWay) << "no step left the reset half-way";
}

}  // namespace
}  // namespace pebron
