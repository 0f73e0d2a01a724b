/*
 * Builds the label and shape designs of the rules and records windows. Each is kept in a
 * function-local static, built on the first call, so that callers may hold references to it for as
 * long as the program runs, as AddShape needs.
 */
#include "ui/secondary_layouts.h"

#include "play/records_table.h"

namespace pebron::ui {

namespace {

constexpr QRgb Black = 0x000000;

// The table's columns lie 200 pixels apart, as the window's width grows by 200 for each.
constexpr int ColumnPitch = RecordsColumnWidth;
constexpr int RowPitch = 16;

std::vector<LabelDesign> BuildRecordsLabels() {
  std::vector<LabelDesign> labels;
  // Header k starts at x = 16 + 200k, so the four headers start at 16, 216, 416 and 616.
  for (int k = 0; k < RecordsHeaderCount; ++k)
    labels.push_back({QStringLiteral("RecordsHeader(%1)").arg(k), QStringLiteral("Label2(%1)").arg(k),
                      QRect(16 + ColumnPitch * k, 16, 177, 13), Rgb(RecordsWindowDesign.background), Rgb(Black),
                      {GothicFont, 9.75, true}, QString::fromUtf8(RecordsHeader), Align::Left, false, {}});
  for (int j = 0; j < RecordsCellCount; ++j) {
    // Cells fill a column from top to bottom before the next column starts. With 25 rows a column,
    // cell 27 is in column 1, row 2, at (8 + 200, 40 + 32) = (208, 72).
    const int column = j / RecordsRowsPerColumn;
    const int row = j % RecordsRowsPerColumn;
    labels.push_back({QStringLiteral("RecordRow(%1)").arg(j), QStringLiteral("Label1(%1)").arg(j),
                      QRect(8 + ColumnPitch * column, 40 + RowPitch * row, 185, 17),
                      Rgb(RecordsWindowDesign.background), Rgb(Black), {GothicFont, 12, true}, QString(), Align::Left,
                      false, {}});
  }
  return labels;
}

}  // namespace

const ShapeDesign& RulesTitlePanel() {
  static const ShapeDesign shape{"TitlePanel", "Shape3", {16, 24, 161, 57}, 0xFF000000 | TitlePanel, 2};
  return shape;
}

const LabelDesign& RulesTitle() {
  static const LabelDesign label{"Title", "Label3", {24, 32, 145, 37}, Rgb(TitlePanel), Rgb(TitleText),
                                 {BrushFont, 27.75, false}, GameName, Align::Centre, false, {}};
  return label;
}

const std::vector<LabelDesign>& RecordsLabels() {
  static const std::vector<LabelDesign> labels = BuildRecordsLabels();
  return labels;
}

}  // namespace pebron::ui
