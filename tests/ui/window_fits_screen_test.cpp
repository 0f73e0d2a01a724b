// The main window on real screens of other sizes than its design's, under Xvfb (on_xvfb.sh): on
// a small screen it opens whole and scaled down, its proportions kept; enlarged to twice the
// design it draws everything twice as large; at any size a puzzle is cleared by clicks at the
// scaled points; its size is remembered across a restart where it still fits. Each test that
// needs a screen of a given size is run on one (CMakeLists.txt); screenshots go to
// PEBRON_SCREENSHOT_DIR.
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <cmath>
#include <memory>
#include <optional>

#include "game/game.h"
#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "game/screen.h"
#include "ui/client_area.h"
#include "ui/design_fonts.h"
#include "ui/label_widget.h"
#include "ui/main_window_layout.h"
#include "ui/window_commands.h"
#include "ui/window_fit.h"
#include "window_test_main.h"

using pebron::testing::CountingMainWindow;
using pebron::testing::TempFolder;

namespace {

constexpr QSize Design{1016, 714};

// A game over a fresh folder, with a settings folder of its own, started as the program starts
// it: sized and placed for the screen, then shown.
struct StartedGame {
  explicit StartedGame(const TempFolder& folder) {
    folder.Write("MENDATA.txt", pebron::testing::TwoPuzzleSet());
    window = std::make_unique<CountingMainWindow>(folder.Path());
    if (!window->StartUp()) return;
    window->PlaceOnScreen();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) window.reset();
    QTest::qWait(100);  // the window is placed again once shown
  }
  std::unique_ptr<CountingMainWindow> window;
};

// The settings folder of a test, for as long as it lives.
class SettingsFolder {
 public:
  SettingsFolder() { qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder_.Path())); }
  QString File() const { return QString::fromStdString(folder_.File("pebron/pebron.conf")); }
  void Write(const QByteArray& contents) const {
    QDir().mkpath(QString::fromStdString(folder_.File("pebron")));
    folder_.Write("pebron/pebron.conf", contents.toStdString());
  }
  QByteArray Bytes() const {
    QFile in(File());
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }

 private:
  TempFolder folder_;
};

QWidget* Client(QMainWindow& window) { return window.centralWidget(); }

QRect PointRectInClientOf(int x, int y) { return pebron::testing::PointRectInClient(pebron::PointIndex(x, y)); }

// Where the design's pixel lands: the design, scaled to fit the client area, lies in its middle.
struct Expected {
  explicit Expected(QSize client)
      : factor(std::min(double(client.width()) / Design.width(), double(client.height()) / Design.height())),
        origin((client.width() - Design.width() * factor) / 2, (client.height() - Design.height() * factor) / 2) {}
  QPointF At(QPointF design) const { return origin + design * factor; }
  QRectF Rect(const QRect& design) const { return {At(design.topLeft()), QSizeF(design.size()) * factor}; }
  double factor;
  QPointF origin;
};

// Each edge of `actual` within a pixel of `expected`.
bool Near(const QRect& actual, const QRectF& expected) {
  return std::abs(actual.left() - expected.left()) <= 1 && std::abs(actual.top() - expected.top()) <= 1 &&
         std::abs(actual.x() + actual.width() - expected.right()) <= 1 &&
         std::abs(actual.y() + actual.height() - expected.bottom()) <= 1;
}

// A click through the window system's events at the middle of a board point, scaled.
void ClickScaledPoint(QMainWindow& window, int x, int y) {
  const Expected scale(Client(window)->size());
  const QPointF centre = scale.Rect(PointRectInClientOf(x, y)).center();
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                    Client(window)->mapTo(&window, centre.toPoint()));
}

void SaveScreen(QMainWindow& window, const char* name) {
  const QString folder = qEnvironmentVariable("PEBRON_SCREENSHOT_DIR");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  window.screen()->grabWindow(0).save(folder + QStringLiteral("/%1.png").arg(QString::fromUtf8(name)));
}

}  // namespace

class WindowFitsScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pebron::ui::RegisterFontSubstitutes(); }
  void startingClientSize_data();
  void startingClientSize();
  void smallScreenShowsTheWholeWindowScaledDown();
  void enlargedWindowScalesEverything();
  void spareRoomIsGreenWithTheDesignCentred();
  void sizeIsRememberedAcrossARestart();
  void damagedSettingsOpenAsWithoutThemAndAreKept();
  void otherWindowsFitATinyScreen();

 private:
  // Clears puzzle 1 of the two-puzzle set by clicks at the scaled points, and checks that it is.
  void ClearPuzzleOne(CountingMainWindow& window, const TempFolder& folder);
};

void WindowFitsScreenTest::startingClientSize_data() {
  QTest::addColumn<QSize>("room");
  QTest::addColumn<std::optional<QSize>>("remembered");
  QTest::addColumn<QSize>("size");
  const std::optional<QSize> none;
  QTest::newRow("room to spare: the design") << QSize(1920, 1100) << none << Design;
  QTest::newRow("exactly the design") << Design << none << Design;
  QTest::newRow("too low: scaled to the height") << QSize(1024, 571) << none << QSize(813, 571);
  QTest::newRow("too narrow: scaled to the width") << QSize(800, 1000) << none << QSize(800, 562);
  QTest::newRow("tiny: never below half the design") << QSize(300, 200) << none << QSize(508, 357);
  QTest::newRow("remembered, and it fits") << QSize(1920, 1100) << std::optional(QSize(1500, 900)) << QSize(1500, 900);
  QTest::newRow("remembered larger than the room") << QSize(1024, 571) << std::optional(QSize(1500, 900))
                                                   << QSize(813, 571);
  QTest::newRow("remembered below the minimum") << QSize(1920, 1100) << std::optional(QSize(400, 300)) << Design;
}

void WindowFitsScreenTest::startingClientSize() {
  QFETCH(QSize, room);
  QFETCH(std::optional<QSize>, remembered);
  QFETCH(QSize, size);
  QCOMPARE(pebron::ui::StartingClientSize(Design, Design / 2, room, remembered), size);
}

void WindowFitsScreenTest::ClearPuzzleOne(CountingMainWindow& window, const TempFolder& folder) {
  for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {3, 2}, {3, 3}}) ClickScaledPoint(window, x, y);
  QCOMPARE(window.beeps, 0);
  const auto* status = Client(window)->findChild<pebron::ui::LabelWidget*>(QStringLiteral("Status"));
  QCOMPARE(status->Caption(), QStringLiteral("ｸﾘｱ! 記録更新"));
  QVERIFY(folder.Exists("MYDATA.txt"));
}

void WindowFitsScreenTest::smallScreenShowsTheWholeWindowScaledDown() {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  if (available.height() >= Design.height() + 40) QSKIP("needs a screen lower than the design (1024 × 600)");
  const SettingsFolder settings;
  const TempFolder folder;
  StartedGame game(folder);
  QVERIFY(game.window);
  CountingMainWindow& window = *game.window;
  QVERIFY2(available.contains(window.frameGeometry()), "the whole window lies on the screen");
  // As large as the screen lets it be, its proportions kept.
  const QSize client = Client(window)->size();
  QCOMPARE(client.height() + window.menuBar()->height(), available.height());
  QVERIFY(std::abs(double(client.width()) / client.height() - double(Design.width()) / Design.height()) < 0.005);
  const Expected scale(client);
  QVERIFY(scale.factor < 0.9);
  QVERIFY(Near(Client(window)->findChild<QWidget*>(QStringLiteral("Board"))->geometry(),
               scale.Rect(QRect(88, 120, 505, 505))));
  QVERIFY(Near(Client(window)->findChild<QWidget*>(QStringLiteral("UndoButton"))->geometry(),
               scale.Rect(QRect(696, 533, 132, 36))));
  SaveScreen(window, "small_screen_start");
  ClearPuzzleOne(window, folder);
  SaveScreen(window, "small_screen_cleared");
}

void WindowFitsScreenTest::enlargedWindowScalesEverything() {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  if (available.height() < 2 * Design.height() + 40) QSKIP("needs a screen twice the design's size");
  const SettingsFolder settings;
  const TempFolder folder;
  StartedGame game(folder);
  QVERIFY(game.window);
  CountingMainWindow& window = *game.window;
  QCOMPARE(Client(window)->size(), Design);  // it opens at the design size
  window.resize(2 * Design + QSize(0, window.menuBar()->height()));
  QTRY_COMPARE(Client(window)->size(), 2 * Design);
  QVERIFY(available.contains(window.frameGeometry()));
  for (const auto& [name, rect] : {std::pair{"Board", QRect(88, 120, 505, 505)},
                                   {"Title", QRect(702, 53, 257, 64)},
                                   {"UndoButton", QRect(696, 533, 132, 36)},
                                   {"PathCell(49)", QRect(568, 688, 49, 17)}})
    QCOMPARE(Client(window)->findChild<QWidget*>(QString::fromUtf8(name))->geometry(),
             QRect(rect.topLeft() * 2, rect.size() * 2));
  QTest::qWait(50);
  // Stones and the spaces between them, drawn twice as large: the middle of a stone is black, the
  // gap beside it, off the grid lines, the board's yellow.
  const QImage drawn = pebron::testing::Drawn(window);
  const QPoint stone = (PointRectInClientOf(2, 1).center() * 2);
  QCOMPARE(drawn.pixelColor(stone), QColor(Qt::black));
  QCOMPARE(drawn.pixelColor(stone + 2 * QPoint(15, 6)), QColor(0xFF, 0xFF, 0x00));
  SaveScreen(window, "enlarged_start");
  ClearPuzzleOne(window, folder);
  SaveScreen(window, "enlarged_cleared");
}

// Wider than the design's proportions: the design fills the height, green on either side.
void WindowFitsScreenTest::spareRoomIsGreenWithTheDesignCentred() {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  if (available.height() < 600) QSKIP("needs a screen of at least 1024 × 600");
  const SettingsFolder settings;
  const TempFolder folder;
  StartedGame game(folder);
  QVERIFY(game.window);
  CountingMainWindow& window = *game.window;
  const QSize client(std::min(available.width(), 1000), 420);
  window.resize(client + QSize(0, window.menuBar()->height()));
  QTRY_COMPARE(Client(window)->size(), client);
  QTest::qWait(50);
  const Expected scale(client);
  QVERIFY(scale.origin.x() > 50);
  QCOMPARE(scale.origin.y(), 0.0);
  QVERIFY(Near(Client(window)->findChild<QWidget*>(QStringLiteral("Board"))->geometry(),
               scale.Rect(QRect(88, 120, 505, 505))));
  const QImage drawn = pebron::testing::Drawn(window);
  const QColor green(0x00, 0x80, 0x00);
  for (int y : {0, client.height() / 2, client.height() - 1}) {
    QCOMPARE(drawn.pixelColor(2, y), green);
    QCOMPARE(drawn.pixelColor(client.width() - 3, y), green);
  }
  ClickScaledPoint(window, 2, 1);
  ClickScaledPoint(window, 3, 1);
  QCOMPARE(window.beeps, 0);
  for (auto [x, y] : {std::pair{2, 1}, {3, 1}})
    QCOMPARE(window.game().ScreenState().Circle(pebron::PointIndex(x, y)), pebron::CircleLook::Ring);
}

void WindowFitsScreenTest::sizeIsRememberedAcrossARestart() {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  if (available.height() < 600) QSKIP("needs a screen of at least 1024 × 600");
  const SettingsFolder settings;
  const TempFolder folder;
  const QSize chosen(700, 520);  // not the design's proportions: the player's to choose
  {
    StartedGame game(folder);
    QVERIFY(game.window);
    const QSize opened = Client(*game.window)->size();
    game.window->close();
    QVERIFY2(!QFile::exists(settings.File()), "a window closed at the size it opened at writes nothing");
    StartedGame again(folder);
    QVERIFY(again.window);
    QCOMPARE(Client(*again.window)->size(), opened);
    again.window->resize(chosen + QSize(0, again.window->menuBar()->height()));
    QTRY_COMPARE(Client(*again.window)->size(), chosen);
    again.window->close();
  }
  QSettings written(settings.File(), QSettings::IniFormat);
  QCOMPARE(written.value("window/width").toInt(), chosen.width());
  QCOMPARE(written.value("window/height").toInt(), chosen.height());
  {
    StartedGame game(folder);
    QVERIFY(game.window);
    QCOMPARE(Client(*game.window)->size(), chosen);
    QVERIFY(available.contains(game.window->frameGeometry()));
  }
  // A size that no longer fits the screen (another screen, another scaling) is not used.
  settings.Write(QByteArray("[window]\nwidth=") + QByteArray::number(available.width() + 100) + "\nheight=900\n");
  StartedGame game(folder);
  QVERIFY(game.window);
  QVERIFY(available.contains(game.window->frameGeometry()));
  const QSize client = Client(*game.window)->size();
  QVERIFY(std::abs(double(client.width()) / client.height() - double(Design.width()) / Design.height()) < 0.005);
}

void WindowFitsScreenTest::damagedSettingsOpenAsWithoutThemAndAreKept() {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  const SettingsFolder settings;
  const TempFolder folder;
  settings.Write("[window]\nwidth=700px\nheight=520\n");
  const QByteArray before = settings.Bytes();
  StartedGame game(folder);
  QVERIFY(game.window);
  const QSize opened = Client(*game.window)->size();
  QVERIFY(opened == Design || opened.height() + game.window->menuBar()->height() == available.height());
  game.window->resize(QSize(600, 450) + QSize(0, game.window->menuBar()->height()));
  QTRY_COMPARE(Client(*game.window)->size(), QSize(600, 450));
  game.window->close();
  QCOMPARE(settings.Bytes(), before);
}

// On a screen lower than the help windows, each opens whole on it, scaled down with its
// proportions kept; the stage selection dialog, which fits, keeps its design size.
void WindowFitsScreenTest::otherWindowsFitATinyScreen() {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  if (available.height() >= 496) QSKIP("needs a screen lower than the help windows (640 × 400)");
  const SettingsFolder settings;
  const TempFolder folder;
  StartedGame game(folder);
  QVERIFY(game.window);
  CountingMainWindow& window = *game.window;
  const struct {
    const char* name;
    QSize design;
    bool scaled;
    std::function<void()> open;
  } windows[] = {
      {"play_help", {808, 496}, true, [&] { pebron::ui::ShowPlayHelp(&window); }},
      {"rules", {671, 265}, true, [&] { pebron::ui::ShowRules(&window); }},
      {"stage_selection", {433, 371}, false, [&] { window.Execute(pebron::Command::StartFromSelection); }},
  };
  for (const auto& shown : windows) {
    QSize size;
    QRect frame;
    const int seen = pebron::testing::CloseModalWindows(shown.open, [&](QWidget* opened) {
      QTest::qWait(50);
      size = opened->size();
      frame = opened->frameGeometry();
      SaveScreen(window, shown.name);
    });
    QCOMPARE(seen, 1);
    QVERIFY2(available.contains(frame), shown.name);
    if (shown.scaled) {
      QVERIFY2(size.width() < shown.design.width(), shown.name);
      QVERIFY(std::abs(double(size.width()) / size.height() - double(shown.design.width()) / shown.design.height()) <
              0.01);
    } else {
      QCOMPARE(size, shown.design);
    }
  }
}

PEBRON_WINDOW_TEST_MAIN(WindowFitsScreenTest)
#include "window_fits_screen_test.moc"
