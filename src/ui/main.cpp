// The game's entry point.
#include <QApplication>

#include "ui/game_main.h"

int main(int argc, char* argv[]) {
  pebron::ui::PrepareGameApplication();
  QApplication app(argc, argv);
  return pebron::ui::RunGame(app);
}
