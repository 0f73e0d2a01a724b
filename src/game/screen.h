// What the main window shows that changes while the game runs, as plain data in the game's
// words: the look of each of the 256 points and the arrow on a taken stone, the hint's mark, the
// side panel's texts and which buttons it offers, the cells that list a recorded path, the
// numbers of the columns and rows, and which commands may be given. The game draws it whole from
// its state (game/draw_screen.h); a front end keeps the screen it last drew and draws the
// difference (Compare), so that a take repaints one point and a new puzzle the whole board.
// Everything else on the window is fixed by its layout.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>

#include "game/command.h"
#include "store/point.h"

namespace pebron {

// The three looks of a board point.
enum class CircleLook {
  Hidden,  // no stone here, in play
  Stone,   // solid black: a stone still on the board
  Ring,    // outline only: a stone taken in this play, or an empty point in the editor
};

// A text shown beside the board, and whether it shows at all.
struct LabelState {
  std::string caption;
  bool visible = false;
  bool operator==(const LabelState&) const = default;
};

// The texts of the side panel that change as the game runs.
enum class PanelText {
  PuzzleNumber,
  Level,
  StoneCount,
  Status,        // the status line
  RecordLength,  // the length of the listed recorded path, beside its cells
};
inline constexpr int PanelTextCount = static_cast<int>(PanelText::RecordLength) + 1;

// The commands the side panel offers as buttons: the play's (一手戻る, やり直し, 前の問題,
// 次の問題) or the stage editor's (面の消去, 面の保存).
enum class PanelButtons { Play, Editor };

// The column numbers and the row numbers each: 0..15 above the board (columns) or left of it
// (rows), 16..31 below it or right of it.
inline constexpr int CoordinateLabelCount = 2 * BoardSize;
// The cells that list a recorded path, a step each.
inline constexpr int PathCellCount = 50;

struct Screen {
  std::array<CircleLook, PointCount> circles{};
  // The arrow on a taken stone: the direction of the move that reached it.
  std::array<std::string, PointCount> pathMarks;
  // The stone the hint marks, by point index.
  std::optional<int> hint;
  std::array<LabelState, CoordinateLabelCount> columnNumbers;
  std::array<LabelState, CoordinateLabelCount> rowNumbers;
  std::array<LabelState, PathCellCount> pathCells;
  std::array<std::string, PanelTextCount> panel;
  PanelButtons buttons = PanelButtons::Play;
  std::bitset<CommandCount> mayGive;  // by the command's value

  CircleLook Circle(int point) const { return circles[point]; }
  const std::string& PathMark(int point) const { return pathMarks[point]; }
  const LabelState& ColumnNumber(int i) const { return columnNumbers[i]; }
  const LabelState& RowNumber(int i) const { return rowNumbers[i]; }
  const LabelState& PathCell(int i) const { return pathCells[i]; }
  const std::string& Text(PanelText text) const { return panel[static_cast<int>(text)]; }
  PanelButtons Buttons() const { return buttons; }
  bool MayGive(Command command) const { return mayGive.test(static_cast<int>(command)); }
  bool operator==(const Screen&) const = default;
};

// The window's design state, before the game has started: every circle shows its empty outline,
// the coordinate labels show without numbers, the side panel's texts are empty and it offers
// the play's buttons, and the path cells are hidden.
Screen DesignScreen();

// What differs between the screen a front end drew and the one to draw now.
struct ScreenChanges {
  std::bitset<PointCount> points;  // looks and arrows, by point index
  bool hint = false;               // the hint's mark moved, came or went
  bool panel = false;              // the side panel's texts and buttons
  bool pathCells = false;
  bool coordinates = false;        // column and row numbers
  bool commands = false;           // which commands may be given
  bool Any() const { return points.any() || hint || panel || pathCells || coordinates || commands; }
  // Everything, for a front end's first drawing.
  static ScreenChanges All();
};
ScreenChanges Compare(const Screen& drawn, const Screen& now);

}  // namespace pebron
