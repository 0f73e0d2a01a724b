#include "ui/main_window_layout.h"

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

RunTimeSource FromPanel(PanelLabel label) { return {Source::Panel, label, 0}; }

// A label used as a button: grey face, border, the brush face at 24 points. Its caption is the
// design's; the game only shows and hides it.
LabelDesign Button(const char* name, QRect rect, const char* caption, PanelLabel label) {
  return {name, rect, ButtonFace, ButtonText, Brush(24), caption, Align::Left, true, {Source::PanelShown, label, 0}};
}

// Label1(i) and Label2(i): the numbers of the columns and of the rows, around the board.
LabelDesign CoordinateLabel(const char* array, Source source, int i, PixelRect rect) {
  return {QStringLiteral("%1(%2)").arg(array).arg(i), ToQRect(rect), Rgb(CoordinateGreen), ButtonText,
          {ProportionalGothicFont, 15.75, true}, QString(), Align::Centre, false, {source, {}, i}};
}

// Label17(i): ten cells to a row, three rows above the board and two below it.
LabelDesign PathCell(int i) {
  static constexpr int RowY[] = {16, 40, 64, 664, 688};
  return {QStringLiteral("Label17(%1)").arg(i), QRect(64 + 56 * (i % 10), RowY[i / 10], 49, 17), Rgb(Green),
          ButtonText, {GothicFont, 9.75, true}, QString(), Align::Centre, false, {Source::PathCell, {}, i}};
}

std::vector<LabelDesign> BuildLabels() {
  std::vector<LabelDesign> labels;
  auto add = [&labels](LabelDesign design) { labels.push_back(std::move(design)); };

  add(Button("Label5(0)", {696, 432, 132, 36}, "面の消去", PanelLabel::ClearStageButton));
  add(Button("Label5(1)", {840, 432, 132, 36}, "面の保存", PanelLabel::SaveStageButton));
  add({"Label18", {0, 24, 57, 33}, Rgb(Green), Rgb(White), {GothicFont, 20.25, true}, "", Align::Centre, false,
       FromPanel(PanelLabel::RecordLength)});
  for (int i = 0; i < PathCellCount; ++i) add(PathCell(i));
  add({"Label16", {696, 480, 273, 40}, Rgb(Green), Rgb(StatusRed), Brush(27.75), "", Align::Centre, false,
       FromPanel(PanelLabel::Status)});
  // Label15, the point labels, lie here in the drawing order: the board draws them.
  add({"Label14", {864, 368, 56, 48}, Rgb(Green), Rgb(Orange), Brush(36), "", Align::Centre, false,
       FromPanel(PanelLabel::StoneCount)});
  add({"Label13", {752, 368, 97, 48}, Rgb(Green), Rgb(Orange), Brush(36), "石数", Align::Centre, false, {}});
  add({"Label3", {702, 53, 257, 64}, Rgb(TitlePanel), Rgb(TitleText), Brush(48), "ペブロン", Align::Centre, false,
       {}});
  add({"Label4", {711, 125, 241, 48}, Rgb(TitlePanel), Rgb(TitleText), Brush(36), "ぽっくりこ", Align::Centre,
       false, {}});
  add({"Label6(0)", {754, 229, 37, 37}, Rgb(NumberPanel), Rgb(Black), Brush(27.75), "第", Align::Centre, false,
       {}});
  add({"Label6(1)", {873, 229, 37, 37}, Rgb(NumberPanel), Rgb(Black), Brush(27.75), "問", Align::Centre, false,
       {}});
  add({"Label7", {797, 229, 66, 37}, Rgb(NumberPanel), ButtonText, Brush(27.75), "", Align::Centre, false,
       FromPanel(PanelLabel::PuzzleNumber)});
  add({"Label8", {744, 293, 129, 60}, Rgb(Green), Rgb(Yellow), {ImpactFont, 36, false}, "Level", Align::Centre,
       false, {}});
  add({"Label9", {888, 296, 121, 60}, Rgb(Green), Rgb(Yellow), Brush(36), "", Align::Left, false,
       FromPanel(PanelLabel::Level)});
  add(Button("Label10", {696, 533, 132, 36}, "一手戻る", PanelLabel::UndoButton));
  add(Button("Label11", {840, 533, 132, 36}, "やり直し", PanelLabel::RestartButton));
  add(Button("Label12(0)", {696, 589, 132, 36}, "前の問題", PanelLabel::PreviousButton));
  add(Button("Label12(1)", {840, 589, 132, 36}, "次の問題", PanelLabel::NextButton));
  // Shape1, the circles, lie here: the board draws them.
  for (int i = 0; i < 16; ++i) add(CoordinateLabel("Label1", Source::ColumnNumber, i, ColumnNumberRect(i)));
  for (int i = 0; i < 16; ++i) add(CoordinateLabel("Label2", Source::RowNumber, i, RowNumberRect(i)));
  // Line1 and Line2, the grid, lie here: the board draws them.
  for (int i = 16; i < 32; ++i) add(CoordinateLabel("Label1", Source::ColumnNumber, i, ColumnNumberRect(i)));
  for (int i = 16; i < 32; ++i) add(CoordinateLabel("Label2", Source::RowNumber, i, RowNumberRect(i)));
  return labels;
}

}  // namespace

const std::vector<LabelDesign>& MainWindowLabels() {
  static const std::vector<LabelDesign> labels = BuildLabels();
  return labels;
}

const std::vector<ShapeDesign>& MainWindowShapes() {
  // Shape2, the board, comes first in the drawing order: the board draws it.
  static const std::vector<ShapeDesign> shapes = {
      {"Shape3", {680, 37, 297, 153}, 0xFFC0C0FF, 2},
      {"Shape4", {744, 221, 177, 57}, 0xFFFFC0FF, 2},
  };
  return shapes;
}

FontSpec PointCaptionFont(int index) { return {WindowFont, 20, index == 0}; }

const std::vector<MenuDesign>& MainWindowMenus() {
  using Kind = MenuDesign::Kind;
  static const std::vector<MenuDesign> menus = {
      {Kind::Menu, "メニューパズル", "パズル(&P)", Menu::PuzzleMenu},
      {Kind::Item, "メニュー最初", "最初の面から始める(&A)"},
      {Kind::Item, "メニュー続き", "続きの面から始める(&C)"},
      {Kind::Item, "メニュー選択", "選択した面から始める(&S)"},
      {Kind::Separator, "区分線1", "-"},
      {Kind::Item, "メニュー終了", "ペブロンの終了(&X)"},
      {Kind::Menu, "メニューオプション", "オプション(&O)"},
      {Kind::Item, "メニューエディタ", "面エディタ(&E)", Menu::EditorItem},
      {Kind::Item, "メニューエディタ操作", "面エディタ操作方法(&D)"},
      {Kind::Item, "メニュー記録表示", "記録の表示(&J)", Menu::ShowRecordsItem},
      {Kind::Separator, "区分線2", "-"},
      {Kind::Item, "メニュー記録初期化", "記録の初期化(&N)", Menu::ResetRecordsItem},
      {Kind::Separator, "区分線3", "-"},
      {Kind::Item, "メニュー面データ初期化", "面データの初期化(&M)", Menu::ResetStageDataItem},
      {Kind::Separator, "効果音の区分線", "-"},
      {Kind::CheckItem, "メニュー効果音", "効果音(&S)"},
      {Kind::Menu, "メニューヘルプ", "ヘルプ(&H)", Menu::HelpMenu},
      {Kind::Item, "メニュールール", "ルールの説明(&R)"},
      {Kind::Item, "メニュー操作", "操作方法(&F)"},
      {Kind::Item, "メニューバージョン", "バージョン情報(&V)"},
  };
  return menus;
}

}  // namespace pebron::ui
