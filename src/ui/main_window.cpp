#include "ui/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QRandomGenerator>
#include <QDate>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "game/game.h"
#include "game/hint_answer.h"
#include "maker/puzzle_maker.h"
#include "play/screen.h"
#include "ui/board_widget.h"
#include "ui/client_area.h"
#include "ui/command_table.h"
#include "ui/desktop_bell.h"
#include "ui/keyboard_play.h"
#include "ui/label_widget.h"
#include "ui/main_window_layout.h"
#include "ui/new_puzzle_boxes.h"
#include "ui/sound_effects_setting.h"
#include "ui/sound_player.h"
#include "ui/stage_selection_dialog.h"
#include "ui/window_commands.h"
#include "ui/window_fit.h"
#include "ui/window_frame.h"
#include "ui/window_size_setting.h"

namespace pebron::ui {

namespace {

// How long the first start waits for the window manager to say how wide its frame is: it
// answers at once where it answers at all, unless the machine is too busy to run it.
constexpr int FrameAnswerTimeoutMs = 1000;
// How long after the window first shows a frame that comes late still moves it onto the screen:
// later, a move is the player's own.
constexpr int LateFrameMs = 3000;

// The recorded path cells show white text once the game has started.
constexpr Colour PathCellText = Rgb(0xFFFFFF);

void Show(LabelWidget* label, const LabelState& state) {
  label->SetCaption(QString::fromStdString(state.caption));
  label->setVisible(state.visible);
}

// The hint's mark answers the position on the board, and goes with it: at a take (ClickPoint),
// an undo or a redo, a restart, another puzzle, a reset of the set, or the editor. The cursor, the record
// path, the records reset and the other windows leave it where it is.
bool LeavesThePosition(Command command) {
  switch (command) {
    case Command::Undo:
    case Command::Redo:
    case Command::Restart:
    case Command::PreviousPuzzle:
    case Command::NextPuzzle:
    case Command::StartFromFirst:
    case Command::StartFromFirstUncleared:
    case Command::StartFromSelection:
    case Command::ResetStageData:
    case Command::EnterEditor:
      return true;
    // The editor's, where no hint shows; in play the number and level labels change nothing.
    case Command::LeaveEditor:
    case Command::RaiseLevel:
    case Command::StartEmptyStage:
    case Command::SaveStage:
    case Command::OpenCodeInEditor:
    // The position stays: the puzzle outside the set becomes the set's, or its code is copied.
    case Command::AddToSet:
    case Command::CopyCode:
    // A box that may be cancelled first: the mark goes once another puzzle is on the board.
    case Command::MakeNewPuzzle:
    case Command::OpenCode:
    case Command::ShowRecordPath:
    case Command::ResetRecords:
    case Command::ShowHint:
    case Command::ShowRules:
    case Command::ShowPlayHelp:
    case Command::ShowEditorHelp:
    case Command::ShowRecords:
    case Command::ShowVersion:
    case Command::QuitGame:
    case Command::SwitchSoundEffects:
    case Command::MoveCursorLeft:
    case Command::MoveCursorRight:
    case Command::MoveCursorUp:
    case Command::MoveCursorDown:
    // A click at the cursor is a click: ClickPoint says whether it took a stone.
    case Command::ClickCursor:
      return false;
  }
  return true;
}

}  // namespace

struct MainWindow::ScreenControls {
  std::array<LabelWidget*, PanelTextCount> panelTexts{};
  std::vector<std::pair<PanelButtons, LabelWidget*>> buttons;
  std::array<LabelWidget*, CoordinateLabelCount> columnNumbers{};
  std::array<LabelWidget*, CoordinateLabelCount> rowNumbers{};
  std::array<LabelWidget*, PathCellCount> pathCells{};
  std::vector<std::pair<Command, QAction*>> items;
  std::vector<QMenu*> menus;
};

MainWindow::MainWindow(const std::string& dataFolder, const std::string& soundFolder, QWidget* parent)
    : QMainWindow(parent),
      game_(std::make_unique<Game>(dataFolder, *this)),
      sounds_(std::make_unique<SoundPlayer>(QString::fromStdString(soundFolder))),
      bell_(std::make_unique<DesktopBell>()),
      soundEffects_(std::make_unique<SoundEffectsSetting>()),
      windowSize_(std::make_unique<WindowSizeSetting>()),
      controls_(std::make_unique<ScreenControls>()) {
  setObjectName(QString::fromUtf8(MainWindowDesign.name));
  setWindowTitle(QString::fromUtf8(MainWindowDesign.caption));
  QIcon icon;
  for (const char* file : WindowIconFiles) icon.addFile(QString::fromUtf8(file));
  setWindowIcon(icon);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinMaxButtonsHint);

  client_ = new ClientArea(this);
  setCentralWidget(client_);
  clientPlace_ = QPoint(ClientScreenX, ClientScreenY);

  BuildLabels();
  board_ = new BoardWidget(game_->ScreenState(), client_);
  connect(board_, &BoardWidget::pointClicked, this, &MainWindow::ClickPoint);
  // Given the keyboard whenever the window is active, and after every menu and box.
  board_->setFocus();
  BuildMenus();
  // The design's size until PlaceOnScreen fits it to the screen: Qt would otherwise open the
  // window at two thirds of the screen.
  resize(MainWindowDesign.client + QSize(0, menuBar()->sizeHint().height()));
  client_->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

// Created from the bottom of the drawing order up, so that Qt stacks them as designed. The
// board comes last: none of the labels drawn above its path marks overlaps it.
void MainWindow::BuildLabels() {
  const auto& labels = MainWindowLabels();
  for (auto design = labels.rbegin(); design != labels.rend(); ++design) {
    auto* label = new LabelWidget(*design, client_);
    if (design->click)
      connect(label, &LabelWidget::clicked, this, [this, command = *design->click] { Execute(command); });
    const RunTimeSource& source = design->source;
    switch (source.kind) {
      case RunTimeSource::Kind::Fixed:
        break;
      case RunTimeSource::Kind::PanelText:
        controls_->panelTexts[static_cast<int>(source.text)] = label;
        break;
      case RunTimeSource::Kind::Button:
        controls_->buttons.emplace_back(source.buttons, label);
        break;
      case RunTimeSource::Kind::ColumnNumber:
        controls_->columnNumbers[source.index] = label;
        break;
      case RunTimeSource::Kind::RowNumber:
        controls_->rowNumbers[source.index] = label;
        break;
      case RunTimeSource::Kind::PathCell:
        controls_->pathCells[source.index] = label;
        break;
    }
  }
}

void MainWindow::BuildMenus() {
  QMenu* menu = nullptr;
  for (const MenuDesign& design : MainWindowMenus()) {
    switch (design.kind) {
      case MenuDesign::Kind::Menu:
        menu = menuBar()->addMenu(design.caption);
        menu->setObjectName(QString::fromUtf8(design.name));
        menu->menuAction()->setObjectName(QString::fromUtf8(design.name));
        controls_->menus.push_back(menu);
        break;
      case MenuDesign::Kind::Separator:
        menu->addSeparator()->setObjectName(QString::fromUtf8(design.name));
        break;
      case MenuDesign::Kind::Item:
      case MenuDesign::Kind::CheckItem: {
        const CommandDesign& command = DesignOf(*design.command);
        QAction* action = menu->addAction(command.MenuText());
        action->setObjectName(QString::fromUtf8(command.name));
        action->setShortcuts(command.keys);
        action->setCheckable(design.kind == MenuDesign::Kind::CheckItem);
        controls_->items.emplace_back(command.command, action);
        if (command.command == Command::SwitchSoundEffects) {
          soundEffectsItem_ = action;
          action->setChecked(soundEffects_->On());
        }
        connect(action, &QAction::triggered, this, [this, command = command.command] { Execute(command); });
        break;
      }
    }
  }
}

bool MainWindow::StartUp() {
  for (LabelWidget* cell : controls_->pathCells) cell->SetTextColour(PathCellText);
  const bool loaded = game_->StartUp();
  DrawChanges();
  return loaded;
}

void MainWindow::Execute(Command command) {
  if (!game_->CanGive(command)) return;
  if (LeavesThePosition(command)) ClearHint();
  switch (command) {
    // These leave the game as it is: nothing to draw.
    case Command::ShowHint: ShowHint(); return;
    case Command::ShowRules: ShowRules(this); return;
    case Command::ShowPlayHelp: ShowPlayHelp(this); return;
    case Command::ShowEditorHelp: ShowEditorHelp(this); return;
    case Command::ShowRecords: ShowRecords(this, game_->Data()); return;
    case Command::ShowVersion: ShowVersion(this); return;
    case Command::QuitGame: QuitGame(); return;
    case Command::SwitchSoundEffects: SwitchSoundEffects(); return;
    case Command::CopyCode: CopyCode(); return;
    // These draw what they changed.
    case Command::MakeNewPuzzle: MakeNewPuzzle(); return;
    case Command::OpenCode:
    case Command::OpenCodeInEditor: OpenCode(); return;
    case Command::MoveCursorLeft: MoveCursorBy(-1, 0); return;
    case Command::MoveCursorRight: MoveCursorBy(1, 0); return;
    case Command::MoveCursorUp: MoveCursorBy(0, -1); return;
    case Command::MoveCursorDown: MoveCursorBy(0, 1); return;
    case Command::ClickCursor:
      if (board_->Marks().cursor) ClickPoint(*board_->Marks().cursor);
      return;
    default:
      game_->Give(command);
      break;
  }
  DrawChanges();
}

// A take in play, a stone placed or removed in the editor: the game knows which. A click the
// rules refuse takes nothing, and leaves the hint's mark.
void MainWindow::ClickPoint(int point) {
  const size_t takenBefore = game_->CurrentPlay().Path().size();
  game_->ClickPoint(point);
  if (game_->CurrentPlay().Path().size() != takenBefore) ClearHint();
  DrawChanges();
}

void MainWindow::Run(const std::function<void(Game&)>& handler) {
  handler(*game_);
  DrawChanges();
}

// The switch, and the setting behind it, change together, whether the player chose the menu
// item or another way of giving the command.
void MainWindow::SwitchSoundEffects() {
  const bool on = !soundEffects_->On();
  soundEffects_->Set(on);
  soundEffectsItem_->setChecked(on);
  if (on && shownOnce_) sounds_->Cache();
}

// The menu item is greyed in the editor with the whole パズル menu.
void MainWindow::ShowHint() {
  const HintAnswer answer = game_->Hint();
  if (!answer.stone) {
    ClearHint();
    MessageBox(answer.message);
    return;
  }
  BoardMarks marks = board_->Marks();
  marks.hint = PointIndex(*answer.stone);
  board_->SetMarks(marks);
}

void MainWindow::MakeNewPuzzle() {
  const int preset = std::clamp(game_->LevelOnBoard(), 1, maker::kHighestMadeLevel);
  const std::optional<int> level = AskNewPuzzleLevel(this, preset);
  if (!level) return;
  const std::optional<maker::NewPuzzle> made = ui::MakeNewPuzzle(
      this, *level, QRandomGenerator::global()->generate64(), MakingQuietTimeMs, hearMaking_);
  if (!made) return;
  ClearHint();
  Run([&made](Game& game) { game.PlayPuzzle(made->board.ToPuzzle(made->level)); });
}

void MainWindow::OpenCode() {
  // The clipboard's code as the game writes it, whatever spaces or case it was copied with.
  QString text;
  CodedPuzzle copied;
  if (!ReadPuzzleCode(QGuiApplication::clipboard()->text().toStdString(), copied))
    text = QString::fromStdString(PuzzleCode(copied).value_or(""));
  while (const std::optional<QString> code = AskPuzzleCode(this, text)) {
    std::optional<CodeError> error;
    Run([&](Game& game) { error = game.OpenCode(code->toStdString()); });
    if (!error) {
      ClearHint();
      return;
    }
    MessageBox(error->Message());
    text = *code;
  }
}

void MainWindow::CopyCode() {
  if (const std::optional<std::string> code = game_->CodeOnBoard())
    QGuiApplication::clipboard()->setText(QString::fromStdString(*code));
}

void MainWindow::ClearHint() {
  BoardMarks marks = board_->Marks();
  marks.hint.reset();
  board_->SetMarks(marks);
}

// The cursor keys leave the hint's mark: the player walks the cursor to it.
void MainWindow::keyPressEvent(QKeyEvent* event) {
  // The keys of the menu items are their shortcuts, which Qt hands to the item while it is
  // enabled; the others are the cursor's.
  if (const CommandDesign* design = KeyCommand(event->key(), event->modifiers())) {
    Execute(design->command);
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const CommandDesign* design = KeyCommand(key->key(), key->modifiers());
    if (design && game_->CanGive(design->command)) {
      event->accept();
      return true;
    }
  }
  return QMainWindow::event(event);
}

void MainWindow::MoveCursorBy(int dx, int dy) {
  BoardMarks marks = board_->Marks();
  marks.cursor = MoveCursor(marks.cursor, dx, dy);
  board_->SetMarks(marks);
}

void MainWindow::BringForward() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void MainWindow::DrawChanges() {
  const ScreenChanges changes = game_->TakeScreenChanges();
  const Screen& screen = game_->ScreenState();
  if (changes.points.all()) {
    board_->update();
  } else {
    for (int i = 0; i < PointCount; ++i)
      if (changes.points.test(i)) board_->UpdatePoint(i);
  }
  if (changes.panel) {
    for (int k = 0; k < PanelTextCount; ++k)
      controls_->panelTexts[k]->SetCaption(QString::fromStdString(screen.Text(static_cast<PanelText>(k))));
    // The buttons keep their design captions: the game only shows and hides them.
    for (const auto& [buttons, label] : controls_->buttons) label->setVisible(screen.Buttons() == buttons);
  }
  if (changes.coordinates)
    for (int i = 0; i < CoordinateLabelCount; ++i) {
      Show(controls_->columnNumbers[i], screen.ColumnNumber(i));
      Show(controls_->rowNumbers[i], screen.RowNumber(i));
    }
  if (changes.pathCells)
    for (int i = 0; i < PathCellCount; ++i) Show(controls_->pathCells[i], screen.PathCell(i));
  EnableCommands();
}

// A menu with no item to give is greyed whole, as the editor greys パズル and ヘルプ.
void MainWindow::EnableCommands() {
  for (const auto& [command, item] : controls_->items) item->setEnabled(game_->CanGive(command));
  for (QMenu* menu : controls_->menus) {
    const QList<QAction*> items = menu->actions();
    menu->menuAction()->setEnabled(
        std::any_of(items.begin(), items.end(), [](const QAction* item) { return !item->isSeparator() && item->isEnabled(); }));
  }
}

// The window manager's frame counts from the first start: where it tells its frame before the
// window shows, the window is sized and placed with it, and shows whole at once. Where it does
// not, the window is placed as if it had none and corrected once shown (KeepOnScreen).
void MainWindow::PlaceOnScreen() {
  const int menuHeight = menuBar()->sizeHint().height();
  const QRect available = screen()->availableGeometry();
  const std::optional<QMargins> knownFrame = FrameBeforeShow(this, FrameAnswerTimeoutMs);
  const QMargins frame = knownFrame.value_or(QMargins());
  const QSize around(frame.left() + frame.right(), frame.top() + frame.bottom() + menuHeight);
  const QSize client = StartingClientSize(MainWindowDesign.client, client_->minimumSize(), available.size() - around,
                                          windowSize_->Remembered());
  windowSize_->Opened(client);
  resize(client + QSize(0, menuHeight));
  const QRect framed(QPoint(ClientScreenX - frame.left(), ClientScreenY - menuHeight - frame.top()), client + around);
  const QPoint corner = KeptOnScreen(framed, available);
  clientPlace_ = corner + QPoint(frame.left(), frame.top() + menuHeight);
  // Once the native window is made (as asking for the frame makes it), Qt places the window's
  // inside and the window manager builds the frame around it; before, Qt places the frame.
  move(knownFrame ? clientPlace_ - QPoint(0, menuHeight) : corner);
  fitToScreen_ = true;
  frameKnown_ = knownFrame.has_value();
}

// A window manager that puts its frame around the window moves the client area; once the
// window shows, it is moved again by what is still missing.
void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (placedOnce_) return;
  placedOnce_ = true;
  lateFrame_ = QDeadlineTimer(fitToScreen_ && !frameKnown_ ? LateFrameMs : 0);
  QTimer::singleShot(0, this, [this] {
    const QPoint missing = clientPlace_ - client_->mapToGlobal(QPoint(0, 0));
    if (!missing.isNull()) move(pos() + missing);
    if (fitToScreen_) KeepOnScreen();
  });
}

// A window manager that frames the window only once it shows (one that does not answer the
// question of PlaceOnScreen, or not in time) moves it as it builds the frame: the first move
// with the frame known keeps the window on the screen.
void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (lateFrame_.hasExpired() || frameGeometry() == geometry()) return;
  lateFrame_ = QDeadlineTimer(0);
  KeepOnScreen();
}

void MainWindow::KeepOnScreen() {
  const QRect available = screen()->availableGeometry();
  QRect frame = frameGeometry();
  if (available.contains(frame)) return;
  const QSize around = frame.size() - client_->size();
  const QSize client = StartingClientSize(MainWindowDesign.client, client_->minimumSize(),
                                          available.size() - around, std::nullopt);
  if (client != client_->size()) {
    windowSize_->Opened(client);
    resize(client + size() - client_->size());
    frame.setSize(client + around);
  }
  move(KeptOnScreen(frame, available));
}

// A maximised or full-screen window is remembered at the size it had before.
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

// Closing the window ends the game: a stage with stones not saved is asked about first. The
// puzzle in progress, and the size the window ends at, are kept for the next start.
void MainWindow::closeEvent(QCloseEvent* event) {
  const bool mayEnd = game_->MayEnd();
  DrawChanges();
  if (!mayEnd) {
    event->ignore();
    return;
  }
  game_->End();
  QMainWindow::closeEvent(event);
  const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
  windowSize_->Keep(normal ? client_->size() : normalGeometry().size() - QSize(0, menuBar()->height()));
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

// The buttons in the order given; the last, which changes nothing, is the default and answers
// Escape and the close box.
size_t MainWindow::Ask(const std::string& text, const std::vector<std::string>& answers) {
  DrawChanges();
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(GameName), QString::fromStdString(text), QMessageBox::NoButton,
                  this);
  std::vector<QPushButton*> buttons;
  for (const std::string& answer : answers)
    buttons.push_back(box.addButton(QString::fromStdString(answer), QMessageBox::ActionRole));
  box.setDefaultButton(buttons.back());
  box.setEscapeButton(buttons.back());
  box.exec();
  for (size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return i;
  return answers.size() - 1;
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
  const std::string way = cannotSetAside ? cannotSetAside->Problem() + "\n" + CannotSetAsideWay : SetAsideWay;
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(GameName),
                  QString::fromStdString(error.Problem() + "\n\n" + way), QMessageBox::NoButton, this);
  box.setObjectName(QStringLiteral("SetRecordsAside"));
  QPushButton* setAside = box.addButton(QString::fromUtf8(SetAsideButton), QMessageBox::AcceptRole);
  QPushButton* end = box.addButton(QString::fromUtf8(EndButton), QMessageBox::RejectRole);
  box.setDefaultButton(setAside);
  box.setEscapeButton(end);
  box.exec();
  if (box.clickedButton() == setAside) return true;
  if (isVisible()) QCoreApplication::exit(EXIT_FAILURE);
  return false;
}

// The end is the default, for Enter, Escape and the close box alike: the damaged file stays as
// it is unless the player chooses a way on.
DamagedSetChoice MainWindow::AskAboutDamagedSet(const StoreError& error, const std::optional<StoreError>& cannotSetAside,
                                                bool bundledSet) {
  DrawChanges();
  const std::string way = cannotSetAside ? cannotSetAside->Problem() + "\n" + DamagedSetNoWay
                                         : (bundledSet ? DamagedSetWayWithBundledSet : DamagedSetWay);
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(GameName),
                  QString::fromStdString(error.Problem() + "\n\n" + way), QMessageBox::NoButton, this);
  box.setObjectName(QStringLiteral("DamagedSet"));
  QPushButton* withBundled = nullptr;
  QPushButton* withEmpty = nullptr;
  if (!cannotSetAside) {
    if (bundledSet) withBundled = box.addButton(QString::fromUtf8(StartWithBundledSetButton), QMessageBox::ActionRole);
    withEmpty = box.addButton(QString::fromUtf8(StartWithEmptySetButton), QMessageBox::ActionRole);
  }
  // One role for all, so that they stand in this order, the end last as in every question.
  QPushButton* end = box.addButton(QString::fromUtf8(EndButton), QMessageBox::ActionRole);
  box.setDefaultButton(end);
  box.setEscapeButton(end);
  box.exec();
  if (withBundled && box.clickedButton() == withBundled) return DamagedSetChoice::StartWithBundledSet;
  if (withEmpty && box.clickedButton() == withEmpty) return DamagedSetChoice::StartWithEmptySet;
  if (isVisible()) QCoreApplication::exit(EXIT_FAILURE);
  return DamagedSetChoice::End;
}

void MainWindow::SaveFailed(const StoreError& error) { MessageBox(error.Message()); }

}  // namespace pebron::ui
