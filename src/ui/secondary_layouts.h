// The designs of the secondary windows as data: the rules window, the two picture windows (how
// to play, and how to use the stage editor), the records window, and the version box. Each
// window is built from these tables in its own file; the tests hold the same tables up against
// the built windows.
//
// Positions and sizes are pixels of the window's client area at 96 dots per inch.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <vector>

#include "store/puzzle_set.h"
#include "ui/design_fonts.h"
#include "ui/main_window_layout.h"

namespace pebron::ui {

// Each secondary window (a WindowDesign) is modal.

// A picture box and the picture it shows, a resource compiled into the program.
struct PictureDesign {
  const char* name;
  const char* design;
  QRect rect;
  const char* resource;
};

// --- the rules window ---
inline constexpr WindowDesign RulesWindowDesign{"RulesWindow", "Form2", "ルールの説明", {671, 265}, 0xFFFFFFC0};
// Where the window's top-left corner goes on the screen, where the platform lets it choose.
inline constexpr QPoint RulesWindowScreenPosition{192, 149};
// The title panel and its caption.
const ShapeDesign& RulesTitlePanel();
const LabelDesign& RulesTitle();
// The rules, in a borderless text box.
struct TextBoxDesign {
  const char* name;
  const char* design;
  QRect rect;
  QRgb background;
  FontSpec font;  // in the window-text colour
  // Pixels from one line to the next: six lines of the 21-pixel face fill the box at 22. A
  // face standing in with a taller line box is held to this, so that all six lines show.
  int lineHeight;
};
inline constexpr TextBoxDesign RulesTextBox{"RulesText", "Text1", {16, 104, 449, 137}, 0xFFFFFFC0, {BrushFont, 15.75, false},
                                             22};
inline constexpr const char* RulesText =
    "基本ルール\r\n"
    "①石はどこからでも取り始めてよい。\r\n"
    "②石のない所には移動できない。\r\n"
    "③石を取った所で、直進と右折・左折はできる。\r\n"
    "④後退と斜め方向には移動できない。\r\n"
    "⑤石を飛び越して取ることはできない。\r\n";
inline constexpr PictureDesign RulesPicture{"Picture", "Image1", {488, 48, 161, 196}, ":/pictures/rules.png"};
// What the rules lead to, which the design leaves unsaid: the goal, and what the record counts.
// In the room the design leaves beside the title panel, between it and the picture, above the
// rules; the rules' face, smaller.
inline constexpr TextBoxDesign RulesGoalBox{"GoalText", "", {192, 24, 280, 64}, 0xFFFFFFC0, {BrushFont, 10.5, false},
                                            20};
inline constexpr const char* RulesGoalText =
    "全部の石を一筆の道順で取ればクリア。\r\n"
    "道順の長さは、進んだマス目の数。\r\n"
    "いちばん長い道順でのクリアが記録になる。\r\n";

// --- the two picture windows: how to play, and how to use the stage editor ---
inline constexpr WindowDesign PlayHelpDesign{"PlayHelpWindow", "Form3", "操作方法", {808, 496}, 0xFFFFFFC0};
inline constexpr PictureDesign PlayHelpPicture{"Picture", "Image1", {16, 16, 771, 461}, ":/pictures/play_guide.png"};
inline constexpr WindowDesign EditorHelpDesign{"EditorHelpWindow", "Form6", "面エディタ操作方法", {808, 496},
                                               0xFFFFFFC0};
inline constexpr PictureDesign EditorHelpPicture{"Picture", "Image1", {16, 16, 771, 461},
                                                 ":/pictures/editor_guide.png"};

// --- the records window ---
inline constexpr WindowDesign RecordsWindowDesign{"RecordsWindow", "Form5", "記録の表示", {792, 457}, 0xFFC0FFFF};
inline constexpr int RecordsHeaderCount = 4;   // one above each column
inline constexpr int RecordsCellCount = MaxPuzzles;  // one per puzzle
// The four headers, then the hundred cells, cell j holding puzzle j + 1.
const std::vector<LabelDesign>& RecordsLabels();

// --- the version box: the game's name with its version, an empty line, and a line about the
// game ---
inline constexpr const char* VersionCaption = "バージョン情報";
inline constexpr const char* VersionLine = "石を一筆で取りつくすパズルゲーム";

}  // namespace pebron::ui
