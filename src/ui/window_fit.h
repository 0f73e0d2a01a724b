// How large a window opens on the player's screen. A window whose design fits the room the
// screen leaves for it opens at the design size; a smaller screen gets the design scaled down,
// its proportions kept, to the largest size that fits.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace pebron::ui {

// The main window's client area at start: the remembered size where it lies between `minimum`
// and `room`, else the design's, scaled down to fit `room` where it does not, but never below
// `minimum`. `room` is what the screen leaves for the client area.
QSize StartingClientSize(QSize design, QSize minimum, QSize room, std::optional<QSize> remembered);

// The factor, at most 1, at which a window with a client area of `design` fits the available
// area of the screen that `owner` is on (the primary screen without one), its frame included
// as far as the owner shows what the window manager adds.
double FittingFactor(QSize design, const QWidget* owner);

// Where a window at `place` goes so that all of it lies in `available`, or as much as fits: moved
// no further than it takes.
QPoint KeptOnScreen(const QRect& place, const QRect& available);

}  // namespace pebron::ui
