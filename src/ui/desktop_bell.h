// The refusal beep as the desktop rings it: the sound theme's "bell" event played through
// libcanberra, as the desktop's event-sound settings allow (see event_sound_settings.h). Where
// event sounds are turned off, or the sound cannot play (no sound server, no theme), the window
// system's bell instead, which the desktop handles by its own bell settings: a sound, a flash
// or nothing.
#pragma once

#include <optional>

#include "ui/event_sound_settings.h"

namespace pebron::ui {

class DesktopBell {
 public:
  // Touches nothing yet: the sound context (sound_context.h) is reached, and the desktop's
  // settings are found, by the first ring. Finding the settings loads GIO's modules, which the
  // window's first picture need not wait for.
  DesktopBell() = default;
  DesktopBell(const DesktopBell&) = delete;
  DesktopBell& operator=(const DesktopBell&) = delete;

  // Starts the bell and returns; nothing is reported.
  void Ring();

 private:
  std::optional<EventSoundSettingsReader> settings_;
};

}  // namespace pebron::ui
