// The design of the stage selection dialog as data: its size, caption and colour, the
// two frames with their option buttons, the OK button, and the order in which the Tab key
// visits them. The dialog is built from these tables; the tests hold them up against it.
#pragma once

#include <QRect>
#include <QRgb>
#include <QString>
#include <vector>

#include "ui/control_look.h"
#include "ui/design_fonts.h"

namespace pebron::ui {

inline constexpr const char* StageSelectionCaption = "面選択";
inline constexpr int StageSelectionWidth = 433;
inline constexpr int StageSelectionHeight = 371;
inline constexpr QRgb StageSelectionBackground = 0xFFC0FFC0;

// One control of the dialog. An option button lies in a frame and its rectangle is relative to
// that frame's top-left corner; every other rectangle is relative to the client area.
struct StageSelectionControl {
  enum class Kind { Frame, Option, Button };
  Kind kind;
  QString name;   // the control name, with its index for a control array: "Option1(3)"
  QString frame;  // the frame an option button lies in
  QRect rect;
  QString caption;
  FontSpec font;
  Colour background;
  Colour text;
  // An option button's group and index: Option1 sets the level filter, Option2 the clear
  // filter, and the index of the selected button is the filter's value.
  int group = 0;
  int index = 0;
};

// Every control, each frame before the option buttons it holds.
const std::vector<StageSelectionControl>& StageSelectionControls();

// The control names in the order the Tab key visits them.
const std::vector<QString>& StageSelectionTabOrder();

inline constexpr int LevelOptionCount = 6;  // Option1: any level, Level 1..Level 5
inline constexpr int ClearOptionCount = 3;  // Option2: any, not cleared, cleared

}  // namespace pebron::ui
