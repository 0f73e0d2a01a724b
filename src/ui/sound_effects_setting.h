// The player's choice of オプション > 効果音: whether a take and a clear are heard (the bell
// follows the desktop's settings, not this). Remembered across starts in the game's settings
// file (settings_file.h) as "effects=true" or "false" in the group [sound].
//
// A missing file or setting means on; so does a damaged file, silently. A damaged file is never
// written over: the player's choice then lasts until the game ends.
#pragma once

#include <QString>

namespace pebron::ui {

class SoundEffectsSetting {
 public:
  // Reads the settings file, found as SettingsFile() says now.
  SoundEffectsSetting();

  bool On() const { return on_; }
  // Takes the player's choice, and writes it unless the file is damaged. A file that cannot be
  // written leaves the choice to this run, and says nothing.
  void Set(bool on);

 private:
  bool on_ = true;
  bool mayWrite_ = true;
};

}  // namespace pebron::ui
