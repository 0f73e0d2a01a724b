// The rules window Form2 "ルールの説明": the title panel, the five rules of the game in a text
// box and the rules illustration beside them. It handles no events of its own.
#pragma once

#include "ui/secondary_window.h"

namespace pebron::ui {

class Form2 : public SecondaryWindow {
  Q_OBJECT

 public:
  explicit Form2(QWidget* parent);

  // Puts the window at its place on the screen. Call it before exec().
  void PlaceOnScreen();
};

}  // namespace pebron::ui
