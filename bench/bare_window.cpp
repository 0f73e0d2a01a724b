// A bare Qt main window of WIDTH × HEIGHT pixels, menu bar and all taken as its client area,
// that stays until it is closed: what any Qt Widgets program costs at the least, for the window
// benchmark to compare the game with.
//
//   bare_window WIDTH HEIGHT
#include <QApplication>
#include <QMainWindow>
#include <QWidget>
#include <cstdlib>

int main(int argc, char* argv[]) {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  QApplication app(argc, argv);
  if (argc != 3) return 2;
  QMainWindow window;
  auto* client = new QWidget;
  client->setFixedSize(std::atoi(argv[1]), std::atoi(argv[2]));
  window.setCentralWidget(client);
  window.show();
  return app.exec();
}
