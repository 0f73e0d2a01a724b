// The game's entry point.
#include <QApplication>
#include <QMainWindow>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("ペブロン"));
  auto* client = new QWidget;
  client->setFixedSize(1016, 714);
  window.setCentralWidget(client);
  window.show();
  return app.exec();
}
