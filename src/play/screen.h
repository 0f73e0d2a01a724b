// What the main window shows that changes while the game runs, as plain data: the looks of the
// 256 circles, the arrow marks, the captions and visibility of the side-panel labels and of the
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

// The three looks of a board circle (Shape1).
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

// The labels of the side panel that change at run time, by their control names: the first five
// in caption and visibility, the buttons in visibility only.
enum class PanelLabel {
  Label7,    // the puzzle number
  Label9,    // the level
  Label14,   // the stone count
  Label16,   // the status line
  Label18,   // the record length beside the path cells
  Label5_0,  // the editor's button that clears the stage
  Label5_1,  // the editor's button that saves the stage
  Label10,   // undo
  Label11,   // restart
  Label12_0, // the previous puzzle
  Label12_1, // the next puzzle
};
inline constexpr int PanelLabelCount = 11;

// The menu items whose enabled state changes: they are greyed while the editor is active.
enum class Menu {
  パズル,          // メニューパズル, the top-level puzzle menu
  ヘルプ,          // メニューヘルプ, the top-level help menu
  エディタ,        // メニューエディタ
  記録表示,        // メニュー記録表示
  記録初期化,      // メニュー記録初期化
  面データ初期化,  // メニュー面データ初期化
};
inline constexpr int MenuCount = 6;

inline constexpr int CoordinateLabelCount = 32;  // Label1 and Label2 each: 0..15 and 16..31
inline constexpr int PathCellCount = 50;         // Label17

// What changed since the window last drew.
struct ScreenChanges {
  std::bitset<PointCount> points;  // circles and arrow marks, by point index
  bool panel = false;              // side-panel labels and Label18
  bool pathCells = false;          // Label17
  bool coordinates = false;        // Label1, Label2
  bool menus = false;
  bool Any() const { return points.any() || panel || pathCells || coordinates || menus; }
};

class Screen {
 public:
  Screen();

  CircleLook Shape1(int i) const { return circles_[i]; }
  const std::string& Label15(int i) const { return pointCaptions_[i]; }
  const LabelState& Label1(int i) const { return label1_[i]; }
  const LabelState& Label2(int i) const { return label2_[i]; }
  const LabelState& Label17(int i) const { return pathCells_[i]; }
  const LabelState& Panel(PanelLabel label) const { return panel_[static_cast<int>(label)]; }
  bool MenuEnabled(Menu menu) const { return menus_[static_cast<int>(menu)]; }

  void SetShape1(int i, CircleLook look);
  void SetLabel15(int i, const std::string& caption);
  void SetLabel1(int i, const std::string& caption, bool visible);
  void SetLabel2(int i, const std::string& caption, bool visible);
  void SetLabel17(int i, const std::string& caption, bool visible);
  void SetCaption(PanelLabel label, const std::string& caption);
  void SetVisible(PanelLabel label, bool visible);
  void SetMenuEnabled(Menu menu, bool enabled);

  // What changed since the last call; the window calls it after every event and draws that.
  ScreenChanges TakeChanges();
  const ScreenChanges& PendingChanges() const { return changes_; }

 private:
  std::array<CircleLook, PointCount> circles_;
  std::array<std::string, PointCount> pointCaptions_;
  std::array<LabelState, CoordinateLabelCount> label1_;
  std::array<LabelState, CoordinateLabelCount> label2_;
  std::array<LabelState, PathCellCount> pathCells_;
  std::array<LabelState, PanelLabelCount> panel_;
  std::array<bool, MenuCount> menus_;
  ScreenChanges changes_;
};

}  // namespace pebron
