// Play from the keyboard: what each key of the main window does, and the cursor the arrow keys
// move over the 256 points.
//
// The arrow keys move the cursor one point a press and stop at the board's edges; the first
// one only shows it, at column 1, row 1. Space and Enter click the point under the cursor.
// Ctrl+Z, Ctrl+R, Page Up and Page Down give the commands of the buttons 一手戻る, やり直し,
// 前の問題 and 次の問題, while those buttons show.
#pragma once

#include <optional>

#include "play/screen.h"
#include "ui/command.h"

class QKeyEvent;

namespace pebron::ui {

struct KeyAction {
  enum class Kind {
    None,         // a key the board does not answer
    MoveCursor,   // by (dx, dy)
    ClickCursor,  // a click on the point under the cursor
    Give,         // `command`, as a click on `button` gives it
  };
  Kind kind = Kind::None;
  int dx = 0;
  int dy = 0;
  Command command = Command::Undo;
  PanelLabel button = PanelLabel::UndoButton;
};

KeyAction ActionForKey(const QKeyEvent& event);

// Where the cursor at `cursor` (nothing: not shown yet) stands after a move by (dx, dy).
int MoveCursor(std::optional<int> cursor, int dx, int dy);

}  // namespace pebron::ui
