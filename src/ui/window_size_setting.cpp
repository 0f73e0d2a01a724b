/*
 * Reads the settings once at construction; Keep writes only where allowed and when the size
 * differs from opened_, which it then updates.
 */
#include "ui/window_size_setting.h"

#include "ui/settings_file.h"

namespace pebron::ui {

WindowSizeSetting::WindowSizeSetting() {
  const GameSettings settings = ReadSettings();
  remembered_ = settings.windowSize;
  mayWrite_ = settings.mayWrite;
}

void WindowSizeSetting::Keep(QSize size) {
  if (!mayWrite_ || size == opened_) return;
  WriteWindowSize(size);
  opened_ = size;
}

}  // namespace pebron::ui
