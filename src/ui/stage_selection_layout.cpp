#include "ui/stage_selection_layout.h"

namespace pebron::ui {

namespace {

using Kind = StageSelectionControl::Kind;

constexpr FontSpec Brush{BrushFont, 20.25, false};
constexpr FontSpec LevelFont{ImpactFont, 24, false};
constexpr Colour Ground = Rgb(StageSelectionBackground);

StageSelectionControl Option(int group, int index, QRect rect, const QString& caption, FontSpec font) {
  return {Kind::Option, QStringLiteral("Option%1(%2)").arg(group).arg(index), QStringLiteral("Frame%1").arg(group),
          rect, caption, font, Ground, ButtonText, group, index};
}

std::vector<StageSelectionControl> BuildControls() {
  std::vector<StageSelectionControl> controls;
  controls.push_back({Kind::Frame, "Frame1", "", {24, 16, 193, 337}, "レベル", Brush, Ground, ButtonText});
  controls.push_back(Option(1, 0, {32, 40, 137, 33}, "すべて", Brush));
  for (int n = 1; n < LevelOptionCount; ++n)
    controls.push_back(Option(1, n, {32, 40 + 48 * n, 137, 33}, QStringLiteral("Level %1").arg(n), LevelFont));
  controls.push_back({Kind::Frame, "Frame2", "", {240, 16, 169, 185}, "クリア", Brush, Ground, ButtonText});
  const char* const clearCaptions[ClearOptionCount] = {"すべて", "ｸﾘｱ未", "ｸﾘｱ済"};
  for (int n = 0; n < ClearOptionCount; ++n)
    controls.push_back(Option(2, n, {32, 32 + 48 * n, 129, 33}, QString::fromUtf8(clearCaptions[n]), Brush));
  controls.push_back({Kind::Button, "Command1", "", {328, 320, 81, 33}, "OK", {BrushFont, 20.25, true}, ButtonFace,
                      ButtonText});
  return controls;
}

}  // namespace

const std::vector<StageSelectionControl>& StageSelectionControls() {
  static const std::vector<StageSelectionControl> controls = BuildControls();
  return controls;
}

const std::vector<QString>& StageSelectionTabOrder() {
  // Level 5 comes after the first clear option: the order the dialog was designed with.
  static const std::vector<QString> order = {
      "Frame1",     "Option1(0)", "Option1(1)", "Option1(2)", "Option1(3)", "Option1(4)",
      "Frame2",     "Option2(0)", "Option1(5)", "Option2(1)", "Option2(2)", "Command1",
  };
  return order;
}

}  // namespace pebron::ui
