#include "ui/desktop_bell.h"

#include <canberra.h>

#include <QApplication>

namespace pebron::ui {

DesktopBell::DesktopBell() {
  if (ca_context_create(&context_) != CA_SUCCESS) context_ = nullptr;
}

DesktopBell::~DesktopBell() {
  if (context_) ca_context_destroy(context_);
}

void DesktopBell::Ring() {
  if (!settings_) settings_.emplace();
  const EventSoundSettings settings = settings_->Read();
  if (settings.enabled && context_ &&
      ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_CANBERRA_XDG_THEME_NAME,
                      settings.theme.c_str(), nullptr) == CA_SUCCESS)
    return;
  QApplication::beep();
}

}  // namespace pebron::ui
