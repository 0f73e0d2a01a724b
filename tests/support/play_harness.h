// A game over a temporary folder, started from puzzles drawn in ASCII, with a fake view.
//
//   PlayHarness game({{1, {"o.o",
//                          "..o"}}});
//   game.Click(1, 1);  // column 1, row 1
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "game/game.h"
#include "store/board.h"
#include "support/fake_view.h"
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

inline std::string SetFileOf(const std::vector<DrawnPuzzle>& puzzles) {
  std::string text = std::to_string(puzzles.size()) + "\n";
  for (const DrawnPuzzle& p : puzzles)
    text += SetPuzzleLines(p.level, p.statedStones >= 0 ? p.statedStones : CountStones(p.drawing),
                           p.drawing);
  return Crlf(text);
}

class PlayHarness {
 public:
  // Writes the set (and the record file, when given) and runs the start-up sequence.
  explicit PlayHarness(const std::vector<DrawnPuzzle>& puzzles, const std::string& records = {}) {
    folder.Write("MENDATA.txt", SetFileOf(puzzles));
    if (!records.empty()) folder.Write("MYDATA.txt", Crlf(records));
    started = game.play.StartUp();
  }

  void Click(int x, int y) { game.play.ClickPoint(PointIndex(x, y)); }
  void ClickAll(std::initializer_list<std::pair<int, int>> points) {
    for (auto [x, y] : points) Click(x, y);
  }
  CircleLook Look(int x, int y) const { return game.screen.Circle(PointIndex(x, y)); }
  const std::string& Mark(int x, int y) const { return game.screen.PathMark(PointIndex(x, y)); }
  const std::string& Caption(PanelLabel label) const { return game.screen.Panel(label).caption; }
  bool Visible(PanelLabel label) const { return game.screen.Panel(label).visible; }

  TempFolder folder;
  FakeView view;
  Game game{folder.Path(), view};
  GameData& data = game.data;
  Play& play = game.play;
  bool started = false;
};

}  // namespace pebron::testing
