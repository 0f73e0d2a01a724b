// The design of the main window as data: its size and colours, every label around the
// board with its rectangle, colours, font, caption, alignment and border, the two panel shapes,
// and the menu tree. The window is built from these tables in one place; the tests hold the
// same tables up against the built window.
#pragma once

#include <QRect>
#include <QRgb>
#include <QString>
#include <optional>
#include <vector>

#include "play/game_texts.h"
#include "play/screen.h"
#include "ui/board_geometry.h"
#include "ui/control_look.h"
#include "ui/design_fonts.h"

namespace pebron::ui {

// The window's icon, a smiling face, at 16 and 32 pixels: resources compiled into the program.
inline constexpr const char* WindowIconFiles[] = {":/icons/icon-16.png", ":/icons/icon-32.png"};
inline constexpr int ClientWidth = 1016;
inline constexpr int ClientHeight = 714;
inline constexpr QRgb WindowBackground = 0xFF008000;
// The client area's top-left corner on the screen, which puts the frame at the screen's corner.
inline constexpr int ClientScreenX = 4;
inline constexpr int ClientScreenY = 57;

// A rectangle of the board's geometry (board_geometry.h), as Qt takes it.
inline QRect ToQRect(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }

// Where a label's caption and visibility come from while the game runs.
struct RunTimeSource {
  enum class Kind {
    Fixed,       // the design's caption, always shown
    Panel,       // caption and visibility: Screen::Panel(panel)
    PanelShown,  // the design's caption, shown as Screen::Panel(panel) says
    ColumnNumber,  // Screen::ColumnNumber(index)
    RowNumber,     // Screen::RowNumber(index)
    PathCell,      // Screen::PathCell(index)
  };
  Kind kind = Kind::Fixed;
  PanelLabel panel = PanelLabel::PuzzleNumber;
  int index = 0;
};

struct LabelDesign {
  QString name;  // the control name, with its index for a control array: "Label12(0)"
  QRect rect;
  Colour background;
  Colour text;
  FontSpec font;
  QString caption;  // at design
  Align align = Align::Left;
  bool border = false;  // a single-line border in the window-text colour
  RunTimeSource source;
};

// Every label of the window except the 256 point labels on the board, which the board draws:
// side panel, coordinate labels, recorded path cells. Listed in drawing order, the label drawn
// on top first.
const std::vector<LabelDesign>& MainWindowLabels();

// A filled rectangle with a border: the title panel and the number panel under their labels.
struct ShapeDesign {
  QString name;
  QRect rect;
  QRgb fill;
  int borderWidth;  // in the window-text colour, centred on the rectangle's outline
};
// Drawn below every label; the first listed is drawn on top.
const std::vector<ShapeDesign>& MainWindowShapes();

// The board's own colours.
inline constexpr QRgb BoardFill = 0xFFFFFF00;      // Shape2
inline constexpr QRgb StoneFill = 0xFF000000;      // a stone's fill (Shape1)
inline constexpr QRgb PointCaptionColour = 0xFFFF0000;  // the arrow marks (Label15)
// The arrow marks: 20 points, in the window font, Label15(0) in bold.
FontSpec PointCaptionFont(int index);

// One entry of the menu bar: a top-level menu, an item of the menu above it, a checkable item
// (a setting of the window's own), or a separator.
struct MenuDesign {
  enum class Kind { Menu, Item, CheckItem, Separator };
  Kind kind;
  const char* name;     // the control name, also the Qt object name
  const char* caption;  // with its access key after "&"
  std::optional<Menu> enabledBy = std::nullopt;  // greyed while the editor is active
};
// The menu tree in bar order, each menu followed by its items.
const std::vector<MenuDesign>& MainWindowMenus();

}  // namespace pebron::ui
