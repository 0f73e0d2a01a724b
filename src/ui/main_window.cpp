#include "ui/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "game/game.h"
#include "play/screen.h"
#include "ui/board_widget.h"
#include "ui/client_area.h"
#include "ui/desktop_bell.h"
#include "ui/main_window_layout.h"
#include "ui/stage_selection_dialog.h"
#include "ui/label_widget.h"
#include "ui/sound_effects_setting.h"
#include "ui/sound_player.h"
#include "ui/window_commands.h"

namespace pebron::ui {

namespace {

// The recorded path cells show white text once the game has started.
constexpr Colour PathCellText = Rgb(0xFFFFFF);

void Show(LabelWidget* label, const LabelState& state) {
  label->SetCaption(QString::fromStdString(state.caption));
  label->setVisible(state.visible);
}

}  // namespace

struct MainWindow::ScreenControls {
  std::array<LabelWidget*, PanelLabelCount> panel{};
  std::array<LabelWidget*, CoordinateLabelCount> label1{};
  std::array<LabelWidget*, CoordinateLabelCount> label2{};
  std::array<LabelWidget*, PathCellCount> label17{};
  std::vector<std::pair<Menu, QAction*>> menus;
};

MainWindow::MainWindow(const std::string& dataFolder, const std::string& soundFolder, QWidget* parent)
    : QMainWindow(parent),
      game_(std::make_unique<Game>(dataFolder, *this)),
      sounds_(std::make_unique<SoundPlayer>(QString::fromStdString(soundFolder))),
      bell_(std::make_unique<DesktopBell>()),
      soundEffects_(std::make_unique<SoundEffectsSetting>()),
      controls_(std::make_unique<ScreenControls>()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(GameName));
  QIcon icon;
  for (const char* file : WindowIconFiles) icon.addFile(QString::fromUtf8(file));
  setWindowIcon(icon);
  // A close box and nothing else: the window is neither minimised nor maximised.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  client_ = new ClientArea(this);
  setCentralWidget(client_);
  // The layout has one size: the window follows its fixed client area and cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  BuildLabels();
  board_ = new BoardWidget(game_->screen, client_);
  BuildMenus();
  ConnectLabelClicks();
  client_->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

// Created from the bottom of the drawing order up, so that Qt stacks them as designed. The
// board comes last: none of the labels drawn above its point labels overlaps it.
void MainWindow::BuildLabels() {
  const auto& labels = MainWindowLabels();
  for (auto design = labels.rbegin(); design != labels.rend(); ++design) {
    auto* label = new LabelWidget(*design, client_);
    const RunTimeSource& source = design->source;
    switch (source.kind) {
      case RunTimeSource::Kind::Fixed:
        break;
      case RunTimeSource::Kind::Panel:
      case RunTimeSource::Kind::PanelShown:
        controls_->panel[static_cast<int>(source.panel)] = label;
        break;
      case RunTimeSource::Kind::ColumnNumber:
        controls_->label1[source.index] = label;
        break;
      case RunTimeSource::Kind::RowNumber:
        controls_->label2[source.index] = label;
        break;
      case RunTimeSource::Kind::PathCell:
        controls_->label17[source.index] = label;
        break;
    }
  }
}

void MainWindow::BuildMenus() {
  QMenu* menu = nullptr;
  for (const MenuDesign& design : MainWindowMenus()) {
    QAction* action = nullptr;
    switch (design.kind) {
      case MenuDesign::Kind::Menu:
        menu = menuBar()->addMenu(QString::fromUtf8(design.caption));
        menu->setObjectName(QString::fromUtf8(design.name));
        action = menu->menuAction();
        break;
      case MenuDesign::Kind::Item:
        action = menu->addAction(QString::fromUtf8(design.caption));
        break;
      case MenuDesign::Kind::CheckItem:
        action = menu->addAction(QString::fromUtf8(design.caption));
        action->setCheckable(true);
        break;
      case MenuDesign::Kind::Separator:
        action = menu->addSeparator();
        break;
    }
    action->setObjectName(QString::fromUtf8(design.name));
    if (design.enabledBy) controls_->menus.emplace_back(*design.enabledBy, action);
  }
  ConnectMenuCommands();
  ConnectWindowCommands();
  ConnectSoundEffectsSwitch();
}

void MainWindow::ConnectLabelClicks() {
  const std::vector<std::pair<const char*, std::function<void(Game&)>>> clicks = {
      {"Label10", [](Game& game) { game.play.Undo(); }},
      {"Label11", [](Game& game) { game.play.Restart(); }},
      {"Label12(0)", [](Game& game) { game.play.PreviousPuzzle(); }},
      {"Label12(1)", [](Game& game) { game.play.NextPuzzle(); }},
      {"Label6(0)", [](Game& game) { game.play.ShowRecordPath(); }},
      {"Label6(1)", [](Game& game) { game.play.ShowRecordPath(); }},
      {"Label16", [](Game& game) { game.editor.LeaveEditor(); }},
      {"Label9", [](Game& game) { game.editor.RaiseLevel(); }},
      {"Label7", [](Game& game) { game.editor.StartEmptyStage(); }},
      {"Label5(0)", [](Game& game) { game.editor.StartEmptyStage(); }},
      {"Label5(1)", [](Game& game) { game.editor.SaveStage(); }},
  };
  for (const auto& [name, handler] : clicks) {
    auto* label = client_->findChild<LabelWidget*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
    connect(label, &LabelWidget::clicked, this, [this, handler] { Run(handler); });
  }
  // In the editor the play engine hands board clicks on to the editor.
  connect(board_, &BoardWidget::pointClicked, this,
          [this](int index) { Run([index](Game& game) { game.play.ClickPoint(index); }); });
}

void MainWindow::ConnectMenuCommands() {
  const std::vector<std::pair<const char*, std::function<void(Game&)>>> commands = {
      {"メニュー最初", [](Game& game) { game.play.StartFromFirst(); }},
      {"メニュー続き", [](Game& game) { game.play.StartFromFirstUncleared(); }},
      {"メニュー選択", [](Game& game) { game.play.StartFromSelection(); }},
      {"メニューエディタ", [](Game& game) { game.editor.EnterEditor(); }},
      {"メニュー記録初期化", [](Game& game) { game.play.ResetRecords(); }},
      {"メニュー面データ初期化", [](Game& game) { game.play.ResetStageData(); }},
  };
  for (const auto& [name, handler] : commands) {
    auto* action = menuBar()->findChild<QAction*>(QString::fromUtf8(name));
    connect(action, &QAction::triggered, this, [this, handler] { Run(handler); });
  }
}

// The commands that open the secondary windows or end the program: they leave the game as it is.
void MainWindow::ConnectWindowCommands() {
  const std::vector<std::pair<const char*, std::function<void()>>> commands = {
      {"メニュールール", [this] { ShowRules(this); }},
      {"メニュー操作", [this] { ShowPlayHelp(this); }},
      {"メニューエディタ操作", [this] { ShowEditorHelp(this); }},
      {"メニュー記録表示", [this] { ShowRecords(this, game_->data); }},
      {"メニューバージョン", [this] { ShowVersion(this); }},
      {"メニュー終了", [] { QuitGame(); }},
  };
  for (const auto& [name, command] : commands)
    connect(menuBar()->findChild<QAction*>(QString::fromUtf8(name)), &QAction::triggered, this, command);
}

void MainWindow::ConnectSoundEffectsSwitch() {
  auto* item = menuBar()->findChild<QAction*>(QStringLiteral("メニュー効果音"));
  item->setChecked(soundEffects_->On());
  connect(item, &QAction::toggled, this, [this](bool on) {
    soundEffects_->Set(on);
    if (on && shownOnce_) sounds_->Cache();
  });
}

bool MainWindow::StartUp() {
  for (LabelWidget* cell : controls_->label17) cell->SetTextColour(PathCellText);
  const bool loaded = game_->play.StartUp();
  DrawChanges();
  return loaded;
}

void MainWindow::Run(const std::function<void(Game&)>& handler) {
  handler(*game_);
  DrawChanges();
}

void MainWindow::DrawChanges() {
  const ScreenChanges changes = game_->screen.TakeChanges();
  const Screen& screen = game_->screen;
  if (changes.points.all()) {
    board_->update();
  } else {
    for (int i = 0; i < PointCount; ++i)
      if (changes.points.test(i)) board_->UpdatePoint(i);
  }
  if (changes.panel)
    for (int k = 0; k < PanelLabelCount; ++k) {
      LabelWidget* label = controls_->panel[k];
      const LabelState& state = screen.Panel(static_cast<PanelLabel>(k));
      // The buttons keep their design captions: the game only shows and hides them.
      if (label->Design().source.kind == RunTimeSource::Kind::Panel)
        label->SetCaption(QString::fromStdString(state.caption));
      label->setVisible(state.visible);
    }
  if (changes.coordinates)
    for (int i = 0; i < CoordinateLabelCount; ++i) {
      Show(controls_->label1[i], screen.ColumnNumber(i));
      Show(controls_->label2[i], screen.RowNumber(i));
    }
  if (changes.pathCells)
    for (int i = 0; i < PathCellCount; ++i) Show(controls_->label17[i], screen.PathCell(i));
  if (changes.menus)
    for (const auto& [menu, action] : controls_->menus) action->setEnabled(screen.MenuEnabled(menu));
}

void MainWindow::PlaceOnScreen() {
  move(ClientScreenX, ClientScreenY - menuBar()->sizeHint().height());
}

// A window manager that puts its frame around the window moves the client area; once the
// window shows, it is moved again by what is still missing.
void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (placedOnce_) return;
  placedOnce_ = true;
  QTimer::singleShot(0, this, [this] {
    const QPoint missing = QPoint(ClientScreenX, ClientScreenY) - client_->mapToGlobal(QPoint(0, 0));
    if (!missing.isNull()) move(pos() + missing);
  });
}

// Once the first frame is on the screen, the sounds go to the sound server's cache: connecting
// and uploading (on the sound player's thread) are nothing the first frame should wait for. A
// zero-time timer runs once the paint has finished. With the sounds switched off, they go there
// when the player switches them on.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Paint && !shownOnce_) {
    shownOnce_ = true;
    client_->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
      if (soundEffects_->On()) sounds_->Cache();
    });
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::Beep() { bell_->Ring(); }

void MainWindow::PlaySound(GameSound sound) {
  if (soundEffects_->On()) sounds_->Play(sound);
}

void MainWindow::MessageBox(const std::string& text) {
  DrawChanges();
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(GameName), QString::fromStdString(text),
                  QMessageBox::Ok, this);
  // The game's message boxes show no icon, on their button either.
  box.button(QMessageBox::Ok)->setIcon(QIcon());
  box.exec();
}

// Built afresh at every opening.
std::optional<StageFilters> MainWindow::ShowStageSelection(const StageFilters& current) {
  StageSelectionDialog dialog(current, this);
  dialog.exec();
  return dialog.Chosen();
}

std::string MainWindow::SystemDate() {
  return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

void MainWindow::LoadFailed(const StoreError& error) {
  MessageBox(error.Message());
  // At start-up the program ends before the window ever shows. Later, when leaving the editor
  // reads both files again and one has been damaged meanwhile, the game ends here, as it
  // would at start-up, and writes nothing.
  if (isVisible()) QCoreApplication::exit(EXIT_FAILURE);
}

// Enter takes the way on: the damaged file is kept under another name and the game starts
// without records, or, where it cannot be kept so, the game plays without records and writes
// nothing. The other button, or the close box, ends the game as a damaged set does.
bool MainWindow::AskToSetRecordsAside(const StoreError& error, const std::optional<StoreError>& cannotSetAside) {
  DrawChanges();
  const std::string way =
      cannotSetAside
          ? cannotSetAside->Problem() + "\n記録なしで遊ぶことはできますが、この回は何も書き込みません。"
          : "この記録ファイルを同じフォルダーに日付と時刻の付いた名前で残して、記録なしで始めることができます。";
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(GameName),
                  QString::fromStdString(error.Problem() + "\n\n" + way), QMessageBox::NoButton, this);
  box.setObjectName(QStringLiteral("SetRecordsAside"));
  QPushButton* setAside = box.addButton(QStringLiteral("記録なしで始める"), QMessageBox::AcceptRole);
  QPushButton* end = box.addButton(QStringLiteral("終了する"), QMessageBox::RejectRole);
  box.setDefaultButton(setAside);
  box.setEscapeButton(end);
  box.exec();
  if (box.clickedButton() == setAside) return true;
  if (isVisible()) QCoreApplication::exit(EXIT_FAILURE);
  return false;
}

void MainWindow::SaveFailed(const StoreError& error) { MessageBox(error.Message()); }

}  // namespace pebron::ui
