// The records window "記録の表示": every puzzle of the set in a fixed-width table of four
// columns of 25 rows, its number, level, record date and record length, or dashes where it has
// not been cleared. The window is filled afresh from the game data each time it opens and
// changes nothing. Only the columns in use are seen: the window's outer width, frame included,
// is 200 pixels for each.
#pragma once

#include <array>

#include "store/store.h"
#include "ui/secondary_layouts.h"
#include "ui/secondary_window.h"

namespace pebron::ui {

class LabelWidget;

class RecordsWindow : public SecondaryWindow {
  Q_OBJECT

 public:
  // Builds the window and fills its table from `data`.
  RecordsWindow(const StoredData& data, QWidget* parent);

  // The outer width the table chose, frame included.
  int OuterWidth() const { return outerWidth_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // The columns in use set the window's width; each puzzle's row goes into its cell.
  void FillTable(const StoredData& data);
  // Sizes the client area so that the frame, once the platform has put one round the window,
  // makes up the outer width.
  void FitOuterWidth();

  std::array<LabelWidget*, RecordsCellCount> rows_{};  // row j holds puzzle j + 1
  int outerWidth_ = 0;
};

}  // namespace pebron::ui
