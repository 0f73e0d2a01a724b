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
#include "play/game_texts.h"
#include "store/puzzle_code.h"
#include "maker/puzzle_maker.h"
#include "game/screen.h"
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
      game_(std::make_unique<Game>(dataFolder, clock_)),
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
  board_ = new BoardWidget(drawn_, client_);
  connect(board_, &BoardWidget::pointClicked, this, &MainWindow::ClickPoint);
  // Given the keyboard whenever the window is active, and after every menu and box.
  board_->setFocus();
  BuildMenus();
  // The design's size until PlaceOnScreen fits it to the screen: Qt would otherwise open the
  // window at two thirds of the screen.
  resize(MainWindowDesign.client + QSize(0, menuBar()->sizeHint().height()));
  client_->installEventFilter(this);
  solutionTick_.setSingleShot(true);
  connect(&solutionTick_, &QTimer::timeout, this, &MainWindow::GiveSolutionStone);
}

MainWindow::~MainWindow() {
  if (watchingInput_) qApp->removeEventFilter(this);
}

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
  Follow(game_->StartUp());
  return game_->State().started && !failed_;
}

// The player's keys and clicks stop a solution shown before they reach a command (eventFilter);
// a command given otherwise stops it first too, so that no tick comes while its box is open.
void MainWindow::Execute(Command command) {
  StopSolution();
  Follow(game_->Give(command));
}

void MainWindow::ClickPoint(int point) {
  StopSolution();
  Follow(game_->Click(point));
}

void MainWindow::Run(const std::function<void(Game&)>& handler) {
  handler(*game_);
  DrawChanges();
}

// The screen first, so that a box shows over what the game now holds; then the bell, the
// sounds, the messages, and the question or the request, whose answer or reply goes back.
void MainWindow::Follow(Outcome outcome) {
  for (;;) {
    DrawChanges();
    if (outcome.beep) Beep();
    for (const GameSound sound : outcome.sounds) PlaySound(sound);
    for (const std::string& message : outcome.messages) MessageBox(message);
    if (outcome.end != GameEnd::No) {
      EndGame(outcome.end);
      return;
    }
    std::optional<Outcome> next;
    if (outcome.question) {
      if (const std::optional<Action> answer = AskQuestion(*outcome.question)) next = game_->Give(*answer);
    } else {
      next = CarryOut(outcome.request);
    }
    if (!next) return;
    outcome = std::move(*next);
  }
}

// The buttons in the order given, the default for Enter and the escape button for Escape and
// the close box. The start's questions about a damaged file have boxes of their own name.
std::optional<Action> MainWindow::AskQuestion(const Question& question) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(GameName), QString::fromStdString(question.text),
                  QMessageBox::NoButton, this);
  std::vector<QPushButton*> buttons;
  for (std::size_t i = 0; i < question.answers.size(); ++i) {
    const QString text = QString::fromStdString(question.answers[i].text);
    // A damaged record file's box takes the way on by Enter and ends by Escape.
    QMessageBox::ButtonRole role = QMessageBox::ActionRole;
    if (question.kind == QuestionKind::DamagedRecords)
      role = i == question.defaultAnswer ? QMessageBox::AcceptRole : QMessageBox::RejectRole;
    buttons.push_back(box.addButton(text, role));
  }
  if (question.kind == QuestionKind::DamagedSet) box.setObjectName(QStringLiteral("DamagedSet"));
  if (question.kind == QuestionKind::DamagedRecords) box.setObjectName(QStringLiteral("SetRecordsAside"));
  box.setDefaultButton(buttons[question.defaultAnswer]);
  box.setEscapeButton(buttons[question.escapeAnswer]);
  box.exec();
  std::size_t chosen = question.escapeAnswer;
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) chosen = i;
  return question.answers[chosen].action;
}

std::optional<Outcome> MainWindow::CarryOut(const Request& request) {
  std::optional<Action> reply;
  if (const auto* ask = std::get_if<AskStageSelection>(&request)) {
    // Built afresh at every opening.
    StageSelectionDialog dialog(ask->current, this);
    dialog.exec();
    reply = ask->Reply(dialog.Chosen());
  } else if (const auto* ask = std::get_if<AskNewPuzzle>(&request)) {
    reply = MakeNewPuzzle(*ask);
  } else if (const auto* ask = std::get_if<pebron::AskPuzzleCode>(&request)) {
    reply = AskForCode(*ask);
  } else if (const auto* copy = std::get_if<CopyToClipboard>(&request)) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(copy->text));
  } else if (const auto* open = std::get_if<OpenWindow>(&request)) {
    ShowWindow(open->window);
  } else if (std::holds_alternative<SwitchSoundEffectsSetting>(request)) {
    SwitchSoundEffects();
  } else if (const auto* move = std::get_if<pebron::MoveCursor>(&request)) {
    MoveCursorBy(move->dx, move->dy);
  } else if (std::holds_alternative<ClickAtCursor>(request)) {
    if (board_->Marks().cursor) return game_->Click(*board_->Marks().cursor);
  } else if (const auto* next = std::get_if<NextSolutionStone>(&request)) {
    AwaitSolutionStone(*next);
  }
  if (!reply) return std::nullopt;
  return game_->Give(*reply);
}

// The level asked, then the puzzle made off the window's thread.
std::optional<Action> MainWindow::MakeNewPuzzle(const AskNewPuzzle& ask) {
  const std::optional<int> level = AskNewPuzzleLevel(this, ask.presetLevel);
  if (!level) return std::nullopt;
  const std::optional<maker::NewPuzzle> made = ui::MakeNewPuzzle(
      this, *level, QRandomGenerator::global()->generate64(), MakingQuietTimeMs, hearMaking_);
  if (!made) return std::nullopt;
  return ask.Reply(made->board.ToPuzzle(made->level));
}

std::optional<Action> MainWindow::AskForCode(const pebron::AskPuzzleCode& ask) {
  QString text;
  if (ask.retyped) {
    text = QString::fromStdString(*ask.retyped);
  } else {
    // The clipboard's code as the game writes it, whatever spaces or case it was copied with.
    CodedPuzzle copied;
    if (!ReadPuzzleCode(QGuiApplication::clipboard()->text().toStdString(), copied))
      text = QString::fromStdString(PuzzleCode(copied).value_or(""));
  }
  const std::optional<QString> code = AskPuzzleCode(this, text);
  if (!code) return std::nullopt;
  return ask.Reply(code->toStdString());
}

void MainWindow::ShowWindow(GameWindow window) {
  switch (window) {
    case GameWindow::Rules: ShowRules(this); break;
    case GameWindow::PlayHelp: ShowPlayHelp(this); break;
    case GameWindow::EditorHelp: ShowEditorHelp(this); break;
    case GameWindow::Records: ShowRecords(this, game_->Data()); break;
    case GameWindow::Version: ShowVersion(this); break;
  }
}

// Quit, the game keeps the puzzle in progress and every window closes. Failed, the program
// ends writing nothing: at the start before the window ever shows; later, when leaving the
// editor reads both files again and one has been damaged meanwhile, at once.
void MainWindow::EndGame(GameEnd end) {
  ending_ = true;
  if (end == GameEnd::Failed) {
    failed_ = true;
    if (isVisible()) QCoreApplication::exit(EXIT_FAILURE);
    return;
  }
  game_->End();
  if (!closing_) QuitGame();
}

// The switch, and the setting behind it, change together, whether the player chose the menu
// item or another way of giving the command.
void MainWindow::SwitchSoundEffects() {
  const bool on = !soundEffects_->On();
  soundEffects_->Set(on);
  soundEffectsItem_->setChecked(on);
  if (on && shownOnce_) sounds_->Cache();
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

// The window's whole input passes eventFilter while a solution is shown, so that the menu bar's
// keys and clicks stop it too, and not only the board's.
void MainWindow::AwaitSolutionStone(const NextSolutionStone& next) {
  solutionStone_ = next;
  if (!watchingInput_) {
    qApp->installEventFilter(this);
    watchingInput_ = true;
  }
  solutionTick_.start(next.afterMs);
}

void MainWindow::GiveSolutionStone() {
  if (!solutionStone_) return;
  const Action step = solutionStone_->Step();
  solutionStone_.reset();
  Follow(game_->Give(step));
}

void MainWindow::StopSolution() {
  if (!solutionStone_) return;
  const Action stop = solutionStone_->Stop();
  solutionStone_.reset();
  solutionTick_.stop();
  Follow(game_->Give(stop));
}

bool MainWindow::StopsSolution(QObject* watched, QEvent* event) {
  // A widget of this window's, each once: the window system's window passes the event on to it.
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const auto& key = static_cast<const QKeyEvent&>(*event);
      if (PartOfStoppingKey(key)) {
        if (event->type() == QEvent::KeyRelease && key.key() == *stoppingKey_ && !key.isAutoRepeat())
          stoppingKey_.reset();
        event->accept();
        return true;
      }
      stoppingKey_.reset();
      if (!solutionStone_ || event->type() == QEvent::KeyRelease) return false;
      // Taken as a plain key, so that no menu item's shortcut fires: the key press follows.
      if (event->type() == QEvent::KeyPress) {
        stoppingKey_ = key.key();
        StopSolution();
      }
      event->accept();
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      swallowingRelease_ = false;
      if (!solutionStone_) return false;
      swallowingRelease_ = true;
      StopSolution();
      return true;
    case QEvent::MouseButtonRelease:
      if (!swallowingRelease_) return false;
      swallowingRelease_ = false;
      return true;
    default:
      return false;
  }
}

bool MainWindow::PartOfStoppingKey(const QKeyEvent& key) const {
  if (!stoppingKey_) return false;
  if (key.key() == *stoppingKey_) return true;
  Qt::KeyboardModifier held = Qt::NoModifier;
  switch (*stoppingKey_) {
    case Qt::Key_Control: held = Qt::ControlModifier; break;
    case Qt::Key_Shift: held = Qt::ShiftModifier; break;
    case Qt::Key_Alt: held = Qt::AltModifier; break;
    case Qt::Key_Meta: held = Qt::MetaModifier; break;
    default: return false;
  }
  return key.modifiers().testFlag(held);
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
  Screen now = game_->ScreenState();
  // The first drawing draws everything: the labels show their design state until then.
  const ScreenChanges changes = drawnOnce_ ? Compare(drawn_, now) : ScreenChanges::All();
  drawnOnce_ = true;
  drawn_ = std::move(now);
  if (changes.points.all()) {
    board_->update();
  } else {
    for (int i = 0; i < PointCount; ++i)
      if (changes.points.test(i)) board_->UpdatePoint(i);
  }
  if (changes.hint) {
    BoardMarks marks = board_->Marks();
    marks.hint = drawn_.hint;
    board_->SetMarks(marks);
  }
  if (changes.panel) {
    for (int k = 0; k < PanelTextCount; ++k)
      controls_->panelTexts[k]->SetCaption(QString::fromStdString(drawn_.Text(static_cast<PanelText>(k))));
    // The buttons keep their design captions: the game only shows and hides them.
    for (const auto& [buttons, label] : controls_->buttons) label->setVisible(drawn_.Buttons() == buttons);
  }
  if (changes.coordinates)
    for (int i = 0; i < CoordinateLabelCount; ++i) {
      Show(controls_->columnNumbers[i], drawn_.ColumnNumber(i));
      Show(controls_->rowNumbers[i], drawn_.RowNumber(i));
    }
  if (changes.pathCells)
    for (int i = 0; i < PathCellCount; ++i) Show(controls_->pathCells[i], drawn_.PathCell(i));
  if (changes.commands) EnableCommands();
}

// A menu with no item to give is greyed whole, as the editor greys パズル and ヘルプ.
void MainWindow::EnableCommands() {
  for (const auto& [command, item] : controls_->items) item->setEnabled(drawn_.MayGive(command));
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
  if (watchingInput_) {
    const bool stopped = StopsSolution(watched, event);
    if (!solutionStone_ && !swallowingRelease_ && !stoppingKey_) {
      qApp->removeEventFilter(this);
      watchingInput_ = false;
    }
    if (stopped) return true;
  }
  if (watched == client_ && event->type() == QEvent::Paint && !shownOnce_) {
    shownOnce_ = true;
    client_->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
      if (soundEffects_->On()) sounds_->Cache();
    });
  }
  return QMainWindow::eventFilter(watched, event);
}

// Closing the window ends the game as quitting does: a stage with stones not saved, or a puzzle
// outside the set that was played, is asked about first. The puzzle in progress, and the size
// the window ends at, are kept for the next start.
void MainWindow::closeEvent(QCloseEvent* event) {
  StopSolution();
  if (!ending_) {
    closing_ = true;
    Follow(game_->Give(Command::CloseWindow));
    closing_ = false;
  }
  if (!ending_) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
  const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
  windowSize_->Keep(normal ? client_->size() : normalGeometry().size() - QSize(0, menuBar()->height()));
}

void MainWindow::Beep() { bell_->Ring(); }

void MainWindow::PlaySound(GameSound sound) {
  if (soundEffects_->On()) sounds_->Play(sound);
}

void MainWindow::MessageBox(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(GameName), QString::fromStdString(text),
                  QMessageBox::Ok, this);
  // The game's message boxes show no icon, on their button either.
  box.button(QMessageBox::Ok)->setIcon(QIcon());
  box.exec();
}

std::string MainWindow::SystemDate() {
  return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

void MainWindow::LoadFailed(const StoreError& error) { MessageBox(error.Message()); }

}  // namespace pebron::ui
