// A program that starts like the game (or, built with PEBRON_BARE_WINDOW, as a bare Qt main
// window of the same size) and, once its first frame has been painted, writes the monotonic
// clock in nanoseconds to standard output. The start-up benchmark runs it and takes the time
// from just before it started to that moment. It then goes on for half a second, so that its
// peak memory includes whatever the program sets up once it is on screen, and ends.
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
      QTimer::singleShot(0, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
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
  client->setFixedSize(1016, 714);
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
