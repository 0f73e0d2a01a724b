// The design of the main window as data: its size and colours, every label around the board
// with its rectangle, colours, font, caption, alignment and border and the command a click on
// it gives, the two panel shapes, and the menu tree with the command of each item (whose words
// and keys are the command table's, command_table.h). The window
// is built from these tables in one place; the tests hold the same tables up against the built
// window.
//
// Every control has two names: the name of its role, which the code and the tests know it by
// (also its Qt object name), and the name it has in the window's design ("design"), kept only
// so that the window can be compared with its design.
#pragma once

#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "play/game_texts.h"
#include "game/screen.h"
#include "ui/board_geometry.h"
#include "game/command.h"
#include "ui/control_look.h"
#include "ui/design_fonts.h"

namespace pebron::ui {

// A window: its name, caption, client area and background. Each has a close box and nothing
// else.
struct WindowDesign {
  const char* name;
  const char* design;
  const char* caption;
  QSize client;
  QRgb background;
};

inline constexpr WindowDesign MainWindowDesign{"MainWindow", "Form1", GameName, {1016, 714}, 0xFF008000};
// The window's icon, a smiling face, at 16 and 32 pixels: resources compiled into the program.
inline constexpr const char* WindowIconFiles[] = {":/icons/icon-16.png", ":/icons/icon-32.png"};
// The client area's top-left corner on the screen, which puts the frame at the screen's corner.
inline constexpr int ClientScreenX = 4;
inline constexpr int ClientScreenY = 57;

// A rectangle of the board's geometry (board_geometry.h), as Qt takes it.
inline QRect ToQRect(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }

// Where a label's caption and visibility come from while the game runs.
struct RunTimeSource {
  enum class Kind {
    Fixed,         // the design's caption, always shown
    PanelText,     // the caption Screen::Text(text), always shown
    Button,        // the design's caption, shown while the panel offers `buttons`
    ColumnNumber,  // Screen::ColumnNumber(index)
    RowNumber,     // Screen::RowNumber(index)
    PathCell,      // Screen::PathCell(index)
  };
  Kind kind = Kind::Fixed;
  PanelText text = PanelText::PuzzleNumber;
  PanelButtons buttons = PanelButtons::Play;
  int index = 0;
};

struct LabelDesign {
  QString name;    // by its role, with its index for one of a row of labels: "ColumnNumber(3)"
  QString design;  // in the window's design, with its index for a control array
  QRect rect;
  Colour background;
  Colour text;
  FontSpec font;
  QString caption;  // at design
  Align align = Align::Left;
  bool border = false;  // a single-line border in the window-text colour
  RunTimeSource source;
  std::optional<Command> click = std::nullopt;  // what a click on it does; without one, nothing
};

// Every label of the window except the 256 path marks on the board, which the board draws:
// side panel, coordinate labels, recorded path cells. Listed in drawing order, the label drawn
// on top first.
const std::vector<LabelDesign>& MainWindowLabels();

// A filled rectangle with a border: the title panel and the number panel under their labels.
struct ShapeDesign {
  QString name;
  QString design;
  QRect rect;
  QRgb fill;
  int borderWidth;  // in the window-text colour, centred on the rectangle's outline
};
// Drawn below every label; the first listed is drawn on top.
const std::vector<ShapeDesign>& MainWindowShapes();

// The board's own colours.
inline constexpr QRgb BoardFill = 0xFFFFFF00;
inline constexpr QRgb StoneFill = 0xFF000000;
inline constexpr QRgb PathMarkColour = 0xFFFF0000;
// The path marks: 20 points, in the window font, that of the top-left point in bold.
FontSpec PathMarkFont(int point);

// One entry of the menu bar: a top-level menu, an item of the menu above it, a checkable item
// (a setting of the window's own), or a separator. An item is named and worded by its command's
// row of the command table; an item is greyed while its command may not be given, and a menu
// while none of its items may.
struct MenuDesign {
  enum class Kind { Menu, Item, CheckItem, Separator };
  Kind kind;
  const char* name;    // by its role: a menu's or a separator's
  const char* design;  // in the window's design
  QString caption;     // a menu's, with its access key after "&"
  std::optional<Command> command = std::nullopt;  // what the item does
};
// The menu tree in bar order, each menu followed by its items.
const std::vector<MenuDesign>& MainWindowMenus();

// --- the window's own message boxes, titled with the game's name ---
// At start-up, another copy of the game runs on the same data folder, or the system cannot
// tell: each message names the game before the first text and the folder after it.
inline constexpr const char* OtherCopyRuns = "はこのデータフォルダーですでに動いています。";
inline constexpr const char* OtherCopyRunsWay = "先に起動したほうをお使いください。";
inline constexpr const char* OtherCopyUnknown = "がこのデータフォルダーでほかに動いていないか確かめられません。";
inline constexpr const char* OtherCopyUnknownWay = "記録は読みますが、この回は何も書き込みません。";

}  // namespace pebron::ui
