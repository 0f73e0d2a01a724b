// Playing in the main window as a player does: clicks on the board and on the labels used as
// buttons reach the game, and the window then shows what the game says, repainting only what
// changed. Data-file failures reach the player in a message box.
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QTest>
#include <sys/stat.h>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>

#ifndef Q_MOC_RUN
#include "game/game.h"
#endif
#include "main_window_fixture.h"
#include "support/small_disk.h"
#include "ui/board_widget.h"
#include "ui/design_fonts.h"
#include "ui/label_widget.h"
#include "window_test_main.h"

using pebron::PointIndex;
using pebron::testing::ClickAt;
using pebron::testing::ClickPoint;
using pebron::testing::CloseMessageBoxes;
using pebron::testing::CountingMainWindow;
using pebron::testing::DoubleClickAt;
using pebron::testing::Drawn;
using pebron::testing::DrawnLook;
using pebron::testing::LookAt;
using pebron::testing::MarkAt;
using pebron::testing::SmallDisk;
using pebron::testing::TempFolder;
using pebron::testing::WithEachModal;
using pebron::ui::LabelWidget;

namespace {

// Notes the regions a widget is asked to paint.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion painted;
};

}  // namespace

class MainWindowPlayTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pebron::ui::RegisterFontSubstitutes(); }
  void init();
  void cleanup() { window_.reset(); folder_.reset(); }

  void clickReachesThePointUnderIt_data();
  void clickReachesThePointUnderIt();
  void takesShowRingsAndArrows();
  void refusedClickBeepsAndChangesNothing();
  void clickOnALabelThatIsNoButtonDoesNothing();
  void undoGivesBackOneStoneAtATime();
  void restartBringsEveryStoneBack();
  void clearShowsTheMessageAndKeepsTheRecord();
  void unclearedStatusShowsThreeSeparateDashes();
  void oneTakeRepaintsOnePointOnly();
  void nextAndPreviousPuzzle();
  void everyClickOfADoubleClickCounts();
  void recordPathAndMenuCommands();
  void recordPathOnlyForAClearedPuzzleUntilShownAgain_data();
  void recordPathOnlyForAClearedPuzzleUntilShownAgain();
  void damagedSetIsReportedAndNothingWritten();
  void noPlainFileInADataFilesPlaceIsReportedAtOnce_data();
  void noPlainFileInADataFilesPlaceIsReportedAtOnce();
  void damagedRecordsAreSetAsideWithEnterOrEndTheGame_data();
  void damagedRecordsAreSetAsideWithEnterOrEndTheGame();
  void damagedRecordsOnAReadOnlyDiskStillPlay();
  void failedWriteIsReportedAndPlayGoesOn();

 private:
  LabelWidget* Label(const char* name) const {
    return window_->centralWidget()->findChild<LabelWidget*>(QString::fromUtf8(name));
  }
  void ClickLabel(const char* name) { ClickAt(*window_, Label(name)->geometry().center()); }
  void Trigger(const char* menuItem) {
    window_->menuBar()->findChild<QAction*>(QString::fromUtf8(menuItem))->trigger();
  }
  DrawnLook Look(int x, int y) const { return LookAt(Drawn(*window_), PointIndex(x, y)); }
  bool Mark(int x, int y) const { return MarkAt(Drawn(*window_), PointIndex(x, y)); }
  // White text drawn where the recorded path list lies: the length left of the rows above the
  // board, the cells above and below it.
  int WhiteInPathList() const {
    const QImage drawn = Drawn(*window_);
    int white = 0;
    for (const QRect& area : {QRect(0, 16, 620, 65), QRect(64, 664, 560, 41)})
      for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
          const QColor c = drawn.pixelColor(x, y);
          white += c.red() > 200 && c.green() > 200 && c.blue() > 200;
        }
    return white;
  }

  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<CountingMainWindow> window_;
};

void MainWindowPlayTest::init() {
  folder_ = std::make_unique<TempFolder>();
  window_ = pebron::testing::OpenWindow(*folder_);
  QVERIFY(window_);
}

// Puzzle 1 has a stone at (2,1), point 1, whose rectangle spans the pixels 120..144 across and
// 120..144 down. A click on an empty point beeps; a click beside every point is no click.
void MainWindowPlayTest::clickReachesThePointUnderIt_data() {
  QTest::addColumn<QPoint>("pixel");
  QTest::addColumn<bool>("takesTheStone");
  QTest::addColumn<int>("beeps");
  QTest::newRow("top-left pixel of the stone's point") << QPoint(120, 120) << true << 0;
  QTest::newRow("bottom-right pixel of the stone's point") << QPoint(144, 144) << true << 0;
  QTest::newRow("the gap right of it") << QPoint(145, 130) << false << 0;
  QTest::newRow("the gap below it") << QPoint(130, 146) << false << 0;
  QTest::newRow("the empty point left of it") << QPoint(112, 132) << false << 1;
  QTest::newRow("the bottom-right point") << QPoint(592, 624) << false << 1;
  QTest::newRow("left of the board") << QPoint(87, 132) << false << 0;
}

void MainWindowPlayTest::clickReachesThePointUnderIt() {
  QFETCH(QPoint, pixel);
  QFETCH(bool, takesTheStone);
  QFETCH(int, beeps);
  ClickAt(*window_, pixel);
  QCOMPARE(Look(2, 1), takesTheStone ? DrawnLook::Ring : DrawnLook::Stone);
  QCOMPARE(window_->beeps, beeps);
  QCOMPARE(window_->sounds.size(), size_t(takesTheStone ? 1 : 0));
}

void MainWindowPlayTest::takesShowRingsAndArrows() {
  QCOMPARE(Look(1, 1), DrawnLook::Hidden);
  QCOMPARE(Look(3, 3), DrawnLook::Stone);
  ClickPoint(*window_, 2, 1);
  ClickPoint(*window_, 3, 1);
  ClickPoint(*window_, 3, 2);
  QCOMPARE(Look(2, 1), DrawnLook::Ring);
  QCOMPARE(Look(3, 1), DrawnLook::Ring);
  QCOMPARE(Look(3, 2), DrawnLook::Ring);
  QCOMPARE(Look(3, 3), DrawnLook::Stone);
  QVERIFY(!Mark(2, 1));  // the first stone has no arrow
  QVERIFY(Mark(3, 1));
  QVERIFY(Mark(3, 2));
  QCOMPARE(window_->beeps, 0);
  QCOMPARE(window_->sounds, std::vector<pebron::GameSound>(3, pebron::GameSound::StoneTaken));
}

void MainWindowPlayTest::refusedClickBeepsAndChangesNothing() {
  ClickPoint(*window_, 2, 1);
  ClickPoint(*window_, 3, 2);  // diagonal
  QCOMPARE(window_->beeps, 1);
  QCOMPARE(Look(3, 2), DrawnLook::Stone);
  QVERIFY(!Mark(3, 2));
  ClickPoint(*window_, 2, 1);  // already taken
  QCOMPARE(window_->beeps, 2);
  QCOMPARE(window_->sounds.size(), size_t(1));
}

// The coordinates, the title, the captions of the side panel that are no buttons and the
// recorded path take a click, and nothing follows: the game and the window stay as they were.
void MainWindowPlayTest::clickOnALabelThatIsNoButtonDoesNothing() {
  for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {3, 2}, {3, 3}}) ClickPoint(*window_, x, y);
  ClickLabel("RestartButton");
  ClickPoint(*window_, 2, 1);  // a play under way, with the record's path listed
  ClickLabel("NumberBefore");
  const auto data = std::make_unique<pebron::GameData>(window_->game().data);  // too big for the stack
  const QImage drawn = Drawn(*window_);
  const int beeps = window_->beeps;
  for (const char* name : {"ColumnNumber(3)", "ColumnNumber(20)", "RowNumber(0)", "RowNumber(31)", "Title", "Subtitle", "LevelTitle",
                           "StoneCountTitle", "StoneCount", "PathCell(0)", "RecordLength"}) {
    QVERIFY2(Label(name)->isVisible(), name);
    ClickLabel(name);
    QVERIFY2(window_->game().data == *data, name);
    QVERIFY2(Drawn(*window_) == drawn, name);
  }
  QCOMPARE(window_->beeps, beeps);
}

void MainWindowPlayTest::undoGivesBackOneStoneAtATime() {
  ClickLabel("UndoButton");  // nothing to undo: no beep
  QCOMPARE(window_->beeps, 0);
  ClickPoint(*window_, 2, 1);
  ClickPoint(*window_, 3, 1);
  ClickPoint(*window_, 3, 2);
  ClickLabel("UndoButton");
  QCOMPARE(Look(3, 2), DrawnLook::Stone);
  QVERIFY(!Mark(3, 2));
  QCOMPARE(Look(3, 1), DrawnLook::Ring);
  QVERIFY(Mark(3, 1));
  ClickLabel("UndoButton");
  ClickLabel("UndoButton");
  QCOMPARE(Look(2, 1), DrawnLook::Stone);
  QCOMPARE(Look(3, 1), DrawnLook::Stone);
  QVERIFY(!Mark(3, 1));
  // the play is at its start again: any stone may come first
  ClickPoint(*window_, 3, 3);
  QCOMPARE(Look(3, 3), DrawnLook::Ring);
  QCOMPARE(window_->beeps, 0);
}

void MainWindowPlayTest::restartBringsEveryStoneBack() {
  ClickPoint(*window_, 2, 1);
  ClickPoint(*window_, 3, 1);
  ClickLabel("RestartButton");
  for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {3, 2}, {3, 3}}) {
    QCOMPARE(Look(x, y), DrawnLook::Stone);
    QVERIFY(!Mark(x, y));
  }
}

void MainWindowPlayTest::clearShowsTheMessageAndKeepsTheRecord() {
  for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {3, 2}, {3, 3}}) ClickPoint(*window_, x, y);
  QCOMPARE(Label("Status")->Caption(), QStringLiteral("ｸﾘｱ! 記録更新"));
  QCOMPARE(window_->sounds.back(), pebron::GameSound::Cleared);
  QVERIFY(folder_->Exists("MYDATA.txt"));
  ClickPoint(*window_, 3, 3);  // the play is over
  QCOMPARE(window_->beeps, 1);
  ClickLabel("UndoButton");  // and cannot be undone
  QCOMPARE(Look(3, 3), DrawnLook::Ring);
  ClickLabel("RestartButton");
  QCOMPARE(Label("Status")->Caption(), QStringLiteral("07-08-16 ｸﾘｱ"));
  QCOMPARE(Look(3, 3), DrawnLook::Stone);
}

// The status of an uncleared puzzle is "---": the player looks for three dashes, so the brush
// face must not join them into one bar. Counted as runs of red columns across the label.
void MainWindowPlayTest::unclearedStatusShowsThreeSeparateDashes() {
  QCOMPARE(Label("Status")->Caption(), QStringLiteral("---"));
  const QImage status = Label("Status")->grab().toImage();
  int runs = 0;
  bool inRun = false;
  for (int x = 0; x < status.width(); ++x) {
    bool red = false;
    for (int y = 0; y < status.height() && !red; ++y) {
      const QColor c = status.pixelColor(x, y);
      red = c.red() > 120 && c.green() < 90 && c.blue() < 90;
    }
    if (red && !inRun) ++runs;
    inRun = red;
  }
  QCOMPARE(runs, 3);
}

// A take changes one point: the board repaints that point's rectangle and no label repaints.
void MainWindowPlayTest::oneTakeRepaintsOnePointOnly() {
  auto* board = window_->centralWidget()->findChild<pebron::ui::BoardWidget*>();
  QTRY_VERIFY(!board->visibleRegion().isEmpty());
  QApplication::processEvents();
  PaintRecorder onBoard(board);
  std::vector<std::unique_ptr<PaintRecorder>> onLabels;
  for (LabelWidget* label : window_->centralWidget()->findChildren<LabelWidget*>())
    onLabels.push_back(std::make_unique<PaintRecorder>(label));

  ClickPoint(*window_, 3, 1);
  QTRY_VERIFY(!onBoard.painted.isEmpty());
  QApplication::processEvents();
  QCOMPARE(onBoard.painted, QRegion(board->PointRectInWidget(PointIndex(3, 1))));
  for (const auto& label : onLabels) QVERIFY(label->painted.isEmpty());
}

void MainWindowPlayTest::nextAndPreviousPuzzle() {
  ClickPoint(*window_, 2, 1);
  ClickLabel("NextButton");
  QCOMPARE(Label("PuzzleNumber")->Caption(), QStringLiteral("2"));
  QCOMPARE(Label("Level")->Caption(), QStringLiteral("2"));
  QCOMPARE(Label("StoneCount")->Caption(), QStringLiteral("2"));
  QCOMPARE(Look(1, 16), DrawnLook::Stone);
  QCOMPARE(Look(16, 16), DrawnLook::Stone);
  QCOMPARE(Look(2, 1), DrawnLook::Hidden);
  ClickLabel("PreviousButton");
  QCOMPARE(Label("PuzzleNumber")->Caption(), QStringLiteral("1"));
  QCOMPARE(Look(2, 1), DrawnLook::Stone);  // shown afresh
  QCOMPARE(Look(1, 16), DrawnLook::Hidden);
}

// A player who clicks quickly gets every click: the second click of a double click is a click
// on the board and on the buttons as much as the first.
void MainWindowPlayTest::everyClickOfADoubleClickCounts() {
  DoubleClickAt(*window_, pebron::testing::PointRectInClient(PointIndex(2, 1)).center());
  QCOMPARE(Look(2, 1), DrawnLook::Ring);
  QCOMPARE(window_->beeps, 1);  // the second click lands on the stone just taken

  window_.reset();
  std::string fivePuzzles = "5\n";
  for (int p = 1; p <= 5; ++p) fivePuzzles += pebron::testing::SetPuzzleLines(1, 1, {std::string(p, '.') + "o"});
  window_ = pebron::testing::OpenWindow(*folder_, pebron::testing::Crlf(fivePuzzles));
  QVERIFY(window_);
  const QPoint next = Label("NextButton")->geometry().center();
  DoubleClickAt(*window_, next);
  DoubleClickAt(*window_, next);
  QCOMPARE(Label("PuzzleNumber")->Caption(), QStringLiteral("5"));
}

// The path cells list the record of a cleared puzzle on a click on "第"; the puzzle menu's
// commands move the board to the puzzle they choose.
void MainWindowPlayTest::recordPathAndMenuCommands() {
  for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {3, 2}, {3, 3}}) ClickPoint(*window_, x, y);
  ClickLabel("NumberBefore");
  const char* const steps[] = {" 2, 1", " 3, 1", " 3, 2", " 3, 3"};
  for (int k = 0; k < 4; ++k) {
    const QByteArray name = QByteArray("PathCell(") + QByteArray::number(k) + ")";
    QVERIFY(Label(name.constData())->isVisible());
    QCOMPARE(Label(name.constData())->Caption(), QString::fromUtf8(steps[k]));
  }
  QVERIFY(!Label("PathCell(4)")->isVisible());
  QCOMPARE(Label("RecordLength")->Caption(), QStringLiteral(" 3"));

  Trigger("StartFromFirstUnclearedItem");  // the first puzzle not cleared
  QCOMPARE(Label("PuzzleNumber")->Caption(), QStringLiteral("2"));
  QVERIFY(!Label("PathCell(0)")->isVisible());
  Trigger("StartFromFirstItem");
  QCOMPARE(Label("PuzzleNumber")->Caption(), QStringLiteral("1"));
  QCOMPARE(Label("Status")->Caption(), QStringLiteral("07-08-16 ｸﾘｱ"));
  pebron::testing::AnswerBoxes([this] { Trigger("ResetRecordsItem"); }, {QStringLiteral("はい")});
  Trigger("StartFromFirstUnclearedItem");  // every puzzle is uncleared again
  QCOMPARE(Label("PuzzleNumber")->Caption(), QStringLiteral("1"));
  QCOMPARE(Label("Status")->Caption(), QStringLiteral("---"));
}

// "第" and "問" list nothing while the puzzle is not cleared. Once it is, they list its record in
// white on the window's green, and the list stays until the puzzle is shown again.
void MainWindowPlayTest::recordPathOnlyForAClearedPuzzleUntilShownAgain_data() {
  QTest::addColumn<QString>("shownAgainBy");
  QTest::newRow("restart") << "RestartButton";
  QTest::newRow("next") << "NextButton";
}

void MainWindowPlayTest::recordPathOnlyForAClearedPuzzleUntilShownAgain() {
  QFETCH(QString, shownAgainBy);
  ClickLabel("NumberBefore");
  ClickLabel("NumberAfter");
  QCOMPARE(WhiteInPathList(), 0);
  QVERIFY(Label("RecordLength")->Caption().isEmpty());

  for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {3, 2}, {3, 3}}) ClickPoint(*window_, x, y);
  QCOMPARE(WhiteInPathList(), 0);  // the new record shows only on request
  ClickLabel("NumberAfter");
  QVERIFY(Label("PathCell(3)")->isVisible());
  const QImage drawn = Drawn(*window_);
  QCOMPARE(drawn.pixelColor(Label("PathCell(0)")->geometry().topLeft()), QColor(0x00, 0x80, 0x00));
  QVERIFY(WhiteInPathList() > 40);

  ClickLabel(shownAgainBy.toUtf8().constData());
  QCOMPARE(WhiteInPathList(), 0);
  for (int k = 0; k < 4; ++k)
    QVERIFY(!Label(QStringLiteral("PathCell(%1)").arg(k).toUtf8().constData())->isVisible());
  QVERIFY(Label("RecordLength")->Caption().isEmpty());
  ClickLabel("NumberBefore");  // puzzle 2 after next is not cleared; puzzle 1 after restart is
  QCOMPARE(WhiteInPathList() > 0, shownAgainBy == "RestartButton");
}

void MainWindowPlayTest::damagedSetIsReportedAndNothingWritten() {
  TempFolder folder;
  folder.Write("MENDATA.txt", pebron::testing::Crlf("1\n1\n4\n\"0110\"\n"));
  CountingMainWindow window(folder.Path());
  bool loaded = true;
  // The box offers an empty set or the end (nothing is bundled here); the end is what Escape
  // gives.
  const auto boxes = pebron::testing::AnswerBoxes([&] { loaded = window.StartUp(); }, {"Escape"});
  QVERIFY(!loaded);
  QCOMPARE(boxes.size(), size_t(1));
  QVERIFY2(boxes[0].text.contains(QStringLiteral("MENDATA.txt")), qPrintable(boxes[0].text));
  QVERIFY2(boxes[0].text.contains(QStringLiteral("4 行目")), qPrintable(boxes[0].text));
  QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
  QCOMPARE(boxes[0].buttons, QStringList({"空の問題集で始める", "終了する"}));
  QCOMPARE(boxes[0].defaultButton, QStringLiteral("終了する"));
  QVERIFY(!window.isVisible());
  QCOMPARE(QDir(QString::fromStdString(folder.Path())).entryList(QDir::Files), QStringList{"MENDATA.txt"});
}

// A named pipe (nothing ever written into it), a link to /dev/zero, and a file of 100 MB in a
// data file's place: the start does not wait on any of them, nor read them; the box names the
// file and says what stands there, and the game ends, writing nothing.
void MainWindowPlayTest::noPlainFileInADataFilesPlaceIsReportedAtOnce_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("what");
  QTest::addColumn<QString>("says");
  QTest::newRow("the set: a named pipe") << "MENDATA.txt" << "pipe" << "普通のファイルではなく、名前付きパイプです。";
  QTest::newRow("the set: /dev/zero") << "MENDATA.txt" << "zero" << "普通のファイルではなく、デバイスです。";
  QTest::newRow("the records: a named pipe") << "MYDATA.txt" << "pipe" << "普通のファイルではなく、名前付きパイプです。";
  QTest::newRow("the records: 100 MB") << "MYDATA.txt" << "large" << "ゲームのデータファイルにしては大きすぎます。";
}

void MainWindowPlayTest::noPlainFileInADataFilesPlaceIsReportedAtOnce() {
  QFETCH(QString, file);
  QFETCH(QString, what);
  QFETCH(QString, says);
  TempFolder folder;
  folder.Write("MENDATA.txt", pebron::testing::TwoPuzzleSet());
  const std::string path = folder.File(file.toStdString());
  std::filesystem::remove(path);
  if (what == "pipe") QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
  if (what == "zero") std::filesystem::create_symlink("/dev/zero", path);
  if (what == "large") {
    folder.Write(file.toStdString(), "");
    std::filesystem::resize_file(path, 100 << 20);
  }
  CountingMainWindow window(folder.Path());
  bool loaded = true;
  const auto boxes = pebron::testing::AnswerBoxes([&] { loaded = window.StartUp(); }, {"Escape"});
  QVERIFY(!loaded);
  QCOMPARE(boxes.size(), size_t(1));
  QVERIFY2(boxes[0].text.contains(QStringLiteral("「%1」").arg(file)), qPrintable(boxes[0].text));
  QVERIFY2(boxes[0].text.contains(says), qPrintable(boxes[0].text));
}

// Records of another set: the box names the file and its line. Enter, its default button, keeps
// the damaged file under another name and starts without records; the other button ends the
// game and writes nothing.
void MainWindowPlayTest::damagedRecordsAreSetAsideWithEnterOrEndTheGame_data() {
  QTest::addColumn<bool>("pressEnter");
  QTest::newRow("Enter: set aside and start") << true;
  QTest::newRow("the other button: end") << false;
}

void MainWindowPlayTest::damagedRecordsAreSetAsideWithEnterOrEndTheGame() {
  QFETCH(bool, pressEnter);
  TempFolder folder;
  folder.Write("MENDATA.txt", pebron::testing::TwoPuzzleSet());
  const std::string damaged = pebron::testing::Crlf("1\n1,\"07-08-16\",3\n");
  folder.Write("MYDATA.txt", damaged);
  CountingMainWindow window(folder.Path());
  QStringList texts;
  QStringList buttons;
  bool loaded = !pressEnter;
  WithEachModal([&] { loaded = window.StartUp(); },
                [&](QWidget* modal) {
                  auto* box = qobject_cast<QMessageBox*>(modal);
                  if (!box || texts.contains(box->text())) return;
                  texts << box->text();
                  if (texts.size() > 1) return;  // what was done: closed as it is
                  for (QAbstractButton* button : box->buttons()) buttons << button->text();
                  if (const char* shots = std::getenv("PEBRON_SCREENSHOTS"))
                    box->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/damaged_records_box.png"));
                  if (pressEnter) QTest::keyClick(box, Qt::Key_Return);
                  else box->buttons().at(buttons.indexOf(QStringLiteral("終了する")))->click();
                });
  QVERIFY(!texts.isEmpty());
  QVERIFY2(texts[0].contains(QStringLiteral("「MYDATA.txt」")), qPrintable(texts[0]));
  QVERIFY2(texts[0].contains(QStringLiteral("3 行目")), qPrintable(texts[0]));  // where the file ends too early
  QCOMPARE(buttons.size(), 2);
  QVERIFY(buttons.contains(QStringLiteral("記録なしで始める")));
  QCOMPARE(loaded, pressEnter);
  const QStringList files = QDir(QString::fromStdString(folder.Path())).entryList(QDir::Files);
  if (pressEnter) {
    QCOMPARE(files.size(), 2);
    const QString aside = files.filter(QStringLiteral("MYDATA-")).value(0);
    // The name is told once the file is renamed.
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts[1].contains(QStringLiteral("「%1」").arg(aside)), qPrintable(texts[1] + " / " + aside));
    QCOMPARE(folder.Read(aside.toStdString()), damaged);
    auto* status = window.centralWidget()->findChild<LabelWidget*>(QStringLiteral("Status"));
    QCOMPARE(status->Caption(), QStringLiteral("---"));
  } else {
    QCOMPARE(texts.size(), 1);
    QCOMPARE(files, QStringList({"MENDATA.txt", "MYDATA.txt"}));
    QCOMPARE(folder.Read("MYDATA.txt"), damaged);
  }
}

// A read-only disk: the box says before the choice that the file cannot be set aside and that
// the game will write nothing; Enter starts the game all the same, and a clear says it was not
// written.
void MainWindowPlayTest::damagedRecordsOnAReadOnlyDiskStillPlay() {
  SmallDisk disk;
  if (!disk.Mounted()) QSKIP("cannot mount a small file system here");
  disk.Write("MENDATA.txt", pebron::testing::TwoPuzzleSet());
  disk.Write("MYDATA.txt", pebron::testing::Crlf("1\n1,\"07-08-16\",3\n"));
  QVERIFY(disk.MakeReadOnly());
  const auto before = disk.Snapshot();
  CountingMainWindow window(disk.Path());
  QString offer;
  bool loaded = false;
  WithEachModal([&] { loaded = window.StartUp(); },
                [&](QWidget* modal) {
                  auto* box = qobject_cast<QMessageBox*>(modal);
                  if (!box || !offer.isEmpty()) return;
                  offer = box->text();
                  if (const char* shots = std::getenv("PEBRON_SCREENSHOTS"))
                    box->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/damaged_records_read_only_box.png"));
                  QTest::keyClick(box, Qt::Key_Return);
                });
  QVERIFY(loaded);
  QVERIFY2(offer.contains(QStringLiteral("を別の名前で残せません。")), qPrintable(offer));
  QVERIFY2(offer.contains(QStringLiteral("読み取り専用のディスクです。")), qPrintable(offer));
  QVERIFY2(offer.contains(QStringLiteral("この回は何も書き込みません。")), qPrintable(offer));

  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const auto boxes = CloseMessageBoxes([&] {
    for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {3, 2}, {3, 3}}) ClickPoint(window, x, y);
  });
  QCOMPARE(boxes.size(), size_t(1));
  QVERIFY2(boxes[0].text.contains(QStringLiteral("には書き込みません。")), qPrintable(boxes[0].text));
  QVERIFY(disk.Snapshot() == before);
}

void MainWindowPlayTest::failedWriteIsReportedAndPlayGoesOn() {
  // A folder where the record file should be: it cannot be replaced.
  QVERIFY(QDir(QString::fromStdString(folder_->Path())).mkdir(QStringLiteral("MYDATA.txt")));
  const auto boxes = CloseMessageBoxes([this] {
    for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {3, 2}, {3, 3}}) ClickPoint(*window_, x, y);
  });
  QCOMPARE(boxes.size(), size_t(1));
  QVERIFY(boxes[0].text.contains(QStringLiteral("MYDATA.txt")));
  // In Japanese, and without claiming a previous file that a folder cannot be.
  QVERIFY2(boxes[0].text.contains(QStringLiteral("同じ名前のフォルダーがあります。")), qPrintable(boxes[0].text));
  QVERIFY2(!boxes[0].text.contains(QStringLiteral("前のファイル")), qPrintable(boxes[0].text));
  QCOMPARE(Label("Status")->Caption(), QStringLiteral("ｸﾘｱ! 記録更新"));
  ClickLabel("RestartButton");
  QCOMPARE(Look(2, 1), DrawnLook::Stone);
}

PEBRON_WINDOW_TEST_MAIN(MainWindowPlayTest)
#include "main_window_play_test.moc"
