// The size the player gave the main window, remembered across starts in the game's settings
// file (settings_file.h) as the client area's "width" and "height" in the group [window]. It is
// written when the window closes at another size than it opened at, and never over a damaged
// file. A maximised window keeps the size it had before.
#pragma once

#include <QSize>
#include <optional>

namespace pebron::ui {

class WindowSizeSetting {
 public:
  // Reads the settings file, found as SettingsFile() says now.
  WindowSizeSetting();

  // The size of the last run, where the file holds one.
  const std::optional<QSize>& Remembered() const { return remembered_; }
  // The size the window opened at.
  void Opened(QSize size) { opened_ = size; }
  // Writes the size the window closes at, where the player changed it and the file may be written.
  void Keep(QSize size);

 private:
  std::optional<QSize> remembered_;
  QSize opened_;
  bool mayWrite_ = true;
};

}  // namespace pebron::ui
