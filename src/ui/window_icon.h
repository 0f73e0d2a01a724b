// The window's icon, a smiling face at 16 and 32 pixels.
#pragma once

#include <QIcon>

namespace pebron::ui {

QIcon WindowIcon();

}  // namespace pebron::ui
