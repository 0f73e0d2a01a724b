/*
 * Plays the desktop's bell event sound through libcanberra when the event sound settings allow it,
 * and falls back to Qt's beep when sounds are off or playing fails.
 */
#include "ui/desktop_bell.h"

#include <canberra.h>

#include <QApplication>

#include "ui/sound_context.h"

namespace pebron::ui {

void DesktopBell::Ring() {
  // The settings reader is created on the first ring, but the settings are read again on every
  // ring.
  if (!settings_) settings_.emplace();
  const EventSoundSettings settings = settings_->Read();
  ca_context* context = settings.enabled ? SoundContext() : nullptr;
  if (context &&
      ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_CANBERRA_XDG_THEME_NAME,
                      settings.theme.c_str(), nullptr) == CA_SUCCESS)
    return;
  QApplication::beep();
}

}  // namespace pebron::ui
