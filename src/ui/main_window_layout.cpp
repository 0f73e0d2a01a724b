#include "ui/main_window_layout.h"

#include "ui/command_table.h"

namespace pebron::ui {

namespace {

using Source = RunTimeSource::Kind;

constexpr FontSpec Brush(double points) { return {BrushFont, points, false}; }

constexpr QRgb NumberPanel = 0xFFC0FF;
constexpr QRgb Green = 0x008000;
constexpr QRgb Yellow = 0xFFFF00;
constexpr QRgb Orange = 0xFF8000;
constexpr QRgb StatusRed = 0xC00000;
constexpr QRgb CoordinateGreen = 0xC0FFC0;
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Black = 0x000000;

RunTimeSource FromPanel(PanelText text) { return {Source::PanelText, text}; }

// A label used as a button for a command of the play or of the editor: grey face, border, the
// brush face at 24 points, the command's caption. The game only shows and hides it.
LabelDesign Button(const char* name, const char* design, QRect rect, PanelButtons buttons, Command click) {
  return {name,   design, rect, ButtonFace, ButtonText, Brush(24), DesignOf(click).caption, Align::Left, true,
          {Source::Button, {}, buttons}, click};
}

// The numbers of the columns, above and below the board, and of the rows, left and right of it.
LabelDesign CoordinateLabel(const char* name, const char* design, Source source, int i, PixelRect rect) {
  return {QStringLiteral("%1(%2)").arg(name).arg(i), QStringLiteral("%1(%2)").arg(design).arg(i), ToQRect(rect),
          Rgb(CoordinateGreen), ButtonText, {ProportionalGothicFont, 15.75, true}, QString(), Align::Centre, false,
          {source, {}, {}, i}};
}

// The recorded path cells: ten cells to a row, three rows above the board and two below it.
LabelDesign PathCell(int i) {
  static constexpr int RowY[] = {16, 40, 64, 664, 688};
  return {QStringLiteral("PathCell(%1)").arg(i), QStringLiteral("Label17(%1)").arg(i),
          QRect(64 + 56 * (i % 10), RowY[i / 10], 49, 17), Rgb(Green), ButtonText, {GothicFont, 9.75, true}, QString(),
          Align::Centre, false, {Source::PathCell, {}, {}, i}};
}

std::vector<LabelDesign> BuildLabels() {
  std::vector<LabelDesign> labels;
  auto add = [&labels](LabelDesign design) { labels.push_back(std::move(design)); };

  add(Button("ClearStageButton", "Label5(0)", {696, 432, 132, 36}, PanelButtons::Editor, Command::StartEmptyStage));
  add(Button("SaveStageButton", "Label5(1)", {840, 432, 132, 36}, PanelButtons::Editor, Command::SaveStage));
  add({"RecordLength", "Label18", {0, 24, 57, 33}, Rgb(Green), Rgb(White), {GothicFont, 20.25, true}, "",
       Align::Centre, false, FromPanel(PanelText::RecordLength)});
  for (int i = 0; i < PathCellCount; ++i) add(PathCell(i));
  // In the editor the status line leaves the editor.
  add({"Status", "Label16", {696, 480, 273, 40}, Rgb(Green), Rgb(StatusRed), Brush(27.75), "", Align::Centre, false,
       FromPanel(PanelText::Status), Command::LeaveEditor});
  // The path marks lie here in the drawing order: the board draws them.
  add({"StoneCount", "Label14", {864, 368, 56, 48}, Rgb(Green), Rgb(Orange), Brush(36), "", Align::Centre, false,
       FromPanel(PanelText::StoneCount)});
  add({"StoneCountTitle", "Label13", {752, 368, 97, 48}, Rgb(Green), Rgb(Orange), Brush(36), "石数", Align::Centre,
       false, {}});
  add({"Title", "Label3", {702, 53, 257, 64}, Rgb(TitlePanel), Rgb(TitleText), Brush(48), GameName, Align::Centre,
       false, {}});
  add({"Subtitle", "Label4", {711, 125, 241, 48}, Rgb(TitlePanel), Rgb(TitleText), Brush(36), "ぽっくりこ",
       Align::Centre, false, {}});
  // "第" and "問" on either side of the puzzle number list the recorded path.
  add({"NumberBefore", "Label6(0)", {754, 229, 37, 37}, Rgb(NumberPanel), Rgb(Black), Brush(27.75), "第",
       Align::Centre, false, {}, Command::ShowRecordPath});
  add({"NumberAfter", "Label6(1)", {873, 229, 37, 37}, Rgb(NumberPanel), Rgb(Black), Brush(27.75), "問",
       Align::Centre, false, {}, Command::ShowRecordPath});
  // In the editor the number begins an empty stage and the level rises.
  add({"PuzzleNumber", "Label7", {797, 229, 66, 37}, Rgb(NumberPanel), ButtonText, Brush(27.75), "", Align::Centre,
       false, FromPanel(PanelText::PuzzleNumber), Command::StartEmptyStage});
  add({"LevelTitle", "Label8", {744, 293, 129, 60}, Rgb(Green), Rgb(Yellow), {ImpactFont, 36, false}, "Level",
       Align::Centre, false, {}});
  add({"Level", "Label9", {888, 296, 121, 60}, Rgb(Green), Rgb(Yellow), Brush(36), "", Align::Left, false,
       FromPanel(PanelText::Level), Command::RaiseLevel});
  add(Button("UndoButton", "Label10", {696, 533, 132, 36}, PanelButtons::Play, Command::Undo));
  add(Button("RestartButton", "Label11", {840, 533, 132, 36}, PanelButtons::Play, Command::Restart));
  add(Button("PreviousButton", "Label12(0)", {696, 589, 132, 36}, PanelButtons::Play, Command::PreviousPuzzle));
  add(Button("NextButton", "Label12(1)", {840, 589, 132, 36}, PanelButtons::Play, Command::NextPuzzle));
  // The circles lie here: the board draws them.
  for (int i = 0; i < BoardSize; ++i)
    add(CoordinateLabel("ColumnNumber", "Label1", Source::ColumnNumber, i, ColumnNumberRect(i)));
  for (int i = 0; i < BoardSize; ++i)
    add(CoordinateLabel("RowNumber", "Label2", Source::RowNumber, i, RowNumberRect(i)));
  // The grid lies here: the board draws it.
  for (int i = BoardSize; i < CoordinateLabelCount; ++i)
    add(CoordinateLabel("ColumnNumber", "Label1", Source::ColumnNumber, i, ColumnNumberRect(i)));
  for (int i = BoardSize; i < CoordinateLabelCount; ++i)
    add(CoordinateLabel("RowNumber", "Label2", Source::RowNumber, i, RowNumberRect(i)));
  return labels;
}

}  // namespace

const std::vector<LabelDesign>& MainWindowLabels() {
  static const std::vector<LabelDesign> labels = BuildLabels();
  return labels;
}

const std::vector<ShapeDesign>& MainWindowShapes() {
  // The board itself comes first in the drawing order: the board draws it.
  static const std::vector<ShapeDesign> shapes = {
      {"TitlePanel", "Shape3", {680, 37, 297, 153}, 0xFFC0C0FF, 2},
      {"NumberPanel", "Shape4", {744, 221, 177, 57}, 0xFFFFC0FF, 2},
  };
  return shapes;
}

FontSpec PathMarkFont(int point) { return {WindowFont, 20, point == 0}; }

const std::vector<MenuDesign>& MainWindowMenus() {
  using Kind = MenuDesign::Kind;
  const auto item = [](const char* design, Command command) { return MenuDesign{Kind::Item, "", design, {}, command}; };
  const auto separator = [](const char* name, const char* design) { return MenuDesign{Kind::Separator, name, design, "-"}; };
  static const std::vector<MenuDesign> menus = {
      {Kind::Menu, "PuzzleMenu", "メニューパズル", "パズル(&P)"},
      item("メニュー最初", Command::StartFromFirst),
      item("メニュー続き", Command::StartFromFirstUncleared),
      item("メニュー選択", Command::StartFromSelection),
      // A puzzle outside the set, which the design has not.
      separator("OutsideSetSeparator", ""),
      item("", Command::MakeNewPuzzle),
      item("", Command::OpenCode),
      item("", Command::CopyCode),
      item("", Command::AddToSet),
      // The play's commands, the hint and the solution, which the design has not.
      separator("PlaySeparator", ""),
      item("", Command::Undo),
      item("", Command::Redo),
      item("", Command::Restart),
      separator("PuzzlesSeparator", ""),
      item("", Command::PreviousPuzzle),
      item("", Command::NextPuzzle),
      separator("HintSeparator", ""),
      item("", Command::ShowHint),
      item("", Command::ShowSolution),
      separator("QuitSeparator", "区分線1"),
      item("メニュー終了", Command::QuitGame),
      {Kind::Menu, "OptionMenu", "メニューオプション", "オプション(&O)"},
      item("メニューエディタ", Command::EnterEditor),
      item("メニューエディタ操作", Command::ShowEditorHelp),
      item("メニュー記録表示", Command::ShowRecords),
      separator("ResetRecordsSeparator", "区分線2"),
      item("メニュー記録初期化", Command::ResetRecords),
      separator("ResetStageDataSeparator", "区分線3"),
      item("メニュー面データ初期化", Command::ResetStageData),
      // The window's own setting, which the design has not.
      separator("SoundEffectsSeparator", ""),
      {Kind::CheckItem, "", "", {}, Command::SwitchSoundEffects},
      {Kind::Menu, "HelpMenu", "メニューヘルプ", "ヘルプ(&H)"},
      item("メニュールール", Command::ShowRules),
      item("メニュー操作", Command::ShowPlayHelp),
      item("メニューバージョン", Command::ShowVersion),
  };
  return menus;
}

}  // namespace pebron::ui
