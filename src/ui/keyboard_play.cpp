#include "ui/keyboard_play.h"

#include <QKeyEvent>
#include <algorithm>

#include "store/game_data.h"

namespace pebron::ui {

namespace {

KeyAction Move(int dx, int dy) { return {KeyAction::Kind::MoveCursor, dx, dy}; }
KeyAction Give(Command command, PanelLabel button) { return {KeyAction::Kind::Give, 0, 0, command, button}; }

}  // namespace

KeyAction ActionForKey(const QKeyEvent& event) {
  // The keypad's modifier comes with its arrows and its Enter; Shift and the rest make another
  // key of it.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::ControlModifier) {
    if (event.key() == Qt::Key_Z) return Give(Command::Undo, PanelLabel::UndoButton);
    if (event.key() == Qt::Key_R) return Give(Command::Restart, PanelLabel::RestartButton);
    return {};
  }
  if (modifiers != Qt::NoModifier) return {};
  switch (event.key()) {
    case Qt::Key_Left: return Move(-1, 0);
    case Qt::Key_Right: return Move(1, 0);
    case Qt::Key_Up: return Move(0, -1);
    case Qt::Key_Down: return Move(0, 1);
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: return {KeyAction::Kind::ClickCursor};
    case Qt::Key_PageUp: return Give(Command::PreviousPuzzle, PanelLabel::PreviousButton);
    case Qt::Key_PageDown: return Give(Command::NextPuzzle, PanelLabel::NextButton);
    default: return {};
  }
}

int MoveCursor(std::optional<int> cursor, int dx, int dy) {
  if (!cursor) return 0;
  const int column = std::clamp(*cursor % BoardSize + dx, 0, BoardSize - 1);
  const int row = std::clamp(*cursor / BoardSize + dy, 0, BoardSize - 1);
  return row * BoardSize + column;
}

}  // namespace pebron::ui
