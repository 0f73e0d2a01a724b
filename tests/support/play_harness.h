// A game over a temporary folder, started from puzzles drawn in ASCII, played by a test player
// (test_player.h) that carries out what each transition returns.
//
//   PlayHarness game({{1, {"o.o",
//                          "..o"}}});
//   game.Click(1, 1);  // column 1, row 1
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "store/point.h"
#include "support/test_player.h"
#include "support/sample_files.h"

namespace pebron::testing {

struct DrawnPuzzle {
  int level = 1;
  std::vector<std::string> drawing;  // rows from the top, 'o' a stone
  int statedStones = -1;             // -1: the number of stones drawn
};

inline int CountStones(const std::vector<std::string>& drawing) {
  int n = 0;
  for (size_t y = 0; y < drawing.size() && y < 16; ++y)
    for (size_t x = 0; x < drawing[y].size() && x < 16; ++x) n += drawing[y][x] == 'o';
  return n;
}

inline int StatedStones(const DrawnPuzzle& p) { return p.statedStones >= 0 ? p.statedStones : CountStones(p.drawing); }

inline std::string SetFileOf(const std::vector<DrawnPuzzle>& puzzles) {
  std::string text = std::to_string(puzzles.size()) + "\n";
  for (const DrawnPuzzle& p : puzzles) text += SetPuzzleLines(p.level, StatedStones(p), p.drawing);
  return Crlf(text);
}

// A record file for `puzzles` in which the puzzles numbered in `cleared` have a record of
// length 1 set on 26-12-01 (its path steps all 1,1) and the others none.
inline std::string RecordsClearing(const std::vector<DrawnPuzzle>& puzzles, const std::vector<int>& cleared) {
  std::string text = std::to_string(cleared.size()) + "\n";
  for (size_t i = 0; i < puzzles.size(); ++i) {
    const bool has = std::find(cleared.begin(), cleared.end(), static_cast<int>(i) + 1) != cleared.end();
    text += has ? "1,\"26-12-01\",1\n" : "0,\"\",0\n";
    for (int k = 0; k < StatedStones(puzzles[i]); ++k) text += has ? "1,1\n" : ",0\n";
  }
  return text;
}

class PlayHarness {
 public:
  // Writes the set (and the record file, when given) and runs the start-up sequence.
  explicit PlayHarness(const std::vector<DrawnPuzzle>& puzzles, const std::string& records = {}) {
    folder.Write("MENDATA.txt", SetFileOf(puzzles));
    if (!records.empty()) folder.Write("MYDATA.txt", Crlf(records));
    StartUp();
  }

  // A set file's text as it is, the bundled set's say.
  struct SetFile {
    explicit SetFile(std::string text) : text(std::move(text)) {}
    std::string text;
  };
  explicit PlayHarness(const SetFile& set, const std::string& records = {}) {
    folder.Write("MENDATA.txt", set.text);
    if (!records.empty()) folder.Write("MYDATA.txt", Crlf(records));
    StartUp();
  }

  // The start-up sequence, the player answering its questions: whether the game then plays.
  bool StartUp() {
    player.Follow(game, game.StartUp());
    started = game.State().started && (player.ends.empty() || player.ends.back() != GameEnd::Failed);
    return started;
  }
  void Click(int x, int y) { ClickIndex(PointIndex(x, y)); }
  void ClickIndex(int index) { player.Follow(game, game.Click(index)); }
  void ClickAll(std::initializer_list<std::pair<int, int>> points) {
    for (auto [x, y] : points) Click(x, y);
  }
  void Give(const Action& action) { player.Follow(game, game.Give(action)); }
  // A new puzzle made at the level the box asks, as the front end makes it.
  void PlayMadePuzzle(const Puzzle& puzzle) {
    player.madePuzzles.push_back(puzzle);
    Give(Command::MakeNewPuzzle);
  }
  // A code typed into the code box, in play or in the editor.
  void OpenCode(const std::string& code) {
    player.codes.push_back(code);
    Give(game.InEditor() ? Command::OpenCodeInEditor : Command::OpenCode);
    player.codes.clear();
  }
  // The front end's next tick of a solution shown, or a key or a click that stops it: whether one
  // was waited for.
  bool Tick() { return GiveWaitingStep(&NextSolutionStone::Step); }
  bool StopSolution() { return GiveWaitingStep(&NextSolutionStone::Stop); }
  // Ticks until the solution shown is done: how many were given.
  int TickToTheEnd() {
    int ticks = 0;
    while (Tick()) ++ticks;
    return ticks;
  }
  // The step or the stop of the tick waited for, given as the front end gives it.
  bool GiveWaitingStep(Action (NextSolutionStone::*which)() const) {
    if (!player.solutionStep) return false;
    const Action action = (*player.solutionStep.*which)();
    player.solutionStep.reset();
    Give(action);
    return true;
  }
  // The player quits: whether the game ended, having kept the puzzle in progress.
  bool Quit(Command command = Command::QuitGame) {
    const std::size_t ended = player.ends.size();
    Give(command);
    if (player.ends.size() == ended || player.ends.back() != GameEnd::Quit) return false;
    game.End();
    return true;
  }
  // What changed on the screen since it was last taken, as a front end draws it.
  ScreenChanges TakeScreenChanges() {
    const Screen now = game.ScreenState();
    const ScreenChanges changes = Compare(drawn, now);
    drawn = now;
    return changes;
  }
  // Puzzle `number` of the set on the board, as 最初の面から始める and 次の問題 bring it.
  void GoTo(int number) {
    Give(Command::StartFromFirst);
    while (game.PuzzleNumber() != number) Give(number > 0 ? Command::NextPuzzle : Command::PreviousPuzzle);
  }
  // The selection filters set as the stage selection sets them, the board then on puzzle
  // `number` again.
  void SetFilters(const StageFilters& filters, int number) {
    player.onStageSelection = [filters] { return std::optional(filters); };
    Give(Command::StartFromSelection);
    player.onStageSelection = nullptr;
    player.stageSelections = 0;
    while (game.PuzzleNumber() != number) Give(Command::NextPuzzle);
  }

  Screen screen() const { return game.ScreenState(); }
  CircleLook Look(int x, int y) const { return screen().Circle(PointIndex(x, y)); }
  std::string Mark(int x, int y) const { return screen().PathMark(PointIndex(x, y)); }
  std::string Caption(PanelText text) const { return screen().Text(text); }
  const Play& play() const { return game.CurrentPlay(); }
  const StoredData& data() const { return game.Data(); }
  const Record& RecordOf(int number) const { return data().records.ofPuzzles[number - 1]; }

  TempFolder folder;
  TestPlayer player;
  Game game{folder.Path(), player};
  bool started = false;
  Screen drawn = DesignScreen();
};

}  // namespace pebron::testing
