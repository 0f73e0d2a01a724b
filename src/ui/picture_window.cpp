/*
 * Builds a secondary window that holds one picture box from the designs given.
 */
#include "ui/picture_window.h"

namespace pebron::ui {

PictureWindow::PictureWindow(const WindowDesign& window, const PictureDesign& picture, QWidget* parent)
    : SecondaryWindow(window, parent) {
  AddPicture(picture);
}

}  // namespace pebron::ui
