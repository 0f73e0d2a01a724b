// The game's settings file: $XDG_CONFIG_HOME/pebron/pebron.conf, or ~/.config/pebron/pebron.conf
// where that variable is not set or not an absolute path, an INI file that Qt reads and writes.
// It holds the player's choices of the window's own: whether the sounds are heard ([sound]
// effects=true|false) and the size of the main window's client area ([window] width=…,
// height=…, whole pixels). The game writes no settings anywhere else.
//
// A file that cannot be read as such settings, that holds neither setting, or that holds one in
// another form, is damaged, and so is anything but a plain file (a named pipe, a device, a
// folder) and a file larger than MaxSettingsFileBytes, which are never read at all: the game then starts as without a file, says nothing (nothing is lost but a
// preference), and never writes over it, as it may hold what someone wants back. A write waits
// for Qt's lock beside the file only as long as a write of another copy takes: anything else in
// the lock's place keeps the choice to this run, and nothing waits.
#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace pebron::ui {

// Far above the hundred bytes the game writes, and anything written by hand.
inline constexpr long long MaxSettingsFileBytes = 64 * 1024;

struct GameSettings {
  bool mayWrite = true;  // false for a damaged file
  std::optional<bool> soundEffects;
  std::optional<QSize> windowSize;
};

// Where the settings are kept, as the environment says now.
QString SettingsFile();

// Reads the settings file; a missing or empty file holds no setting and may be written.
GameSettings ReadSettings();

// Writes one setting, keeping whatever else is in the file. A file that cannot be written keeps
// the choice to this run, and says nothing.
void WriteSoundEffects(bool on);
void WriteWindowSize(QSize size);

}  // namespace pebron::ui
