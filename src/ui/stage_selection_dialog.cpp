#include "ui/stage_selection_dialog.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/design_scale.h"
#include "ui/frame_box.h"
#include "ui/window_fit.h"

namespace pebron::ui {

StageSelectionDialog::StageSelectionDialog(const StageFilters& shown, QWidget* parent)
    : QDialog(parent), shown_(shown) {
  setObjectName(QString::fromUtf8(StageSelectionDesign.name));
  setWindowTitle(QString::fromUtf8(StageSelectionDesign.caption));
  // A close box and nothing else: no help button, no minimise or maximise.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // On a screen too small for the design, everything is scaled down to fit.
  scale_.factor = FittingFactor(StageSelectionDesign.client, parent);
  setFixedSize(ScaledSize(StageSelectionDesign.client, scale_.factor));

  // The pale green ground shows through the frames and option buttons; their captions are in
  // the button-text colour.
  QPalette ground = palette();
  ground.setColor(QPalette::Window, QColor::fromRgb(StageSelectionDesign.background));
  ground.setColor(QPalette::WindowText, ground.color(QPalette::ButtonText));
  setPalette(ground);
  setAutoFillBackground(true);

  BuildControls();
  ShowFilters();
  // The dialog opens with the focus on its first tab stop: the selected option of the group
  // that comes first in the tab order.
  if (QWidget* first = NextTabStop(this, true)) first->setFocus(Qt::OtherFocusReason);
}

void StageSelectionDialog::BuildControls() {
  std::array<FrameBox*, 2> frames{};  // by FilterGroup
  std::vector<std::pair<int, QWidget*>> tabOrder;
  for (const StageSelectionControl& design : StageSelectionControls()) {
    QWidget* control = nullptr;
    switch (design.kind) {
      case StageSelectionControl::Kind::Frame: {
        auto* frame = new FrameBox(design.caption, design.font, this);
        frames[static_cast<int>(design.group)] = frame;
        control = frame;
        break;
      }
      case StageSelectionControl::Kind::Option: {
        auto* option = new QRadioButton(design.caption, frames[static_cast<int>(design.group)]);
        if (design.group == FilterGroup::Level)
          levelOptions_[design.index] = option;
        else
          clearOptions_[design.index] = option;
        control = option;
        break;
      }
      case StageSelectionControl::Kind::Button:
        okButton_ = new QPushButton(design.caption, this);
        // Not drawn as the default button: Enter reaches it through keyPressEvent instead, so
        // the dialog keeps its design's look.
        okButton_->setAutoDefault(false);
        okButton_->setDefault(false);
        connect(okButton_, &QPushButton::clicked, this, &StageSelectionDialog::KeepChoice);
        control = okButton_;
        break;
    }
    control->setObjectName(design.name);
    control->setGeometry(scale_.Rect(design.rect));
    QFont font = DesignFont(design.font);
    if (!scale_.AtDesignSize()) font.setPixelSize(qRound(font.pixelSize() * scale_.factor));
    control->setFont(font);
    tabOrder.emplace_back(design.tabIndex, control);
  }
  std::sort(tabOrder.begin(), tabOrder.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t k = 1; k < tabOrder.size(); ++k) QWidget::setTabOrder(tabOrder[k - 1].second, tabOrder[k].second);
}

// The option buttons stand in the order of the filters' values: any level, then levels 1 to 5;
// any, not cleared, cleared.
void StageSelectionDialog::ShowFilters() {
  levelOptions_[shown_.level.value_or(0)]->setChecked(true);
  clearOptions_[static_cast<int>(shown_.clear)]->setChecked(true);
}

void StageSelectionDialog::KeepChoice() {
  StageFilters chosen = shown_;
  for (int n = 0; n < LevelOptionCount; ++n)
    if (levelOptions_[n]->isChecked()) chosen.level = n == 0 ? std::nullopt : std::optional<int>(n);
  for (int n = 0; n < ClearOptionCount; ++n)
    if (clearOptions_[n]->isChecked()) chosen.clear = static_cast<ClearFilter>(n);
  chosen_ = chosen;
  accept();
}

// The Tab key stops at every control that takes the focus in the tab order, but at only one
// option button of each group: the selected one. The group then takes its place in the order
// where its selected button stands, as on the desktop the dialog was designed for; the arrow
// keys move between the buttons of a group.
bool StageSelectionDialog::IsTabStop(const QWidget* control) const {
  if (!(control->focusPolicy() & Qt::TabFocus) || !control->isEnabled() || !control->isVisibleTo(this))
    return false;
  const auto* option = qobject_cast<const QRadioButton*>(control);
  return !option || option->isChecked();
}

QWidget* StageSelectionDialog::NextTabStop(QWidget* from, bool next) const {
  for (QWidget* control = next ? from->nextInFocusChain() : from->previousInFocusChain(); control != from;
       control = next ? control->nextInFocusChain() : control->previousInFocusChain())
    if (IsTabStop(control)) return control;
  return nullptr;
}

bool StageSelectionDialog::focusNextPrevChild(bool next) {
  QWidget* from = focusWidget() ? focusWidget() : this;
  QWidget* to = NextTabStop(from, next);
  if (!to) return false;
  to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

// As in every other window: Enter presses OK wherever the focus stands, and Escape is the close
// box, which keeps nothing.
void StageSelectionDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      event->accept();
      close();
      return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
      event->accept();
      okButton_->click();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

}  // namespace pebron::ui
