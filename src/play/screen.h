// What the main window shows that changes while the game runs, as plain data in the game's
// words: the look of each of the 256 points and the arrow on a taken stone, the side panel's
// texts and which buttons it offers, the cells that list a recorded path, and the numbers of
// the columns and rows. The core writes it; the Qt window draws it. Everything else on the
// window is fixed by its layout.
//
// Every change is noted, so that the window repaints only what changed: one point for a take
// or an undo, the whole board for a new puzzle.
#pragma once

#include <array>
#include <bitset>
#include <string>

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

// What changed since the window last drew.
struct ScreenChanges {
  std::bitset<PointCount> points;  // looks and arrows, by point index
  bool panel = false;              // the side panel's texts and buttons
  bool pathCells = false;
  bool coordinates = false;        // column and row numbers
  bool Any() const { return points.any() || panel || pathCells || coordinates; }
};

class Screen {
 public:
  Screen();

  CircleLook Circle(int point) const { return circles_[point]; }
  // The arrow on a taken stone: the direction of the move that reached it.
  const std::string& PathMark(int point) const { return pathMarks_[point]; }
  const LabelState& ColumnNumber(int i) const { return columnNumbers_[i]; }
  const LabelState& RowNumber(int i) const { return rowNumbers_[i]; }
  const LabelState& PathCell(int i) const { return pathCells_[i]; }
  const std::string& Text(PanelText text) const { return panel_[static_cast<int>(text)]; }
  PanelButtons Buttons() const { return buttons_; }

  void SetCircle(int point, CircleLook look);
  void SetPathMark(int point, const std::string& mark);
  void SetColumnNumber(int i, const std::string& caption, bool visible);
  void SetRowNumber(int i, const std::string& caption, bool visible);
  void SetPathCell(int i, const std::string& caption, bool visible);
  void SetText(PanelText text, const std::string& caption);
  void SetButtons(PanelButtons buttons);

  // What changed since the last call; the window calls it after every event and draws that.
  ScreenChanges TakeChanges();
  const ScreenChanges& PendingChanges() const { return changes_; }

 private:
  std::array<CircleLook, PointCount> circles_;
  std::array<std::string, PointCount> pathMarks_;
  std::array<LabelState, CoordinateLabelCount> columnNumbers_;
  std::array<LabelState, CoordinateLabelCount> rowNumbers_;
  std::array<LabelState, PathCellCount> pathCells_;
  std::array<std::string, PanelTextCount> panel_;
  PanelButtons buttons_ = PanelButtons::Play;
  ScreenChanges changes_;
};

}  // namespace pebron
