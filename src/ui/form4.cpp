#include "ui/form4.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "ui/frame_box.h"

namespace pebron::ui {

Form4::Form4(const StageFilters& shown, QWidget* parent) : QDialog(parent), shown_(shown) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QString::fromUtf8(Form4Caption));
  // A close box and nothing else: no help button, no minimise or maximise.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(Form4Width, Form4Height);

  // The pale green ground shows through the frames and option buttons; their captions are in
  // the button-text colour.
  QPalette ground = palette();
  ground.setColor(QPalette::Window, QColor::fromRgb(Form4Background));
  ground.setColor(QPalette::WindowText, ground.color(QPalette::ButtonText));
  setPalette(ground);
  setAutoFillBackground(true);

  BuildControls();
  SetTabOrder();
  Form_Load();
  // The dialog opens with the focus on its first tab stop: the selected option of the group
  // that comes first in the tab order.
  if (QWidget* first = NextTabStop(this, true)) first->setFocus(Qt::OtherFocusReason);
}

void Form4::BuildControls() {
  for (const Form4ControlDesign& design : Form4Controls()) {
    QWidget* control = nullptr;
    switch (design.kind) {
      case Form4ControlDesign::Kind::Frame:
        control = new FrameBox(design.caption, design.font, this);
        break;
      case Form4ControlDesign::Kind::Option: {
        auto* frame = findChild<FrameBox*>(design.frame, Qt::FindDirectChildrenOnly);
        auto* option = new QRadioButton(design.caption, frame);
        (design.group == 1 ? option1_[design.index] : option2_[design.index]) = option;
        control = option;
        break;
      }
      case Form4ControlDesign::Kind::Button:
        command1_ = new QPushButton(design.caption, this);
        // Neither the default nor the cancel button: Enter and Escape leave the dialog alone
        // unless the button itself has the focus.
        command1_->setAutoDefault(false);
        command1_->setDefault(false);
        connect(command1_, &QPushButton::clicked, this, &Form4::Command1_Click);
        control = command1_;
        break;
    }
    control->setObjectName(design.name);
    control->setGeometry(design.rect);
    control->setFont(DesignFont(design.font));
  }
}

void Form4::SetTabOrder() {
  const std::vector<QString>& order = Form4TabOrder();
  for (size_t k = 1; k < order.size(); ++k)
    QWidget::setTabOrder(findChild<QWidget*>(order[k - 1]), findChild<QWidget*>(order[k]));
}

void Form4::Form_Load() {
  option1_[shown_.level]->setChecked(true);
  option2_[shown_.clear]->setChecked(true);
}

void Form4::Command1_Click() {
  StageFilters chosen = shown_;
  for (int n = 0; n < LevelOptionCount; ++n)
    if (option1_[n]->isChecked()) chosen.level = n;
  for (int n = 0; n < ClearOptionCount; ++n)
    if (option2_[n]->isChecked()) chosen.clear = n;
  chosen_ = chosen;
  accept();
}

// The Tab key stops at every control that takes the focus in the tab order, but at only one
// option button of each group: the selected one. The group then takes its place in the order
// where its selected button stands, as on the desktop the dialog was designed for; the arrow
// keys move between the buttons of a group.
bool Form4::IsTabStop(const QWidget* control) const {
  if (!(control->focusPolicy() & Qt::TabFocus) || !control->isEnabled() || !control->isVisibleTo(this))
    return false;
  const auto* option = qobject_cast<const QRadioButton*>(control);
  return !option || option->isChecked();
}

QWidget* Form4::NextTabStop(QWidget* from, bool next) const {
  for (QWidget* control = next ? from->nextInFocusChain() : from->previousInFocusChain(); control != from;
       control = next ? control->nextInFocusChain() : control->previousInFocusChain())
    if (IsTabStop(control)) return control;
  return nullptr;
}

bool Form4::focusNextPrevChild(bool next) {
  QWidget* from = focusWidget() ? focusWidget() : this;
  QWidget* to = NextTabStop(from, next);
  if (!to) return false;
  to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

// Escape never closes the dialog: only OK and the close box do. Enter presses OK when OK has
// the focus, and does nothing elsewhere.
void Form4::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      event->accept();
      return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
      if (command1_->hasFocus()) command1_->click();
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

}  // namespace pebron::ui
