// The main window under a real window manager (openbox on Xvfb, on_openbox.sh), started as the
// program starts it: at the first start, and at a size remembered from the last, the whole
// window, its frame included, lies on the screen from the moment it first shows; and the keys,
// given through the X server as a player types them, reach the board and not the menu bar, so
// that a plain letter opens no menu, even after a menu was used, while Alt and a letter still
// does. Each test runs on screens of the sizes CMakeLists.txt gives it; screenshots go to
// PEBRON_SCREENSHOT_DIR.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>
#include <optional>

#include "game/game.h"
#include "main_window_fixture.h"
#include "store/point.h"
#include "ui/design_fonts.h"
#include "ui/main_window_layout.h"
#include "window_test_main.h"

using pebron::testing::CountingMainWindow;
using pebron::testing::TempFolder;

namespace {

constexpr QSize Design{1016, 714};

// The settings folder of a test, for as long as it lives, holding what `contents` says.
class SettingsFolder {
 public:
  explicit SettingsFolder(const std::string& contents = {}) {
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder_.Path()));
    if (contents.empty()) return;
    QDir().mkpath(QString::fromStdString(folder_.File("pebron")));
    folder_.Write("pebron/pebron.conf", contents);
  }

 private:
  TempFolder folder_;
};

// Where the window stood and how large it was when it was first drawn on the screen.
class FirstShowing : public QObject {
 public:
  explicit FirstShowing(QMainWindow& window) : window_(window) { window.centralWidget()->installEventFilter(this); }
  std::optional<QRect> frame;
  std::optional<QSize> client;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !frame) {
      frame = window_.frameGeometry();
      client = window_.centralWidget()->size();
    }
    return false;
  }

 private:
  QMainWindow& window_;
};

// The game over a fresh folder, started as the program starts it: sized and placed for the screen,
// then shown; the window manager has then had its moment to frame it.
struct StartedGame {
  explicit StartedGame(const TempFolder& folder) {
    folder.Write("MENDATA.txt", pebron::testing::TwoPuzzleSet());
    window = std::make_unique<CountingMainWindow>(folder.Path());
    if (!window->StartUp()) {
      window.reset();
      return;
    }
    window->PlaceOnScreen();
    first = std::make_unique<FirstShowing>(*window);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) window.reset();
    QTest::qWait(300);
  }
  std::unique_ptr<CountingMainWindow> window;
  std::unique_ptr<FirstShowing> first;
};

void SaveScreen(QMainWindow& window, const QString& name) {
  const QString folder = qEnvironmentVariable("PEBRON_SCREENSHOT_DIR");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  const QSize screen = window.screen()->size();
  window.screen()->grabWindow(0).save(
      folder + QStringLiteral("/%1_%2x%3.png").arg(name).arg(screen.width()).arg(screen.height()));
}

// Runs xdotool with `arguments`, the window's events flowing meanwhile: what it types and clicks
// goes through the X server to whichever window has the keyboard or lies under the pointer.
bool Xdotool(const QStringList& arguments) {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), arguments);
  if (!xdotool.waitForStarted()) return false;
  // The events processed meanwhile may themselves see xdotool end; after that waitForFinished
  // answers false at once, so the loop asks the process's state.
  while (xdotool.state() != QProcess::NotRunning && !xdotool.waitForFinished(10))
    QCoreApplication::processEvents();
  QTest::qWait(150);  // for the events it made to arrive
  return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

bool ClickOnScreen(QPoint at) {
  return Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                  QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
}

bool Type(const QString& keys) { return Xdotool({QStringLiteral("key"), keys}); }

}  // namespace

class WindowManagerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pebron::ui::RegisterFontSubstitutes(); }
  void wholeWindowOnTheScreenFromTheFirstShowing_data();
  void wholeWindowOnTheScreenFromTheFirstShowing();
  void lettersOpenNoMenuAltAndALetterDo();
};

void WindowManagerTest::wholeWindowOnTheScreenFromTheFirstShowing_data() {
  QTest::addColumn<std::string>("settings");
  QTest::addColumn<QSize>("remembered");
  QTest::newRow("first start") << std::string() << QSize();
  QTest::newRow("remembered 800 x 560") << std::string("[window]\nwidth=800\nheight=560\n") << QSize(800, 560);
}

void WindowManagerTest::wholeWindowOnTheScreenFromTheFirstShowing() {
  QFETCH(std::string, settings);
  QFETCH(QSize, remembered);
  const SettingsFolder settingsFolder(settings);
  const TempFolder folder;
  StartedGame game(folder);
  QVERIFY(game.window);
  CountingMainWindow& window = *game.window;
  const QRect available = window.screen()->availableGeometry();
  const QRect frame = window.frameGeometry();
  const QSize client = window.centralWidget()->size();
  SaveScreen(window, QString::fromStdString(remembered.isValid() ? "remembered" : "first_start"));
  QVERIFY2(frame.height() > window.height() && frame.width() >= window.width(), "the window manager framed the window");
  QVERIFY2(available.contains(frame), "the whole window lies on the screen, its frame included");
  QVERIFY(game.first->frame);
  QVERIFY2(available.contains(*game.first->frame), "it lay on the screen from the moment it first showed");
  QCOMPARE(*game.first->client, client);

  const QSize around = frame.size() - client;  // the frame and the menu bar
  if (remembered.isValid() && (remembered + around).height() <= available.height()) {
    QCOMPARE(client, remembered);
  } else if ((Design + around).height() <= available.height()) {
    QCOMPARE(client, Design);
  } else {
    // As large as the screen lets it be, its proportions kept.
    QCOMPARE(frame.height(), available.height());
    QVERIFY(std::abs(double(client.width()) / client.height() - double(Design.width()) / Design.height()) < 0.005);
  }
}

// A player uses a menu with the mouse, takes a stone, then types letters: none opens a menu, "x"
// after "p" does not end the game; Alt+H opens the help menu, and once it is closed the board has
// the keyboard again.
void WindowManagerTest::lettersOpenNoMenuAltAndALetterDo() {
  const SettingsFolder settings;
  const TempFolder folder;
  StartedGame game(folder);
  QVERIFY(game.window);
  CountingMainWindow& window = *game.window;
  window.activateWindow();
  QTRY_VERIFY(window.isActiveWindow());
  QWidget* board = window.centralWidget()->findChild<QWidget*>(QStringLiteral("Board"));
  QVERIFY(board);

  QMenuBar* bar = window.menuBar();
  QAction* help = bar->findChild<QMenu*>(QStringLiteral("HelpMenu"))->menuAction();
  const QPoint helpTitle = bar->mapToGlobal(bar->actionGeometry(help).center());
  QVERIFY(ClickOnScreen(helpTitle));
  QTRY_VERIFY(QApplication::activePopupWidget());
  QVERIFY(Type(QStringLiteral("Escape")));  // closes it, as a player leaves a menu
  QTRY_VERIFY(!QApplication::activePopupWidget());

  const QPoint stone = window.centralWidget()->mapToGlobal(
      pebron::testing::PointRectInClient(pebron::PointIndex(2, 1)).center());
  QVERIFY(ClickOnScreen(stone));
  QCOMPARE(window.game().CurrentPlay().Path().size(), size_t(1));

  // The underlined letters of the menus and of their items; "h", ヘルプ's, is ヒント's own key.
  for (const char* letter : {"p", "x", "a", "o"}) {
    QVERIFY(Type(QString::fromLatin1(letter)));
    QVERIFY2(!QApplication::activePopupWidget(), letter);
    QVERIFY2(window.isVisible(), letter);
  }
  QCOMPARE(window.game().CurrentPlay().Path().size(), size_t(1));
  QCOMPARE(window.game().PuzzleNumber(), 1);
  QCOMPARE(QApplication::focusWidget(), board);

  QVERIFY(Type(QStringLiteral("alt+h")));
  QTRY_VERIFY(QApplication::activePopupWidget());
  QCOMPARE(QApplication::activePopupWidget(), bar->findChild<QMenu*>(QStringLiteral("HelpMenu")));
  SaveScreen(window, QStringLiteral("help_menu_by_alt_h"));
  QVERIFY(Type(QStringLiteral("Escape")));
  QVERIFY(Type(QStringLiteral("Escape")));
  QTRY_VERIFY(!QApplication::activePopupWidget());
  QTRY_COMPARE(QApplication::focusWidget(), board);
  QVERIFY(Type(QStringLiteral("p")));
  QVERIFY(Type(QStringLiteral("x")));
  QVERIFY(!QApplication::activePopupWidget());
  QVERIFY(window.isVisible());
}

PEBRON_WINDOW_TEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
