// A program that starts like the game (or, built with PEBRON_BARE_WINDOW, as a bare Qt main
// window of the size given on its command line) and, once its first frame has been painted,
// writes the monotonic clock in nanoseconds and the window's width and height to standard
// output. The start-up benchmark runs it and takes the time from just before it started to that
// moment, and gives the bare window the game's window size, menu bar included. The program then
// goes on for half a second, so that its peak memory includes whatever it sets up once it is on
// screen, and ends.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#ifndef PEBRON_BARE_WINDOW
#include "ui/game_main.h"
#endif

namespace {

// Reports after the first paint: a zero timer started from the first paint event runs once
// that paint has finished and the frame has gone to the screen.
class FirstFrame : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType()) {
      seen_ = true;
      const QSize size = static_cast<QWidget*>(watched)->window()->size();
      QTimer::singleShot(0, [size] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld %d %d\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, size.width(),
                    size.height());
        std::fflush(stdout);
        QTimer::singleShot(500, [] { std::_Exit(0); });
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
#ifdef PEBRON_BARE_WINDOW
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  QApplication app(argc, argv);
  FirstFrame firstFrame;
  app.installEventFilter(&firstFrame);
  QMainWindow window;
  auto* client = new QWidget;
  client->setFixedSize(argc == 3 ? std::atoi(argv[1]) : 1016, argc == 3 ? std::atoi(argv[2]) : 714);
  window.setCentralWidget(client);
  window.show();
  return app.exec();
#else
  pebron::ui::PrepareGameApplication();
  QApplication app(argc, argv);
  FirstFrame firstFrame;
  app.installEventFilter(&firstFrame);
  return pebron::ui::RunGame(app);
#endif
}
