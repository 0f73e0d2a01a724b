// The player's choice of オプション > 効果音: whether a take and a clear are heard (the bell
// follows the desktop's settings, not this). Remembered across starts in the settings file that
// the desktop's convention gives the game, $XDG_CONFIG_HOME/pebron/pebron.conf, or
// ~/.config/pebron/pebron.conf where that variable is not set or not an absolute path, as
// "effects=true" or "false" in the group [sound]. The game writes no settings anywhere else.
//
// A missing file means on; so does a damaged one (one that does not hold the setting as true or
// false), silently, since nothing is lost but a preference. A damaged file is never written
// over, as it may hold what someone wants back: the player's choice then lasts until the game
// ends.
#pragma once

#include <QString>

namespace pebron::ui {

class SoundEffectsSetting {
 public:
  // Reads the settings file, found as File() says now.
  SoundEffectsSetting();

  bool On() const { return on_; }
  // Takes the player's choice, and writes it unless the file is damaged. A file that cannot be
  // written leaves the choice to this run, and says nothing.
  void Set(bool on);

  // Where the settings are kept, as the environment says now.
  static QString File();

 private:
  QString file_;
  bool on_ = true;
  bool mayWrite_ = true;
};

}  // namespace pebron::ui
