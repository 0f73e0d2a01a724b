// The desktop's settings for event sounds (whether programs play them, and from which sound
// theme), read the way a program outside the desktop's own toolkit can read them:
//
// - In a KDE Plasma session, "Enable" and "Theme" of the group [Sounds] in kdeglobals, which
//   KDE's notifications read (default: on, "ocean").
// - Elsewhere, GNOME's settings org.gnome.desktop.sound "event-sounds" and "theme-name"
//   through GSettings, where that schema is installed: what GTK programs follow on GNOME and
//   on the desktops built on its settings.
// - With neither: on, and the freedesktop theme every sound theme falls back to.
#pragma once

#include <memory>
#include <string>

namespace pebron::ui {

struct EventSoundSettings {
  bool enabled = true;
  std::string theme = "freedesktop";

  bool operator==(const EventSoundSettings&) const = default;
};

class EventSoundSettingsReader {
 public:
  // Finds where the settings live; reading them is left to Read().
  EventSoundSettingsReader();
  ~EventSoundSettingsReader();
  EventSoundSettingsReader(const EventSoundSettingsReader&) = delete;
  EventSoundSettingsReader& operator=(const EventSoundSettingsReader&) = delete;

  // The settings as they are now, so that a change on the desktop applies at once.
  EventSoundSettings Read() const;

 private:
  struct GnomeSettings;
  bool kde_ = false;
  std::unique_ptr<GnomeSettings> gnome_;  // null in a KDE session or without GNOME's schema
};

}  // namespace pebron::ui
