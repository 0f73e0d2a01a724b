// The cost of the player's clicks in the real main window, offscreen: from the mouse event to
// the end of the repaint it causes. A take of a stone (ring and arrow on one point), an undo,
// and showing a puzzle (restart: the whole board), each over many events; medians and the
// 99th percentile.
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ui/board_widget.h"
#include "ui/design_fonts.h"
#include "ui/main_window.h"
#include "ui/game_main.h"
#include "ui/label_widget.h"

namespace {

// Two puzzles of 100 stones each, on different points, so that going from one to the other
// redraws most of the board. The first two stones of puzzle 1 are neighbours in row 1.
QByteArray LargestPuzzleSet() {
  QByteArray text = "2\r\n";
  for (int puzzle = 0; puzzle < 2; ++puzzle) {
    text += "1\r\n100\r\n";
    int placed = 0;
    for (int y = 1; y <= 16; ++y) {
      QByteArray row(16, '0');
      for (int x = 1; x <= 16; ++x)
        if (placed < 100 && ((x + y) % 5 == 0) == (puzzle == 1)) {
          row[x - 1] = '1';
          ++placed;
        }
      text += "\"" + row + "\"\r\n";
    }
  }
  return text;
}

void Click(QWidget* widget, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  QCoreApplication::sendEvent(widget, &release);
}

// Watches the board's paint events: whether one came, and how many pixels it painted.
class PaintWatch : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      painted = true;
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += r.width() * r.height();
    }
    return false;
  }
  bool painted = false;
  long long pixels = 0;
};

struct Measured {
  double ms;
  long long pixels;  // of the board repainted
};

// The click, then everything it caused up to the end of its repaint.
Measured TimedClick(QWidget* widget, QPoint at, PaintWatch& watch) {
  watch.painted = false;
  watch.pixels = 0;
  QElapsedTimer timer;
  timer.start();
  Click(widget, at);
  while (!watch.painted && timer.nsecsElapsed() < 200'000'000) QCoreApplication::processEvents();
  return {static_cast<double>(timer.nsecsElapsed()) / 1e6, watch.pixels};
}

// Settles whatever a click left to do, untimed.
void Settle(QWidget* widget, QPoint at, PaintWatch& watch) { TimedClick(widget, at, watch); }

void Report(const char* what, std::vector<Measured> runs) {
  std::sort(runs.begin(), runs.end(), [](const Measured& a, const Measured& b) { return a.ms < b.ms; });
  std::printf("%-40s %9.3f %9.3f %9lld %7zu\n", what, runs[runs.size() / 2].ms, runs[runs.size() * 99 / 100].ms,
              runs[runs.size() / 2].pixels, runs.size());
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // A repaint is due as soon as the event loop is idle, rather than on the platform's update
  // timer, so that what is timed is the work and not the wait.
  qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
  pebron::ui::PrepareGameApplication();
  QApplication app(argc, argv);
  pebron::ui::RegisterFontSubstitutes();

  QTemporaryDir folder;
  QFile set(folder.filePath("MENDATA.txt"));
  if (!set.open(QIODevice::WriteOnly) || set.write(LargestPuzzleSet()) < 0) return 1;
  set.close();

  const std::string gameFolder = (folder.path() + "/").toStdString();
  pebron::ui::MainWindow window(gameFolder, gameFolder);
  if (!window.StartUp()) return 1;
  window.show();
  QCoreApplication::processEvents();

  auto* board = window.findChild<pebron::ui::BoardWidget*>();
  auto* undo = window.findChild<pebron::ui::LabelWidget*>(QStringLiteral("UndoButton"));
  auto* next = window.findChild<pebron::ui::LabelWidget*>(QStringLiteral("NextButton"));
  const QPoint first = board->PointRectInWidget(0).center();   // (1,1)
  const QPoint second = board->PointRectInWidget(1).center();  // (2,1), straight on from it
  const QPoint button(20, 18);

  PaintWatch watch;
  board->installEventFilter(&watch);
  const int events = argc > 1 ? std::atoi(argv[1]) : 2000;
  std::vector<Measured> takes, undos, shows;
  for (int i = 0; i < events; ++i) {
    Settle(board, first, watch);
    takes.push_back(TimedClick(board, second, watch));
    undos.push_back(TimedClick(undo, button, watch));
    Settle(undo, button, watch);
    if (i % 4 == 0) {
      shows.push_back(TimedClick(next, button, watch));  // to puzzle 2
      Settle(next, button, watch);                       // and back to puzzle 1
    }
  }
  std::printf("%-40s %9s %9s %9s %7s\n", "offscreen, milliseconds", "median", "p99", "pixels", "events");
  Report("take a stone (ring and arrow)", takes);
  Report("undo a take", undos);
  Report("next puzzle: 100 stones for 100 others", shows);
  return 0;
}
