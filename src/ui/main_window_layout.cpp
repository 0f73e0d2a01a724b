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
LabelDesign Button(const char* name, const char* design, QRect rect, const char* caption, PanelLabel label,
                   Command click) {
  return {name,   design, rect, ButtonFace, ButtonText, Brush(24), caption, Align::Left, true,
          {Source::PanelShown, label, 0}, click};
}

// The numbers of the columns, above and below the board, and of the rows, left and right of it.
LabelDesign CoordinateLabel(const char* name, const char* design, Source source, int i, PixelRect rect) {
  return {QStringLiteral("%1(%2)").arg(name).arg(i), QStringLiteral("%1(%2)").arg(design).arg(i), ToQRect(rect),
          Rgb(CoordinateGreen), ButtonText, {ProportionalGothicFont, 15.75, true}, QString(), Align::Centre, false,
          {source, {}, i}};
}

// The recorded path cells: ten cells to a row, three rows above the board and two below it.
LabelDesign PathCell(int i) {
  static constexpr int RowY[] = {16, 40, 64, 664, 688};
  return {QStringLiteral("PathCell(%1)").arg(i), QStringLiteral("Label17(%1)").arg(i),
          QRect(64 + 56 * (i % 10), RowY[i / 10], 49, 17), Rgb(Green), ButtonText, {GothicFont, 9.75, true}, QString(),
          Align::Centre, false, {Source::PathCell, {}, i}};
}

std::vector<LabelDesign> BuildLabels() {
  std::vector<LabelDesign> labels;
  auto add = [&labels](LabelDesign design) { labels.push_back(std::move(design)); };

  add(Button("ClearStageButton", "Label5(0)", {696, 432, 132, 36}, "面の消去", PanelLabel::ClearStageButton,
             Command::StartEmptyStage));
  add(Button("SaveStageButton", "Label5(1)", {840, 432, 132, 36}, "面の保存", PanelLabel::SaveStageButton,
             Command::SaveStage));
  add({"RecordLength", "Label18", {0, 24, 57, 33}, Rgb(Green), Rgb(White), {GothicFont, 20.25, true}, "",
       Align::Centre, false, FromPanel(PanelLabel::RecordLength)});
  for (int i = 0; i < PathCellCount; ++i) add(PathCell(i));
  // In the editor the status line leaves the editor.
  add({"Status", "Label16", {696, 480, 273, 40}, Rgb(Green), Rgb(StatusRed), Brush(27.75), "", Align::Centre, false,
       FromPanel(PanelLabel::Status), Command::LeaveEditor});
  // The path marks lie here in the drawing order: the board draws them.
  add({"StoneCount", "Label14", {864, 368, 56, 48}, Rgb(Green), Rgb(Orange), Brush(36), "", Align::Centre, false,
       FromPanel(PanelLabel::StoneCount)});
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
       false, FromPanel(PanelLabel::PuzzleNumber), Command::StartEmptyStage});
  add({"LevelTitle", "Label8", {744, 293, 129, 60}, Rgb(Green), Rgb(Yellow), {ImpactFont, 36, false}, "Level",
       Align::Centre, false, {}});
  add({"Level", "Label9", {888, 296, 121, 60}, Rgb(Green), Rgb(Yellow), Brush(36), "", Align::Left, false,
       FromPanel(PanelLabel::Level), Command::RaiseLevel});
  add(Button("UndoButton", "Label10", {696, 533, 132, 36}, "一手戻る", PanelLabel::UndoButton, Command::Undo));
  add(Button("RestartButton", "Label11", {840, 533, 132, 36}, "やり直し", PanelLabel::RestartButton,
             Command::Restart));
  add(Button("PreviousButton", "Label12(0)", {696, 589, 132, 36}, "前の問題", PanelLabel::PreviousButton,
             Command::PreviousPuzzle));
  add(Button("NextButton", "Label12(1)", {840, 589, 132, 36}, "次の問題", PanelLabel::NextButton,
             Command::NextPuzzle));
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
  static const std::vector<MenuDesign> menus = {
      {Kind::Menu, "PuzzleMenu", "メニューパズル", "パズル(&P)", {}, Menu::PuzzleMenu},
      {Kind::Item, "StartFromFirstItem", "メニュー最初", "最初の面から始める(&A)", Command::StartFromFirst},
      {Kind::Item, "StartFromFirstUnclearedItem", "メニュー続き", "続きの面から始める(&C)",
       Command::StartFromFirstUncleared},
      {Kind::Item, "StartFromSelectionItem", "メニュー選択", "選択した面から始める(&S)", Command::StartFromSelection},
      // The hint, which the design has not.
      {Kind::Separator, "HintSeparator", "", "-"},
      {Kind::Item, "HintItem", "", "ヒント(&H)", Command::ShowHint},
      {Kind::Separator, "QuitSeparator", "区分線1", "-"},
      {Kind::Item, "QuitItem", "メニュー終了", QString::fromUtf8(GameName) + QStringLiteral("の終了(&X)"),
       Command::QuitGame},
      {Kind::Menu, "OptionMenu", "メニューオプション", "オプション(&O)"},
      {Kind::Item, "EditorItem", "メニューエディタ", "面エディタ(&E)", Command::EnterEditor, Menu::EditorItem},
      {Kind::Item, "EditorHelpItem", "メニューエディタ操作", "面エディタ操作方法(&D)", Command::ShowEditorHelp},
      {Kind::Item, "ShowRecordsItem", "メニュー記録表示", "記録の表示(&J)", Command::ShowRecords,
       Menu::ShowRecordsItem},
      {Kind::Separator, "ResetRecordsSeparator", "区分線2", "-"},
      {Kind::Item, "ResetRecordsItem", "メニュー記録初期化", "記録の初期化(&N)", Command::ResetRecords,
       Menu::ResetRecordsItem},
      {Kind::Separator, "ResetStageDataSeparator", "区分線3", "-"},
      {Kind::Item, "ResetStageDataItem", "メニュー面データ初期化", "面データの初期化(&M)", Command::ResetStageData,
       Menu::ResetStageDataItem},
      // The window's own setting, which the design has not.
      {Kind::Separator, "SoundEffectsSeparator", "", "-"},
      {Kind::CheckItem, "SoundEffectsItem", "", "効果音(&S)", Command::SwitchSoundEffects},
      {Kind::Menu, "HelpMenu", "メニューヘルプ", "ヘルプ(&H)", {}, Menu::HelpMenu},
      {Kind::Item, "RulesItem", "メニュールール", "ルールの説明(&R)", Command::ShowRules},
      {Kind::Item, "PlayHelpItem", "メニュー操作", "操作方法(&F)", Command::ShowPlayHelp},
      {Kind::Item, "VersionItem", "メニューバージョン", "バージョン情報(&V)", Command::ShowVersion},
  };
  return menus;
}

}  // namespace pebron::ui
