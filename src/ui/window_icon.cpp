#include "ui/window_icon.h"

#include <QImage>
#include <QPixmap>

// Both sizes as pixels (written by tools/make_icon beside the PNG copies), so that nothing is
// decoded at start: reading a PNG, Qt first opens every image plugin it has to ask whether one
// of them reads PNG better, and even its XPM reader took a quarter of a millisecond.
#include "icon_pixels.inc"

namespace pebron::ui {
namespace {

// Every pixel is either fully transparent (0) or opaque, so the words read the same
// premultiplied, the format a pixmap keeps: Qt copies them as they are, where converting them
// would first set up its pool of threads for image conversions.
QPixmap Pixmap(const unsigned int* pixels, int size) {
  return QPixmap::fromImage(
      QImage(reinterpret_cast<const uchar*>(pixels), size, size, size * 4, QImage::Format_ARGB32_Premultiplied));
}

}  // namespace

QIcon WindowIcon() {
  QIcon icon;
  icon.addPixmap(Pixmap(IconPixels16, 16));
  icon.addPixmap(Pixmap(IconPixels32, 32));
  return icon;
}

}  // namespace pebron::ui
