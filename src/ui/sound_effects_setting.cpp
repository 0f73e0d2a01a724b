/*
 * Reads the settings once when built; Set keeps the choice in memory and writes it only when
 * ReadSettings allowed writing.
 */
#include "ui/sound_effects_setting.h"

#include "ui/settings_file.h"

namespace pebron::ui {

SoundEffectsSetting::SoundEffectsSetting() {
  const GameSettings settings = ReadSettings();
  on_ = settings.soundEffects.value_or(true);
  mayWrite_ = settings.mayWrite;
}

void SoundEffectsSetting::Set(bool on) {
  on_ = on;
  if (mayWrite_) WriteSoundEffects(on);
}

}  // namespace pebron::ui
