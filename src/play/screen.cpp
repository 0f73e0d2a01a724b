#include "play/screen.h"

namespace pebron {

// The window's design state, before any code runs: every circle shows its empty outline, the
// coordinate labels show, the side panel's texts are empty and it offers the play's buttons,
// and the path cells are hidden. Start-up changes most of it before the window first shows.
Screen::Screen() {
  circles_.fill(CircleLook::Ring);
  for (auto& label : columnNumbers_) label.visible = true;
  for (auto& label : rowNumbers_) label.visible = true;
  changes_.points.set();
  changes_.panel = changes_.pathCells = changes_.coordinates = true;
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

void Screen::SetText(PanelText text, const std::string& caption) {
  std::string& shown = panel_[static_cast<int>(text)];
  if (shown == caption) return;
  shown = caption;
  changes_.panel = true;
}

void Screen::SetButtons(PanelButtons buttons) {
  if (buttons_ == buttons) return;
  buttons_ = buttons;
  changes_.panel = true;
}

ScreenChanges Screen::TakeChanges() {
  ScreenChanges taken = changes_;
  changes_ = {};
  return taken;
}

}  // namespace pebron
