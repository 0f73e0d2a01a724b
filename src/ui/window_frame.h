// The frame a window manager puts around a top-level window, known before the window first
// shows.
//
// A window manager places and frames a window as it maps it, and only then tells the window how
// wide its frame is: a window sized for the screen from what it knew before would end below the
// screen by its frame. Under X11 the window may ask first: the window manager answers the request
// _NET_REQUEST_FRAME_EXTENTS with its estimate, in the property _NET_FRAME_EXTENTS of the window
// not yet mapped (freedesktop.org's Extended Window Manager Hints), where it says in
// _NET_SUPPORTED that it does.
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace pebron::ui {

// The frame around `window`, a top-level widget not yet shown, in its own pixels: asked of the
// window manager and waited for at most `timeoutMs`. Nothing without a window manager that
// answers, or on another platform than X11; the window is then placed without a frame, and moved
// once shown where the frame it got needs it.
std::optional<QMargins> FrameBeforeShow(QWidget* window, int timeoutMs);

}  // namespace pebron::ui
