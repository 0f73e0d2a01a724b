// The start-up sequence and the choice of the start puzzle from the selection filters.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <memory>

#include "play/game_texts.h"
#include "store/data_file.h"
#include "support/play_harness.h"
#include "support/small_disk.h"

namespace pebron {
namespace {

using testing::DrawnPuzzle;
using testing::PlayHarness;

// Five puzzles of levels 1, 2, 2, 3 and 6; `cleared` says which have a record.
struct Search {
  // Names the case in test output through PrintTo.
  const char* name;
  StageFilters filters;
  // One-based numbers of the puzzles marked cleared.
  std::vector<int> cleared;
  // The puzzle number and the filters the start should keep. Where nothing matches, it is puzzle 1
  // with both filters off ({}).
  StartChoice expected;
};

void PrintTo(const Search& s, std::ostream* out) { *out << s.name; }

constexpr auto Any = ClearFilter::Any;
constexpr auto NotCleared = ClearFilter::NotCleared;
constexpr auto Cleared = ClearFilter::Cleared;
// Worked row: in "cleared of level 2", puzzle 1 is cleared but is level 1, puzzle 2 is level 2 but
// uncleared, so the search lands on puzzle 3.
const Search kSearches[] = {
    {"any puzzle", {std::nullopt, Any}, {1, 2}, {1, {std::nullopt, Any}}},
    {"first uncleared", {std::nullopt, NotCleared}, {1, 2}, {3, {std::nullopt, NotCleared}}},
    {"first cleared", {std::nullopt, Cleared}, {3, 4}, {3, {std::nullopt, Cleared}}},
    {"every puzzle cleared: none uncleared", {std::nullopt, NotCleared}, {1, 2, 3, 4, 5}, {1, {}}},
    {"first of level 2", {2, Any}, {}, {2, {2, Any}}},
    {"no puzzle of level 4", {4, Any}, {}, {1, {}}},
    {"level 6 is never found by a level search", {5, Any}, {}, {1, {}}},
    {"cleared of level 2 passes over other levels and uncleared ones", {2, Cleared}, {1, 3}, {3, {2, Cleared}}},
    {"uncleared of level 2", {2, NotCleared}, {2}, {3, {2, NotCleared}}},
    {"cleared of level 3 when none is", {3, Cleared}, {1, 2}, {1, {}}},
};

class StartPuzzle : public ::testing::TestWithParam<Search> {};

TEST_P(StartPuzzle, FollowsTheFilters) {
  const Search& s = GetParam();
  PuzzleSet set;
  // Builds five puzzles of levels 1, 2, 2, 3 and 6, in that order.
  for (int level : {1, 2, 2, 3, 6}) set.puzzles.push_back(Puzzle{level, 1, {}});
  Records records;
  // Gives each puzzle a record slot, so that puzzle p is marked at index p - 1.
  records.ofPuzzles.resize(set.puzzles.size());
  for (int p : s.cleared) records.ofPuzzles[p - 1].cleared = true;
  // ChooseStartPuzzle is checked directly on the data, with no harness and no files.
  EXPECT_EQ(ChooseStartPuzzle(set, records, s.filters), s.expected);
}

INSTANTIATE_TEST_SUITE_P(Play, StartPuzzle, ::testing::ValuesIn(kSearches));

// Builds a records text for `count` "oo" puzzles. The first `cleared` of them are cleared by the
// steps 1,1 then 2,1, and each of the others is an empty header and two empty step lines. For
// example, count 2 with cleared 1 gives "1\n1,\"26-12-01\",1\n1,1\n2,1\n0,\"\",0\n,0\n,0\n".
std::string RecordsClearing(int count, int cleared) {
  std::string text = std::to_string(cleared) + "\n";
  for (int p = 1; p <= count; ++p)
    text += p <= cleared ? "1,\"26-12-01\",1\n1,1\n2,1\n" : "0,\"\",0\n,0\n,0\n";
  return text;
}

TEST(StartUp, StartsAtTheFirstUnclearedPuzzle) {
  struct Case {
    int cleared;
    int puzzle;
    StageFilters filters;
  };
  // With 0 cleared the start is puzzle 1, and with 4 cleared it is puzzle 5, both under the
  // first-uncleared filters. With all 6 cleared, it falls back to puzzle 1 with the filters off.
  for (const Case c : {Case{0, 1, FirstUnclearedFilters}, Case{4, 5, FirstUnclearedFilters}, Case{6, 1, {}}}) {
    SCOPED_TRACE(c.cleared);
    PlayHarness game(std::vector<DrawnPuzzle>(6, DrawnPuzzle{1, {"oo"}}), RecordsClearing(6, c.cleared));
    ASSERT_TRUE(game.started);
    EXPECT_EQ(game.game.PuzzleNumber(), c.puzzle);
    EXPECT_EQ(game.game.Filters(), c.filters);
    EXPECT_FALSE(game.game.InEditor());
  }
}

TEST(StartUp, PutsTheStartPuzzleOnTheBoard) {
  PlayHarness game({{3, {"o..o", "", ".o"}}});
  const Screen& s = game.screen();
  for (int i = 0; i < 16; ++i) {
    // Numbers 1 to 9 are full-width characters, and 10 to 16 are plain digits.
    const char* expected[] = {"１", "２", "３", "４", "５", "６", "７", "８",
                              "９", "10", "11", "12", "13", "14", "15", "16"};
    // Each column and row number is drawn twice, at index i and at i + 16.
    for (int copy : {i, i + 16}) {
      EXPECT_EQ(s.ColumnNumber(copy).caption, expected[i]);
      EXPECT_EQ(s.RowNumber(copy).caption, expected[i]);
      EXPECT_TRUE(s.ColumnNumber(copy).visible);
      EXPECT_TRUE(s.RowNumber(copy).visible);
    }
  }
  int stones = 0;
  for (int i = 0; i < 256; ++i) {
    // No ring shows at start; only stones and hidden points do.
    EXPECT_NE(s.Circle(i), CircleLook::Ring);
    stones += s.Circle(i) == CircleLook::Stone;
  }
  EXPECT_EQ(stones, 3);
  // Row "o..o" puts stones at (1,1) and (4,1), the empty row puts none, and ".o" puts one at
  // (2,3). Look takes the column first.
  EXPECT_EQ(game.Look(4, 1), CircleLook::Stone);
  EXPECT_EQ(game.Look(2, 3), CircleLook::Stone);
  // The puzzle has no record yet, so every path cell stays hidden.
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(s.PathCell(i).visible);
  EXPECT_EQ(game.Caption(PanelText::PuzzleNumber), "1");
  EXPECT_EQ(game.Caption(PanelText::Level), "3");
  EXPECT_EQ(game.Caption(PanelText::StoneCount), "3");
  EXPECT_EQ(game.Caption(PanelText::Status), "---");
}

TEST(StartUp, AnEmptySetStartsAtSlotOneWithBothFiltersOff) {
  PlayHarness game({});
  ASSERT_TRUE(game.started);
  EXPECT_EQ(game.game.PuzzleNumber(), 1);
  EXPECT_EQ(game.game.Filters(), StageFilters{});
  for (int i = 0; i < 256; ++i) EXPECT_EQ(game.screen().Circle(i), CircleLook::Hidden);
  game.Click(1, 1);
  EXPECT_EQ(game.player.beeps, 1);
}

// Records of another set: the player is offered to set the file aside. Declined, the game ends
// and nothing is written.
TEST(StartUp, ADamagedRecordFileDeclinedToBeSetAsideEndsTheGameWritingNothing) {
  PlayHarness game({{1, {"oo"}}}, "9\n");
  EXPECT_FALSE(game.started);
  ASSERT_EQ(game.player.questions.size(), 1u);
  const auto& offer = game.player.questions[0];
  EXPECT_EQ(offer.kind, QuestionKind::DamagedRecords);
  EXPECT_NE(offer.text.find("「MYDATA.txt」が壊れています。"), std::string::npos) << offer.text;
  EXPECT_NE(offer.text.find("\n2 行目: "), std::string::npos) << "where the file ends too early";
  EXPECT_NE(offer.text.find(SetAsideWay), std::string::npos) << "the folder lets it be set aside";
  EXPECT_EQ(offer.answers, (std::vector<std::string>{SetAsideButton, EndButton}));
  // The end is reported exactly once, as a failed start.
  EXPECT_EQ(game.player.ends, std::vector<GameEnd>{GameEnd::Failed});
  EXPECT_TRUE(game.player.messages.empty()) << "the offer was the one box";
  // The harness wrote its text with CRLF line ends. The file is read back byte for byte unchanged.
  EXPECT_EQ(game.folder.Read("MYDATA.txt"), "9\r\n");
  // Only the two data files are in the folder, so no set-aside copy was made.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.folder.Path()), {}), 2);
}

// The files of a folder whose names begin with `prefix`.
std::vector<std::string> FilesStartingWith(const testing::TempFolder& folder, const std::string& prefix) {
  // The names come in directory order. The tests here only check how many there are and read each
  // one.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    if (entry.path().filename().string().starts_with(prefix)) names.push_back(entry.path().filename().string());
  return names;
}

const std::string kDamagedRecords = "1\r\n1,\"07-08-16\",1\r\n1,1\r\n";  // it ends a puzzle early

TEST(StartUp, ADamagedRecordFileSetAsideKeepsEveryByteAndTheGameStartsWithoutRecords) {
  testing::TempFolder folder;
  folder.Write("MENDATA.txt", testing::SetFileOf({{1, {"oo"}}, {2, {"o.o"}}}));
  folder.Write("MYDATA.txt", kDamagedRecords);
  testing::GameInFolder game(folder.Path());
  auto& view = game.player;
  view.answers = {SetAsideButton};

  ASSERT_TRUE(game.StartUp());
  ASSERT_EQ(view.questions.size(), 1u);
  const std::vector<std::string> aside = FilesStartingWith(folder, "MYDATA-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(folder.Read(aside[0]), kDamagedRecords);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_NE(view.messages[0].find("「" + aside[0] + "」"), std::string::npos) << view.messages[0];
  EXPECT_FALSE(folder.Exists("MYDATA.txt"));
  // Both puzzles load, but the game starts with no puzzle cleared.
  EXPECT_EQ(game.game.Data().set.Count(), 2);
  EXPECT_FALSE(game.game.Data().records.ofPuzzles[0].cleared);
  EXPECT_EQ(game.game.ScreenState().Text(PanelText::Status), "---");
}

// The name is found by the rename itself: a file that takes the name while the box stands open
// (another program, a sync) keeps its bytes, and the damaged file goes to the next free name.
TEST(StartUp, AnAsideNameTakenWhileTheBoxIsOpenIsNeverOverwritten) {
  testing::TempFolder folder;
  folder.Write("MENDATA.txt", testing::SetFileOf({{1, {"oo"}}}));
  folder.Write("MYDATA.txt", kDamagedRecords);
  testing::GameInFolder game(folder.Path());
  auto& view = game.player;
  view.answers = {SetAsideButton};
  // Every name the rename could choose in the next few seconds, taken.
  view.whileQuestionIsOpen = [&] {
    const std::time_t now = std::time(nullptr);
    for (std::time_t when = now; when <= now + 5; ++when) {
      std::tm local{};
      // Uses local time, so the names follow the same pattern the set-aside name uses.
      localtime_r(&when, &local);
      char name[64];
      std::strftime(name, sizeof name, "MYDATA-%Y%m%d-%H%M%S.txt", &local);
      folder.Write(name, std::string("taken meanwhile ") + name);
    }
  };
  // Fixes the player's clock at the same second the hook's loop starts from.
  view.now = std::time(nullptr);
  ASSERT_TRUE(game.StartUp());

  const std::map<std::string, std::string> after = folder.Snapshot();
  std::vector<std::string> added;
  for (const auto& [name, contents] : after) {
    if (contents.starts_with("file taken meanwhile ")) {
      EXPECT_EQ(contents, "file taken meanwhile " + name);
    } else if (name != "MENDATA.txt") {
      added.push_back(name);
    }
  }
  ASSERT_EQ(added.size(), 1u);
  // The plain dated name is taken, so the damaged file goes under the name with the "-2" suffix.
  EXPECT_NE(added[0].find("-2.txt"), std::string::npos) << added[0] << ": the plain name was taken";
  EXPECT_EQ(folder.Read(added[0]), kDamagedRecords);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_NE(view.messages[0].find("「" + added[0] + "」"), std::string::npos) << view.messages[0];
}

int RenameRefused(ReplaceStep step) { return step == ReplaceStep::RenameWithoutReplacing ? EACCES : 0; }

// The folder looked writable, but the rename was refused after the player chose to go on: the
// game still starts, without records, and from then on writes nothing, so the damaged file
// stays as it is, even where writing would have worked.
TEST(StartUp, ADamagedRecordFileThatCouldNotBeSetAsideIsLeftAloneAndNothingIsWritten) {
  testing::TempFolder folder;
  folder.Write("MENDATA.txt", testing::SetFileOf({{1, {"oo"}}}));
  folder.Write("MYDATA.txt", kDamagedRecords);
  const auto before = folder.Snapshot();
  testing::GameInFolder game(folder.Path());
  auto& view = game.player;
  view.answers = {SetAsideButton};
  // The fault is installed only around StartUp. The later writes would succeed, so the game's own
  // choice to write nothing is what keeps the folder unchanged.
  SetReplaceFaultForTesting(RenameRefused);
  const bool started = game.StartUp();
  SetReplaceFaultForTesting(nullptr);

  ASSERT_TRUE(started);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_NE(view.messages[0].find("「MYDATA.txt」を別の名前で残せません。"), std::string::npos) << view.messages[0];
  EXPECT_NE(view.messages[0].find("書き込む権限がありません。"), std::string::npos) << view.messages[0];
  EXPECT_NE(view.messages[0].find("この回は何も書き込みません。"), std::string::npos) << view.messages[0];
  EXPECT_EQ(game.game.Data().records.ofPuzzles[0].cleared, false);

  // These two clicks clear the "oo" puzzle, which would normally write a record.
  game.Click(PointIndex(1, 1));
  game.Click(PointIndex(2, 1));
  ASSERT_EQ(view.messages.size(), 2u) << "the clear tells that nothing was written";
  EXPECT_NE(view.messages[1].find("には書き込みません。"), std::string::npos) << view.messages[1];
  // Both resets are answered yes. Each answer yields a message saying nothing is written and
  // nothing is reset.
  view.answers = {"はい", "はい"};
  game.Give(Command::ResetRecords);
  game.Give(Command::ResetStageData);
  ASSERT_EQ(view.messages.size(), 4u);
  for (int i : {2, 3}) {
    EXPECT_NE(view.messages[i].find("には書き込みません。"), std::string::npos) << view.messages[i];
    EXPECT_NE(view.messages[i].find("何も初期化していません。"), std::string::npos) << view.messages[i];
  }
  // The start-up again, as leaving the editor runs it: no second offer, still no records.
  ASSERT_TRUE(game.StartUp());
  // The count is the first offer plus the two reset questions. The second StartUp asks nothing
  // new.
  EXPECT_EQ(view.questions.size(), 3u) << "the offer and the two resets' questions";
  EXPECT_EQ(folder.Snapshot(), before);
}

// A read-only disk: the box says before the choice that the file cannot be set aside, and the
// game then plays without records and writes nothing.
TEST(StartUp, AReadOnlyFolderWithDamagedRecordsStillPlays) {
  testing::SmallDisk disk;
  // The read-only test needs a mountable small file system, so it is skipped where none can be
  // made.
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small file system here: " << disk.Error();
  disk.Write("MENDATA.txt", testing::SetFileOf({{1, {"oo"}}}));
  disk.Write("MYDATA.txt", kDamagedRecords);
  ASSERT_TRUE(disk.MakeReadOnly());
  const auto before = disk.Snapshot();
  testing::GameInFolder game(disk.Path());
  auto& view = game.player;
  view.answers = {SetAsideButton};

  ASSERT_TRUE(game.StartUp());
  ASSERT_EQ(view.questions.size(), 1u);
  const std::string& offer = view.questions[0].text;
  // The offer states the read-only disk and that the file cannot be set aside before the player
  // answers, so no further box follows.
  EXPECT_NE(offer.find("読み取り専用のディスクです。"), std::string::npos) << offer;
  EXPECT_NE(offer.find(CannotSetAsideWay), std::string::npos) << offer;
  EXPECT_TRUE(view.messages.empty()) << "the box said it all before the choice";

  game.Click(PointIndex(1, 1));
  game.Click(PointIndex(2, 1));
  EXPECT_TRUE(game.game.Data().records.ofPuzzles[0].cleared) << "the clear counts while the game runs";
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_NE(view.messages[0].find("には書き込みません。"), std::string::npos) << view.messages[0];
  EXPECT_EQ(disk.Snapshot(), before);
}

}  // namespace
}  // namespace pebron

namespace pebron {
namespace {

const std::string kDamagedSet = "2\r\n1\r\n";  // it ends where the first puzzle's stones should be

// A damaged puzzle set: the player is offered to set it aside and start with the bundled set
// (installed) or an empty one, or to end. Ending, the default, leaves every file as it was; each
// way on keeps the damaged set and its records whole under dated names, says where, and starts
// with the set chosen as the next start would.
TEST(StartUp, ADamagedSetOffersTheBundledOrAnEmptySetOrTheEnd) {
  // Holds the bundled set, which SetBundledSet hands to the game in the installed cases.
  testing::TempFolder shared;
  const std::string bundled = testing::SetFileOf({{2, {"oo"}}, {1, {"o"}}});
  shared.Write("MENDATA.txt", bundled);
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    bool installed;
    int puzzles;  // -1: the game ends
  };
  const Case cases[] = {
      {"the end, as Enter and Escape give", {}, true, -1},
      {"the bundled set", {StartWithBundledSetButton}, true, 2},
      {"an empty set", {StartWithEmptySetButton}, true, 0},
      {"an empty set where none is bundled", {StartWithEmptySetButton}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    folder.Write("MENDATA.txt", kDamagedSet);
    // A record file is present so that the test can check it is set aside together with the set.
    folder.Write("MYDATA.txt", "1\r\n");
    // Taken for the end case, which must leave every file as it was.
    const auto before = folder.Snapshot();
    testing::GameInFolder game(folder.Path());
    auto& view = game.player;
    view.answers = c.answers;
    if (c.installed) game.game.SetBundledSet(shared.File("MENDATA.txt"));

    const bool started = game.StartUp();
    ASSERT_EQ(view.questions.size(), 1u);
    const auto& offer = view.questions[0];
    EXPECT_EQ(offer.kind, QuestionKind::DamagedSet);
    EXPECT_NE(offer.text.find("「MENDATA.txt」が壊れています。"), std::string::npos) << offer.text;
    EXPECT_NE(offer.text.find("\n3 行目: "), std::string::npos) << offer.text;
    // The bundled-set button is offered, and offered first, only when a bundled set is installed.
    const std::vector<std::string> offered =
        c.installed ? std::vector<std::string>{StartWithBundledSetButton, StartWithEmptySetButton, EndButton}
                    : std::vector<std::string>{StartWithEmptySetButton, EndButton};
    EXPECT_EQ(offer.answers, offered);
    if (c.puzzles < 0) {
      EXPECT_FALSE(started);
      EXPECT_TRUE(view.messages.empty()) << "the offer was the one box";
      EXPECT_EQ(folder.Snapshot(), before);
      continue;
    }
    ASSERT_TRUE(started);
    // Each way on leaves exactly one dated copy of the set and one of its records.
    const auto setAside = FilesStartingWith(folder, "MENDATA-");
    const auto recordsAside = FilesStartingWith(folder, "MYDATA-");
    ASSERT_EQ(setAside.size(), 1u);
    ASSERT_EQ(recordsAside.size(), 1u);
    EXPECT_EQ(folder.Read(setAside[0]), kDamagedSet) << "every byte kept";
    EXPECT_EQ(folder.Read(recordsAside[0]), "1\r\n");
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_NE(view.messages[0].find("「" + setAside[0] + "」"), std::string::npos) << view.messages[0];
    EXPECT_NE(view.messages[0].find("「" + recordsAside[0] + "」"), std::string::npos) << view.messages[0];
    EXPECT_EQ(game.game.Data().set.Count(), c.puzzles);
    // The bundled set is written as the new MENDATA.txt. Its first puzzle, "oo", shows a stone at
    // (1,1).
    if (c.puzzles > 0) {
      EXPECT_EQ(folder.Read("MENDATA.txt"), bundled);
      EXPECT_NE(view.messages[0].find("同梱の問題集で始めます。"), std::string::npos) << view.messages[0];
      EXPECT_EQ(game.game.ScreenState().Circle(PointIndex(1, 1)), CircleLook::Stone);
    } else {
      // An empty set is written as a file whose one line is the puzzle count 0.
      EXPECT_EQ(folder.Read("MENDATA.txt"), "0\r\n");
      EXPECT_NE(view.messages[0].find("空の問題集で始めます。"), std::string::npos) << view.messages[0];
    }
  }
}

// Where the folder cannot be written, the box says why and offers only the end.
TEST(StartUp, ADamagedSetThatCannotBeSetAsideOffersOnlyTheEnd) {
  testing::SmallDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small file system here: " << disk.Error();
  disk.Write("MENDATA.txt", kDamagedSet);
  ASSERT_TRUE(disk.MakeReadOnly());
  testing::GameInFolder game(disk.Path());
  // No answer is queued, and the only button offered is the end, so the start fails.
  EXPECT_FALSE(game.StartUp());
  ASSERT_EQ(game.player.questions.size(), 1u);
  const auto& offer = game.player.questions[0];
  EXPECT_NE(offer.text.find("読み取り専用のディスクです。"), std::string::npos) << offer.text;
  EXPECT_NE(offer.text.find(DamagedSetNoWay), std::string::npos) << offer.text;
  EXPECT_EQ(offer.answers, std::vector<std::string>{EndButton});
  // The damaged set is left exactly as it was.
  EXPECT_EQ(disk.Read("MENDATA.txt"), kDamagedSet);
}

}  // namespace
}  // namespace pebron
