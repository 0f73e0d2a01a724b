// The two picture windows: Form3 "操作方法", the play screen explained, and Form6
// "面エディタ操作方法", the stage editor explained. Each shows one annotated picture and handles
// no events of its own.
#pragma once

#include "ui/secondary_window.h"

namespace pebron::ui {

class PictureWindow : public SecondaryWindow {
  Q_OBJECT

 public:
  // Form3Design with Form3Image1, or Form6Design with Form6Image1.
  PictureWindow(const WindowDesign& window, const PictureDesign& picture, QWidget* parent);
};

}  // namespace pebron::ui
