// What the main window shows that changes while the game runs, as plain data: the looks of the
// 256 circles, the path marks, the captions and visibility of the side-panel labels and of the
// recorded path cells, the coordinate labels and the enabled state of the menus. The core
// writes it; the Qt window draws it. Everything else on the window is fixed by its layout.
//
// Every change is noted, so that the window repaints only what changed: one point for a take
// or an undo, the whole board for a new puzzle.
#pragma once

#include <array>
#include <bitset>
#include <string>

#include "store/game_data.h"

namespace pebron {

// The three looks of a board circle.
enum class CircleLook {
  Hidden,  // no stone here, in play
  Stone,   // solid black: a stone still on the board
  Ring,    // outline only: a stone taken in this play, or an empty point in the editor
};

// A label whose caption and visibility change at run time.
struct LabelState {
  std::string caption;
  bool visible = false;
  bool operator==(const LabelState&) const = default;
};

// The labels of the side panel that change at run time: the first five in caption and
// visibility, the buttons in visibility only.
enum class PanelLabel {
  PuzzleNumber,
  Level,
  StoneCount,
  Status,            // the status line
  RecordLength,      // the length of the recorded path, beside the path cells
  ClearStageButton,  // the editor's "面の消去"
  SaveStageButton,   // the editor's "面の保存"
  UndoButton,
  RestartButton,
  PreviousButton,    // the previous puzzle
  NextButton,        // the next puzzle
};
inline constexpr int PanelLabelCount = static_cast<int>(PanelLabel::NextButton) + 1;

// The menu items whose enabled state changes: they are greyed while the editor is active.
enum class Menu {
  PuzzleMenu,          // the top-level menu "パズル"
  HelpMenu,            // the top-level menu "ヘルプ"
  EditorItem,          // "面エディタ", which enters the editor
  ShowRecordsItem,     // "記録の表示"
  ResetRecordsItem,    // "記録の初期化"
  ResetStageDataItem,  // "面データの初期化"
};
inline constexpr int MenuCount = static_cast<int>(Menu::ResetStageDataItem) + 1;

// The column numbers and the row numbers each: 0..15 above the board (columns) or left of it
// (rows), 16..31 below it or right of it.
inline constexpr int CoordinateLabelCount = 2 * BoardSize;
// The cells that list a recorded path, a step each.
inline constexpr int PathCellCount = 50;

// What changed since the window last drew.
struct ScreenChanges {
  std::bitset<PointCount> points;  // circles and path marks, by point index
  bool panel = false;              // side-panel labels and the record length
  bool pathCells = false;
  bool coordinates = false;        // column and row numbers
  bool menus = false;
  bool Any() const { return points.any() || panel || pathCells || coordinates || menus; }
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
  const LabelState& Panel(PanelLabel label) const { return panel_[static_cast<int>(label)]; }
  bool MenuEnabled(Menu menu) const { return menus_[static_cast<int>(menu)]; }

  void SetCircle(int point, CircleLook look);
  void SetPathMark(int point, const std::string& mark);
  void SetColumnNumber(int i, const std::string& caption, bool visible);
  void SetRowNumber(int i, const std::string& caption, bool visible);
  void SetPathCell(int i, const std::string& caption, bool visible);
  void SetCaption(PanelLabel label, const std::string& caption);
  void SetVisible(PanelLabel label, bool visible);
  void SetMenuEnabled(Menu menu, bool enabled);

  // What changed since the last call; the window calls it after every event and draws that.
  ScreenChanges TakeChanges();
  const ScreenChanges& PendingChanges() const { return changes_; }

 private:
  std::array<CircleLook, PointCount> circles_;
  std::array<std::string, PointCount> pathMarks_;
  std::array<LabelState, CoordinateLabelCount> columnNumbers_;
  std::array<LabelState, CoordinateLabelCount> rowNumbers_;
  std::array<LabelState, PathCellCount> pathCells_;
  std::array<LabelState, PanelLabelCount> panel_;
  std::array<bool, MenuCount> menus_;
  ScreenChanges changes_;
};

}  // namespace pebron
