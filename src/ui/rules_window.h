// The rules window "ルールの説明": the title panel, beside it the goal of the game and what
// its record counts, the five rules of the game in a text box and the rules illustration beside
// them. It handles no events of its own.
#pragma once

#include "ui/secondary_window.h"

namespace pebron::ui {

class RulesWindow : public SecondaryWindow {
  Q_OBJECT

 public:
  explicit RulesWindow(QWidget* parent);

  // Puts the window at its place on the screen, or as near as keeps it on the screen. Call it
  // before exec().
  void PlaceOnScreen();
};

}  // namespace pebron::ui
