// The menu commands that open the secondary windows, the version box and exit, run from the
// main window's menus: each window opens modally over the main window with its design and
// leaves the game as it was; exit writes nothing. The resets have tests of their own
// (resets_window_test).
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <memory>

#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "ui/design_fonts.h"
#include "ui/label_widget.h"
#include "window_test_main.h"
// Qt's moc cannot read the game core's Japanese identifiers; the test class needs none of them.
#ifndef Q_MOC_RUN
#include "game/game.h"
#endif

using pebron::testing::ClickPoint;
using pebron::testing::CloseModalWindows;
using pebron::testing::CountingMainWindow;
using pebron::testing::Drawn;
using pebron::testing::TempFolder;
using pebron::ui::LabelWidget;

namespace {

// The game as it stands: its data and its play, the window's client area as drawn, and both files.
struct GameSnapshot {
  pebron::StoredData data;
  std::vector<pebron::Point> path;
  int puzzle;
  // The client area of the main window as drawn, compared pixel for pixel, so any change in what
  // the window shows counts as a change.
  QImage drawn;
  std::string set;
  std::string records;
  // The names of the files in the game's folder, so a file created by a window (and not only a
  // changed one) shows up.
  QStringList files;
};

// Drawn needs a non-const window, hence the const_cast; the snapshot only reads from it.
GameSnapshot Snapshot(const CountingMainWindow& window, const TempFolder& folder) {
  return {window.game().Data(), window.game().CurrentPlay().Path(), window.game().PuzzleNumber(),
          Drawn(const_cast<CountingMainWindow&>(window)),
          folder.Read("MENDATA.txt"),
          folder.Read("MYDATA.txt"),
          QDir(QString::fromStdString(folder.Path())).entryList(QDir::Files)};
}

void CompareSnapshots(const GameSnapshot& before, const GameSnapshot& after) {
  QVERIFY2(before.data == after.data, "the game data changed");
  QVERIFY2(before.path == after.path && before.puzzle == after.puzzle, "the play changed");
  QVERIFY2(before.drawn == after.drawn, "the main window shows something else");
  QCOMPARE(after.set, before.set);
  QCOMPARE(after.records, before.records);
  QCOMPARE(after.files, before.files);
}

// Samples one pixel two in from the top-left corner, a point taken to lie in the window's own
// background and not under any child widget.
QColor BackgroundOf(QWidget* window) { return window->grab().toImage().pixelColor(2, 2); }

}  // namespace

// Each test gets a fresh folder and a freshly opened main window from init, and cleanup drops
// both.
class WindowCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  // Run once before any test: the layout checks below (wrapped lines, text heights) depend on the
  // fonts the design's names resolve to.
  void initTestCase() { pebron::ui::RegisterFontSubstitutes(); }
  void init();
  // The window goes first, so nothing still holds the folder's files when the folder is removed.
  void cleanup() { window_.reset(); folder_.reset(); }

  void eachWindowOpensModallyAndChangesNothing_data();
  void eachWindowOpensModallyAndChangesNothing();
  void rulesWindowShowsTheRulesAndTheIllustration();
  void pictureWindowsShowTheirPictures_data();
  void pictureWindowsShowTheirPictures();
  void recordsWindowShowsTheRecordsAsTheyAreNow();
  void versionBoxShowsTwoLinesAndAnEmptyOne();
  void exitAndCloseBoxWriteNothing_data();
  void exitAndCloseBoxWriteNothing();

 private:
  // Expects an action with this object name among the menu bar's children.
  void Trigger(const char* menuItem) {
    window_->menuBar()->findChild<QAction*>(QString::fromUtf8(menuItem))->trigger();
  }
  // Runs a menu command and hands its one modal window to `look`.
  void OpenWithMenu(const char* menuItem, const std::function<void(QWidget*)>& look) {
    // CloseModalWindows runs the command, hands each modal window that opens to `look`, closes it
    // and returns how many it saw; exactly one must open per command.
    const int seen = CloseModalWindows([&] { Trigger(menuItem); }, look);
    QCOMPARE(seen, 1);
  }
  LabelWidget* Label(const char* name) const {
    return window_->centralWidget()->findChild<LabelWidget*>(QString::fromUtf8(name));
  }
  // Takes all four stones of puzzle 1 in one stroke: (2,1) to (3,1), a right turn, then (3,2) and
  // (3,3), three moves in all.
  void ClearPuzzle1() {
    for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {3, 2}, {3, 3}}) ClickPoint(*window_, x, y);
  }

  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<CountingMainWindow> window_;
};

// Runs before each test function and each data row, so no state carries over between them.
void WindowCommandsTest::init() {
  folder_ = std::make_unique<TempFolder>();
  window_ = pebron::testing::OpenWindow(*folder_);
  QVERIFY(window_);
}

// The version row leaves the name empty and the size and colour null, because the lambda stops
// before those checks for the message box.
void WindowCommandsTest::eachWindowOpensModallyAndChangesNothing_data() {
  QTest::addColumn<QString>("menuItem");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QSize>("client");
  QTest::addColumn<QColor>("background");
  QTest::newRow("rules") << "RulesItem" << "RulesWindow" << "ルールの説明" << QSize(671, 265) << QColor(0xFFFFC0);
  QTest::newRow("how to play") << "PlayHelpItem" << "PlayHelpWindow" << "操作方法" << QSize(808, 496) << QColor(0xFFFFC0);
  QTest::newRow("how to edit") << "EditorHelpItem" << "EditorHelpWindow" << "面エディタ操作方法" << QSize(808, 496)
                               << QColor(0xFFFFC0);
  QTest::newRow("records") << "ShowRecordsItem" << "RecordsWindow" << "記録の表示" << QSize(200, 457) << QColor(0xC0FFFF);
  QTest::newRow("version") << "VersionItem" << "" << "バージョン情報" << QSize() << QColor();
}

// In the middle of a play, so that there is a play state to keep.
void WindowCommandsTest::eachWindowOpensModallyAndChangesNothing() {
  QFETCH(QString, menuItem);
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(QSize, client);
  QFETCH(QColor, background);
  // One click starts a play, with a path of one point, so there is a play state for the snapshot
  // to hold.
  ClickPoint(*window_, 2, 1);
  const GameSnapshot before = Snapshot(*window_, *folder_);

  // The temporary QByteArray lives until the end of this whole statement, so the pointer stays
  // valid for the entire OpenWithMenu call.
  OpenWithMenu(menuItem.toUtf8().constData(), [&](QWidget* opened) {
    // Both window-modal and application-modal are accepted; only a non-modal window fails.
    QVERIFY(opened->windowModality() != Qt::NonModal);
    QCOMPARE(opened->parentWidget(), window_.get());
    QCOMPARE(opened->windowTitle(), caption);
    if (name.isEmpty()) return;  // the version box: its own test
    QCOMPARE(opened->objectName(), name);
    // For the records window, the width includes the frame but the height is the widget's own, so
    // the two are read differently.
    if (name == QStringLiteral("RecordsWindow")) {  // its outer width is set, frame included
      QCOMPARE(opened->frameGeometry().width(), client.width());
      QCOMPARE(opened->height(), client.height());
    } else {
      QCOMPARE(opened->size(), client);
    }
    QCOMPARE(BackgroundOf(opened), background);
    const Qt::WindowFlags flags = opened->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // The title bar offers only the close button.
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint)));
  });
  // Once `look` returns and the window is closed, no modal widget may remain open.
  QVERIFY(!QApplication::activeModalWidget());
  CompareSnapshots(before, Snapshot(*window_, *folder_));
  // Continuing from (2,1) to (3,1) is a legal move, so no beep and a path of two points show that
  // the play resumed where it stood.
  ClickPoint(*window_, 3, 1);  // and the play goes on where it was
  QCOMPARE(window_->beeps, 0);
  QCOMPARE(window_->game().CurrentPlay().Path().size(), size_t(2));
}

void WindowCommandsTest::rulesWindowShowsTheRulesAndTheIllustration() {
  // Opened twice: the first opening overwrites the rules text, and the second must show the
  // original again, so the text is set each time the window opens.
  for (int opening = 0; opening < 2; ++opening) {
    OpenWithMenu("RulesItem", [&](QWidget* rules) {
      // The window is a top-level window, so this is its position on the screen.
      QCOMPARE(rules->pos(), QPoint(192, 149));
      auto* text = rules->findChild<QTextEdit*>(QStringLiteral("RulesText"));
      QVERIFY(text);
      QCOMPARE(text->geometry(), QRect(16, 104, 449, 137));
      QCOMPARE(text->toPlainText(), QStringLiteral("基本ルール\n"
                                                    "①石はどこからでも取り始めてよい。\n"
                                                    "②石のない所には移動できない。\n"
                                                    "③石を取った所で、直進と右折・左折はできる。\n"
                                                    "④後退と斜め方向には移動できない。\n"
                                                    "⑤石を飛び越して取ることはできない。\n"));
      // All six lines show, none is wrapped or cut off at the bottom.
      QCOMPARE(text->document()->blockCount(), 7);
      // The trailing newline makes an empty seventh block; each of the seven must lay out as a
      // single line, so none wraps.
      for (auto block = text->document()->begin(); block.isValid(); block = block.next())
        QCOMPARE(block.layout()->lineCount(), 1);
      // The sixth line, descenders included, ends inside the box.
      const QTextLayout* sixth = text->document()->findBlockByNumber(5).layout();
      const QTextLine line = sixth->lineAt(0);
      // The bottom of the sixth line's glyphs is the block's top plus the line's top plus ascent
      // and descent, and it must not pass 137, the box's height.
      QVERIFY(sixth->position().y() + line.y() + line.ascent() + line.descent() <= 137);
      QVERIFY(text->isReadOnly());
      if (opening == 0) text->setPlainText(QStringLiteral("書き換え"));  // the next opening starts afresh

      auto* title = rules->findChild<LabelWidget*>(QStringLiteral("Title"));
      QCOMPARE(title->geometry(), QRect(24, 32, 145, 37));
      QCOMPARE(title->Caption(), QStringLiteral("ペブロン"));
      const QImage drawn = rules->grab().toImage();
      // (20,28) lies inside the title panel (16,24,161,57) but outside the title label, which
      // starts at (24,32); (16,40) is on the panel's left edge.
      QCOMPARE(drawn.pixelColor(20, 28), QColor(0xC0C0FF));  // the title panel round the title
      QCOMPARE(drawn.pixelColor(16, 40), QColor(Qt::black));  // its border

      auto* picture = rules->findChild<QLabel*>(QStringLiteral("Picture"));
      QCOMPARE(picture->geometry(), QRect(488, 48, 161, 196));
      QCOMPARE(picture->pixmap().size(), QSize(161, 196));

      // The goal and the record, in the room beside the title panel, clear of the design's
      // controls, every line whole.
      auto* goal = rules->findChild<QTextEdit*>(QStringLiteral("GoalText"));
      QVERIFY(goal);
      QCOMPARE(goal->toPlainText(), QStringLiteral("全部の石を一筆の道順で取ればクリア。\n"
                                                    "道順の長さは、進んだマス目の数。\n"
                                                    "いちばん長い道順でのクリアが記録になる。\n"));
      QVERIFY(goal->isReadOnly());
      // The first rectangle is the title panel checked above; the goal text must overlap neither
      // it, the rules text nor the picture.
      for (const QRect& design : {QRect(16, 24, 161, 57), text->geometry(), picture->geometry()})
        QVERIFY(!goal->geometry().intersects(design));
      // The goal text must also lie wholly inside the window.
      QVERIFY(QRect(QPoint(0, 0), rules->size()).contains(goal->geometry()));
      for (auto block = goal->document()->begin(); block.isValid(); block = block.next())
        QCOMPARE(block.layout()->lineCount(), 1);
      const QTextLayout* third = goal->document()->findBlockByNumber(2).layout();
      // Here the whole line height counts, not just ascent plus descent, against the goal box's
      // own height.
      QVERIFY(third->position().y() + third->lineAt(0).y() + third->lineAt(0).height() <= goal->height());
      if (opening == 1) {
        // A screenshot of the second opening, saved only when the variable names a folder.
        const QString shots = qEnvironmentVariable("PEBRON_SCREENSHOT_DIR");
        if (!shots.isEmpty()) rules->grab().save(shots + QStringLiteral("/rules_window.png"));
      }
    });
  }
}

void WindowCommandsTest::pictureWindowsShowTheirPictures_data() {
  QTest::addColumn<QString>("menuItem");
  QTest::newRow("PlayHelpWindow") << "PlayHelpItem";
  QTest::newRow("EditorHelpWindow") << "EditorHelpItem";
}

void WindowCommandsTest::pictureWindowsShowTheirPictures() {
  QFETCH(QString, menuItem);
  OpenWithMenu(menuItem.toUtf8().constData(), [](QWidget* window) {
    auto* picture = window->findChild<QLabel*>(QStringLiteral("Picture"));
    QVERIFY(picture);
    QCOMPARE(picture->geometry(), QRect(16, 16, 771, 461));
    QCOMPARE(picture->pixmap().size(), QSize(771, 461));
  });
}

void WindowCommandsTest::recordsWindowShowsTheRecordsAsTheyAreNow() {
  // Each call opens the records window anew and reads rows 0 to 2, so the result shows the records
  // as they are at that moment.
  auto rows = [this] {
    QStringList seen;
    OpenWithMenu("ShowRecordsItem", [&seen](QWidget* records) {
      for (int j = 0; j < 3; ++j)
        seen << records->findChild<LabelWidget*>(QStringLiteral("RecordRow(%1)").arg(j))->Caption();
    });
    return seen;
  };
  // The set has two puzzles, so the third row is empty, and dashes stand for a puzzle not yet
  // cleared.
  QCOMPARE(rows(), QStringList({"第 1問 1 -------- --", "第 2問 2 -------- --", ""}));
  ClearPuzzle1();
  // After the clear, puzzle 1's row carries a clear's fields and the length 3, the three moves of
  // ClearPuzzle1.
  QCOMPARE(rows(), QStringList({"第 1問 1 07-08-16 3", "第 2問 2 -------- --", ""}));
}

void WindowCommandsTest::versionBoxShowsTwoLinesAndAnEmptyOne() {
  OpenWithMenu("VersionItem", [](QWidget* opened) {
    // qobject_cast gives null if the modal window is not a QMessageBox, which QVERIFY then
    // catches.
    auto* box = qobject_cast<QMessageBox*>(opened);
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("バージョン情報"));
    QCOMPARE(box->icon(), QMessageBox::NoIcon);
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(box->button(QMessageBox::Ok)->icon().isNull());
    const QStringList lines = box->text().split(u'\n');
    QCOMPARE(lines.size(), 3);
    // PEBRON_VERSION must expand to a string literal to join the literal here.
    QCOMPARE(lines[0], QStringLiteral("ペブロン Version " PEBRON_VERSION));
    QVERIFY(lines[1].isEmpty());
    // Only that the third line has some visible text is checked; its wording is not.
    QVERIFY(!lines[2].trimmed().isEmpty());
  });
}

void WindowCommandsTest::exitAndCloseBoxWriteNothing_data() {
  QTest::addColumn<bool>("fromMenu");
  QTest::newRow("ペブロンの終了") << true;
  QTest::newRow("close box") << false;
}

// In the middle of a play, after a clear of another puzzle: the files stay as that clear left them.
void WindowCommandsTest::exitAndCloseBoxWriteNothing() {
  QFETCH(bool, fromMenu);
  // The clear writes the records, then puzzle 2 starts and one click begins a play, so the exit
  // happens in the middle of a play.
  ClearPuzzle1();
  Trigger("StartFromFirstUnclearedItem");
  ClickPoint(*window_, 1, 16);
  // Read after the clear, so the comparisons below catch only writes made at exit.
  const std::string set = folder_->Read("MENDATA.txt");
  const std::string records = folder_->Read("MYDATA.txt");
  // Both ways out must close the window without writing.
  if (fromMenu) Trigger("QuitItem");
  else window_->close();
  QVERIFY(!window_->isVisible());
  QCOMPARE(folder_->Read("MENDATA.txt"), set);
  QCOMPARE(folder_->Read("MYDATA.txt"), records);
  // Exactly the two files remain, so neither way out leaves an extra file behind.
  QCOMPARE(QDir(QString::fromStdString(folder_->Path())).entryList(QDir::Files),
           QStringList({"MENDATA.txt", "MYDATA.txt"}));
}

// Supplies the test program's main for this class.
PEBRON_WINDOW_TEST_MAIN(WindowCommandsTest)
#include "window_commands_test.moc"
