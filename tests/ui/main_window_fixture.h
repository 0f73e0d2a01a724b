// What the window tests share: a main window over a temporary folder holding a small puzzle
// set, with its beeps and sounds counted instead of made; clicking as a player does; reading
// back from the window's pixels what the board shows at a point; and dealing with the modal
// windows an action opens.
#pragma once

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "store/point.h"
#include "support/sample_files.h"
#include "support/temp_folder.h"
#include "ui/board_geometry.h"
#include "ui/main_window.h"

namespace pebron::testing {

class CountingMainWindow : public ui::MainWindow {
 public:
  explicit CountingMainWindow(const std::string& folder) : MainWindow(folder, folder) {}
  void Beep() override { ++beeps; }
  void PlaySound(GameSound sound) override { sounds.push_back(sound); }
  std::string SystemDate() override { return "2007-08-16"; }

  int beeps = 0;
  std::vector<GameSound> sounds;
};

// Puzzle 1: the hook (2,1) → (3,1) → (3,2) → (3,3), a right move, a turn down and straight on.
// Puzzle 2: two stones at (1,16) and (16,16).
inline std::string TwoPuzzleSet() {
  std::vector<std::string> corners(16);
  corners[15] = "o..............o";
  return Crlf("2\n" + SetPuzzleLines(1, 4, kHook) + SetPuzzleLines(2, 2, corners));
}

// Starts the game as a player does, over a fresh folder holding `set`: the window loads, shows
// and is on screen. Null, with the test failed, when it does not get that far.
inline std::unique_ptr<CountingMainWindow> OpenWindow(const TempFolder& folder, const std::string& set = TwoPuzzleSet()) {
  folder.Write("MENDATA.txt", set);
  auto window = std::make_unique<CountingMainWindow>(folder.Path());
  if (!window->StartUp()) return nullptr;
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
  return window;
}

inline QRect PointRectInClient(int index) {
  const ui::PixelRect r = ui::PointRect(index);
  return {r.x, r.y, r.width, r.height};
}

// Clicks the pixel `at` of the client area on whatever control lies there, as a player would.
inline void ClickAt(QMainWindow& window, QPoint at) {
  QWidget* client = window.centralWidget();
  QWidget* target = client->childAt(at);
  if (!target) target = client;
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(client, at));
}

// A double click on the pixel `at` of the client area as the window system brings it: two quick
// presses, of which Qt makes the second a double click. Each of the two is a click of its own.
inline void DoubleClickAt(QMainWindow& window, QPoint at) {
  QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, window.centralWidget()->mapTo(&window, at));
}

inline void ClickPoint(QMainWindow& window, int x, int y) {
  ClickAt(window, PointRectInClient(PointIndex(x, y)).center());
}

// The client area as drawn, pixel for pixel.
inline QImage Drawn(QMainWindow& window) { return window.centralWidget()->grab().toImage(); }

enum class DrawnLook { Hidden, Ring, Stone };

// Reads the look of a point from its 25 × 25 rectangle, leaving out the two grid lines that
// cross it: a stone is a black disc, a ring a thin dark outline, a hidden point plain board.
inline DrawnLook LookAt(const QImage& client, int index) {
  const QRect rect = PointRectInClient(index);
  const ui::PixelRect column = ui::VerticalLine(PointColumn(index) - 1);
  const ui::PixelRect row = ui::HorizontalLine(PointRow(index) - 1);
  int dark = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if (x >= column.x && x < column.x + column.width) continue;
      if (y >= row.y && y < row.y + row.height) continue;
      const QColor c = client.pixelColor(x, y);
      // black, or black blended with the yellow board or the green window; not the red marks
      if (c.red() < 160 && c.green() < 100 && c.blue() < 100) ++dark;
    }
  if (dark > 150) return DrawnLook::Stone;
  if (dark > 10) return DrawnLook::Ring;
  return DrawnLook::Hidden;
}

// Whether a red arrow mark shows on a point.
inline bool MarkAt(const QImage& client, int index) {
  const QRect rect = PointRectInClient(index);
  int red = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QColor c = client.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
    }
  return red > 10;
}

// Runs `action`, handing every modal window it opens to `handle`, and closes the window as its
// close box would when `handle` left it open. A repeating timer watches for it, because the
// window opens only once the action is under way: a zero-time single shot could run before
// that, and the action would then wait forever.
inline void WithEachModal(const std::function<void()>& action, const std::function<void(QWidget*)>& handle) {
  QTimer watcher;
  watcher.setInterval(10);
  QObject::connect(&watcher, &QTimer::timeout, [&handle] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    handle(modal);
    if (modal->isVisible()) modal->close();
  });
  watcher.start();
  action();
}

// A message box seen while an action ran.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  bool buttonIcon;  // whether the OK button shows an icon
};

// Runs `action`, pressing OK on every message box it opens and noting what each one said.
inline std::vector<SeenBox> CloseMessageBoxes(const std::function<void()>& action) {
  std::vector<SeenBox> seen;
  WithEachModal(action, [&seen](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return;
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    seen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(), ok && !ok->icon().isNull()});
    if (ok) ok->click();
  });
  return seen;
}

// A message box seen while an action ran, and how it was answered.
struct AnsweredBox {
  QString text;
  QStringList buttons;  // in the order shown
  QString defaultButton;
  QString escapeButton;
  QMessageBox::Icon icon;
};

// Runs `action`, answering every message box it opens in turn: a box with several buttons with
// the next of `answers`, which is a button's caption, or "Enter" or "Escape" pressed on the box
// as keys; a box with OK alone with OK. What each box showed is noted.
inline std::vector<AnsweredBox> AnswerBoxes(const std::function<void()>& action, QStringList answers) {
  std::vector<AnsweredBox> seen;
  WithEachModal(action, [&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box || !box->isVisible()) return;
    AnsweredBox noted{box->text(), {}, box->defaultButton() ? box->defaultButton()->text() : QString(),
                      box->escapeButton() ? box->escapeButton()->text() : QString(), box->icon()};
    for (QAbstractButton* button : box->buttons()) noted.buttons << button->text();
    seen.push_back(noted);
    // For looking at: every box answered, numbered in the order seen.
    static int shot = 0;
    if (const char* shots = std::getenv("PEBRON_SCREENSHOTS"))
      box->grab().save(QStringLiteral("%1/answered_box_%2.png").arg(QString::fromLocal8Bit(shots)).arg(++shot));
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      ok->click();
      return;
    }
    if (answers.isEmpty()) return;  // closed as its close box would
    const QString answer = answers.takeFirst();
    if (answer == QStringLiteral("Enter")) QTest::keyClick(box, Qt::Key_Return);
    else if (answer == QStringLiteral("Escape")) QTest::keyClick(box, Qt::Key_Escape);
    else
      for (QAbstractButton* button : box->buttons())
        if (button->text() == answer) button->click();
  });
  return seen;
}

}  // namespace pebron::testing
