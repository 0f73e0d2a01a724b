// The design of the stage selection dialog as data: its size, caption and colour, the two
// frames with their option buttons, the OK button, and the order in which the Tab key visits
// them. The dialog is built from these tables; the tests hold them up against it.
#pragma once

#include <QRect>
#include <QRgb>
#include <QString>
#include <vector>

#include "store/puzzle.h"
#include "ui/control_look.h"
#include "ui/design_fonts.h"
#include "ui/main_window_layout.h"

namespace pebron::ui {

inline constexpr WindowDesign StageSelectionDesign{"StageSelectionDialog", "Form4", "面選択", {433, 371},
                                                   0xFFC0FFC0};

// The two filters the dialog sets (play/stage_filters.h), each by a frame of option buttons in the
// order of the filter's values: any level, then levels 1 to 5; any, not cleared, cleared.
enum class FilterGroup { Level, Clear };
inline constexpr int LevelOptionCount = 6;  // any level, Level 1..Level 5
inline constexpr int ClearOptionCount = 3;  // any, not cleared, cleared
static_assert(LevelOptionCount == MaxEditorLevel + 1, "a level option for every level a stage can have, and one for any");

// One control of the dialog. An option button lies in the frame of its group and its rectangle
// is relative to that frame's top-left corner; every other rectangle is relative to the client
// area.
struct StageSelectionControl {
  enum class Kind { Frame, Option, Button };
  Kind kind;
  QString name;    // by its role, with its index for an option button: "LevelOption(3)"
  QString design;  // in the window's design, with its index for a control array
  QRect rect;
  QString caption;
  FontSpec font;
  Colour background;
  Colour text;
  FilterGroup group = FilterGroup::Level;  // of a frame or an option button
  int index = 0;                           // of an option button
  int tabIndex = 0;                        // the Tab key visits the controls in this order
};

// Every control, each frame before the option buttons it holds.
const std::vector<StageSelectionControl>& StageSelectionControls();

}  // namespace pebron::ui
