/*
 * Builds the window's starting screen and finds what a front end must repaint: DesignScreen gives
 * the state before play, All marks everything for a first drawing, and Compare flags each part
 * whose data differs between the screen drawn and the one now.
 */
#include "game/screen.h"

namespace pebron {

Screen DesignScreen() {
  Screen screen;
  screen.circles.fill(CircleLook::Ring);
  for (auto& label : screen.columnNumbers) label.visible = true;
  for (auto& label : screen.rowNumbers) label.visible = true;
  return screen;
}

ScreenChanges ScreenChanges::All() {
  ScreenChanges all;
  all.points.set();
  all.hint = all.panel = all.pathCells = all.coordinates = all.commands = true;
  return all;
}

ScreenChanges Compare(const Screen& drawn, const Screen& now) {
  ScreenChanges changes;
  // A point repaints when either its look or its arrow changed, so a take marks just that one bit.
  for (int i = 0; i < PointCount; ++i)
    if (drawn.circles[i] != now.circles[i] || drawn.pathMarks[i] != now.pathMarks[i]) changes.points.set(i);
  changes.hint = drawn.hint != now.hint;
  // The buttons count as panel changes, since ScreenChanges has no flag of their own.
  changes.panel = drawn.panel != now.panel || drawn.buttons != now.buttons;
  changes.pathCells = drawn.pathCells != now.pathCells;
  changes.coordinates = drawn.columnNumbers != now.columnNumbers || drawn.rowNumbers != now.rowNumbers;
  changes.commands = drawn.mayGive != now.mayGive;
  return changes;
}

}  // namespace pebron
