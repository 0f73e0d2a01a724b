// The two picture windows: "操作方法", the play screen explained, and "面エディタ操作方法", the
// stage editor explained. Each shows one annotated picture and handles
// no events of its own.
#pragma once

#include "ui/secondary_window.h"

namespace pebron::ui {

class PictureWindow : public SecondaryWindow {
  Q_OBJECT

 public:
  // PlayHelpDesign with PlayHelpPicture, or EditorHelpDesign with EditorHelpPicture.
  PictureWindow(const WindowDesign& window, const PictureDesign& picture, QWidget* parent);
};

}  // namespace pebron::ui
