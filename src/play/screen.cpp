#include "play/screen.h"

namespace pebron {

// The window's design state, before any code runs: every circle shows its empty outline, every
// label that the design shows is visible, the editor buttons and path cells are hidden, and
// every menu item is enabled. Start-up changes most of it before the window first shows. The
// captions the core never changes (the buttons') are the window's own.
Screen::Screen() {
  circles_.fill(CircleLook::Ring);
  for (auto& label : columnNumbers_) label.visible = true;
  for (auto& label : rowNumbers_) label.visible = true;
  for (auto& label : panel_) label.visible = true;
  panel_[static_cast<int>(PanelLabel::ClearStageButton)].visible = false;
  panel_[static_cast<int>(PanelLabel::SaveStageButton)].visible = false;
  menus_.fill(true);
  changes_.points.set();
  changes_.panel = changes_.pathCells = changes_.coordinates = changes_.menus = true;
}

void Screen::SetCircle(int point, CircleLook look) {
  if (circles_[point] == look) return;
  circles_[point] = look;
  changes_.points.set(point);
}

void Screen::SetPathMark(int point, const std::string& mark) {
  if (pathMarks_[point] == mark) return;
  pathMarks_[point] = mark;
  changes_.points.set(point);
}

void Screen::SetColumnNumber(int i, const std::string& caption, bool visible) {
  const LabelState state{caption, visible};
  if (columnNumbers_[i] == state) return;
  columnNumbers_[i] = state;
  changes_.coordinates = true;
}

void Screen::SetRowNumber(int i, const std::string& caption, bool visible) {
  const LabelState state{caption, visible};
  if (rowNumbers_[i] == state) return;
  rowNumbers_[i] = state;
  changes_.coordinates = true;
}

void Screen::SetPathCell(int i, const std::string& caption, bool visible) {
  const LabelState state{caption, visible};
  if (pathCells_[i] == state) return;
  pathCells_[i] = state;
  changes_.pathCells = true;
}

void Screen::SetCaption(PanelLabel label, const std::string& caption) {
  auto& state = panel_[static_cast<int>(label)];
  if (state.caption == caption) return;
  state.caption = caption;
  changes_.panel = true;
}

void Screen::SetVisible(PanelLabel label, bool visible) {
  auto& state = panel_[static_cast<int>(label)];
  if (state.visible == visible) return;
  state.visible = visible;
  changes_.panel = true;
}

void Screen::SetMenuEnabled(Menu menu, bool enabled) {
  auto& state = menus_[static_cast<int>(menu)];
  if (state == enabled) return;
  state = enabled;
  changes_.menus = true;
}

ScreenChanges Screen::TakeChanges() {
  ScreenChanges taken = changes_;
  changes_ = {};
  return taken;
}

}  // namespace pebron
