// The stage selection dialog Form4 "面選択": the player picks a level (any, or 1 to 5) and a
// clear state (any, not cleared, cleared) for the puzzle menu's "選択した面から始める".
//
// It is built afresh at every opening and shows the filters as they are; OK stores the choice
// in the game data and closes. The close box stores nothing. The dialog chooses no puzzle: the
// menu command does that once the dialog has closed, however it was closed.
#pragma once

#include <QDialog>
#include <array>

#include "ui/form4_layout.h"

class QPushButton;
class QRadioButton;

namespace pebron {
struct GameData;
}

namespace pebron::ui {

class Form4 : public QDialog {
  Q_OBJECT

 public:
  // Builds the dialog over the game data whose filters it shows and sets, and loads it.
  explicit Form4(GameData& data, QWidget* parent = nullptr);

  // The load event: selects the option buttons the filters stand at.
  void Form_Load();
  // The OK button: stores the selected options in the filters and closes the dialog.
  void Command1_Click();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void BuildControls();
  void SetTabOrder();
  bool IsTabStop(const QWidget* control) const;
  QWidget* NextTabStop(QWidget* from, bool next) const;

  GameData& data_;
  std::array<QRadioButton*, LevelOptionCount> option1_{};
  std::array<QRadioButton*, ClearOptionCount> option2_{};
  QPushButton* command1_ = nullptr;
};

}  // namespace pebron::ui
