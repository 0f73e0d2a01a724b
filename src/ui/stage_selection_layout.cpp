/*
 * Builds, once, the table of controls the stage selection dialog is made from: a level frame with
 * six option buttons, a clear frame with three, and the OK button. Option fills in what every
 * option button shares and derives its two names from its group and index. The table is built on
 * the first call of StageSelectionControls and kept in a function-local static, so every caller
 * gets the same vector.
 */
#include "ui/stage_selection_layout.h"

namespace pebron::ui {

namespace {

using Kind = StageSelectionControl::Kind;

constexpr FontSpec Brush{BrushFont, 20.25, false};
constexpr FontSpec LevelFont{ImpactFont, 24, false};
constexpr Colour Ground = Rgb(StageSelectionDesign.background);

StageSelectionControl Option(FilterGroup group, int index, QRect rect, const QString& caption, FontSpec font,
                             int tabIndex) {
  const bool level = group == FilterGroup::Level;
  // For group Clear and index 2 the names come out as "ClearOption(2)" and "Option2(2)".
  return {Kind::Option,
          QStringLiteral("%1Option(%2)").arg(level ? "Level" : "Clear").arg(index),
          QStringLiteral("Option%1(%2)").arg(level ? 1 : 2).arg(index),
          rect,
          caption,
          font,
          Ground,
          ButtonText,
          group,
          index,
          tabIndex};
}

std::vector<StageSelectionControl> BuildControls() {
  // The Tab key visits Level 5 after the first clear option: the order the dialog was designed
  // with.
  static constexpr int LevelTabIndex[LevelOptionCount] = {1, 2, 3, 4, 5, 8};
  // With the frames at 0 and 6 and OK at 11, these make each tab index from 0 to 11 appear exactly
  // once.
  static constexpr int ClearTabIndex[ClearOptionCount] = {7, 9, 10};
  std::vector<StageSelectionControl> controls;
  controls.push_back({Kind::Frame, "LevelFrame", "Frame1", {24, 16, 193, 337}, "レベル", Brush, Ground, ButtonText,
                      FilterGroup::Level, 0, 0});
  controls.push_back(Option(FilterGroup::Level, 0, {32, 40, 137, 33}, "すべて", Brush, LevelTabIndex[0]));
  // Each level stands 48 pixels below the one before, from y 40: Level 5 at y 280 ends at 313,
  // inside the frame's height of 337.
  for (int n = 1; n < LevelOptionCount; ++n)
    controls.push_back(Option(FilterGroup::Level, n, {32, 40 + 48 * n, 137, 33}, QStringLiteral("Level %1").arg(n),
                              LevelFont, LevelTabIndex[n]));
  controls.push_back({Kind::Frame, "ClearFrame", "Frame2", {240, 16, 169, 185}, "クリア", Brush, Ground, ButtonText,
                      FilterGroup::Clear, 0, 6});
  const char* const clearCaptions[ClearOptionCount] = {"すべて", "ｸﾘｱ未", "ｸﾘｱ済"};
  // The clear options stand at y 32, 80 and 128; the last ends at 161, inside the frame's 185.
  for (int n = 0; n < ClearOptionCount; ++n)
    controls.push_back(Option(FilterGroup::Clear, n, {32, 32 + 48 * n, 129, 33}, QString::fromUtf8(clearCaptions[n]),
                              Brush, ClearTabIndex[n]));
  // The button keeps group Level and index 0 only to fill the struct; the dialog reads them for
  // frames and options alone.
  controls.push_back({Kind::Button, "OkButton", "Command1", {328, 320, 81, 33}, "OK", {BrushFont, 20.25, true},
                      ButtonFace, ButtonText, FilterGroup::Level, 0, 11});
  return controls;
}

}  // namespace

const std::vector<StageSelectionControl>& StageSelectionControls() {
  static const std::vector<StageSelectionControl> controls = BuildControls();
  return controls;
}

}  // namespace pebron::ui
