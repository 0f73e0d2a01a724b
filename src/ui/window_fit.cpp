/*
 * Works out the starting size and scale of windows, and keeps a window's rectangle inside an
 * available area. The widget overload of FittingFactor finds the room on the owner's screen, less
 * the owner's frame, and hands it to the size-based FittingFactor.
 */
#include "ui/window_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "ui/design_scale.h"

namespace pebron::ui {

QSize StartingClientSize(QSize design, QSize minimum, QSize room, std::optional<QSize> remembered) {
  if (remembered && remembered->width() >= minimum.width() && remembered->height() >= minimum.height() &&
      remembered->width() <= room.width() && remembered->height() <= room.height())
    return *remembered;
  const double factor = std::min(1.0, FittingFactor(design, room));
  return ScaledSize(design, factor).expandedTo(minimum);
}

double FittingFactor(QSize design, const QWidget* owner) {
  const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  if (!screen) return 1.0;
  // A dialog's frame is the owner's: the window manager draws them alike.
  const QSize frame = owner ? owner->window()->frameGeometry().size() - owner->window()->size() : QSize(0, 0);
  return std::min(1.0, FittingFactor(design, screen->availableGeometry().size() - frame));
}

QPoint KeptOnScreen(const QRect& place, const QRect& available) {
  // Example: a window 200 wide at x 900, in an area from 0 to 1023, moves to x 824 (1023 + 1 -
  // 200). One wider than the area is held at its left edge by the outer max.
  return {std::max(available.left(), std::min(place.x(), available.right() + 1 - place.width())),
          std::max(available.top(), std::min(place.y(), available.bottom() + 1 - place.height()))};
}

}  // namespace pebron::ui
