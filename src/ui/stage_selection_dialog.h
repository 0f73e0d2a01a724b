// The stage selection dialog "面選択": the player picks a level (any, or 1 to 5) and a
// clear state (any, not cleared, cleared) for the puzzle menu's "選択した面から始める".
//
// It is built afresh at every opening and shows the filters as they are; OK keeps the choice
// and closes. The close box keeps nothing. Enter presses OK and Escape is the close box, wherever
// the focus stands. The dialog changes no game data and chooses no
// puzzle: the menu command stores what was chosen and moves to a puzzle once the dialog has
// closed, however it was closed.
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "play/stage_filters.h"
#include "ui/design_scale.h"
#include "ui/stage_selection_layout.h"

class QPushButton;
class QRadioButton;

namespace pebron::ui {

class StageSelectionDialog : public QDialog {
  Q_OBJECT

 public:
  // Builds the dialog showing `shown`.
  explicit StageSelectionDialog(const StageFilters& shown, QWidget* parent = nullptr);

  // Selects the option buttons the filters stand at.
  void ShowFilters();
  // The OK button: keeps the selected options as the chosen filters and closes the dialog.
  void KeepChoice();

  // The filters chosen with OK; nothing while OK has not been pressed.
  const std::optional<StageFilters>& Chosen() const { return chosen_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // Builds every control of the table, in the table's tab order.
  void BuildControls();
  bool IsTabStop(const QWidget* control) const;
  QWidget* NextTabStop(QWidget* from, bool next) const;

  StageFilters shown_;
  std::optional<StageFilters> chosen_;
  std::array<QRadioButton*, LevelOptionCount> levelOptions_{};
  std::array<QRadioButton*, ClearOptionCount> clearOptions_{};
  QPushButton* okButton_ = nullptr;
  DesignScale scale_;
};

}  // namespace pebron::ui
