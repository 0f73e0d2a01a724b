#include "ui/window_icon.h"

#include <QImage>
#include <QPixmap>

// The two sizes as XPM (made with tools/make_icon beside the PNG copies): C source that Qt
// reads on the spot. A PNG would first have Qt open every image plugin it has to ask whether
// one of them reads PNG better, a good part of a millisecond of every start.
#include "icon-16.xpm"
#include "icon-32.xpm"

namespace pebron::ui {

QIcon WindowIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(QImage(icon_16_xpm)));
  icon.addPixmap(QPixmap::fromImage(QImage(icon_32_xpm)));
  return icon;
}

}  // namespace pebron::ui
