// The game's entry point.
#include <QApplication>

#include "ui/game_main.h"

int main(int argc, char* argv[]) {
  // Answered before Qt looks for a display, which a terminal without one does not have.
  if (const auto status = pebron::ui::AnswerCommandLine(argc, argv)) return *status;
  pebron::ui::PrepareGameApplication();
  QApplication app(argc, argv);
  return pebron::ui::RunGame(app);
}
