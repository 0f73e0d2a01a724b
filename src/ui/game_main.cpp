#include "ui/game_main.h"

#include <QApplication>
#include <cstdlib>

#include "store/mypath.h"
#include "ui/design_fonts.h"
#include "ui/form1.h"

namespace pebron::ui {

void PrepareGameApplication() {
  // The layout is in pixels: scale the whole window by whole steps on a high-DPI screen.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

int RunGame(QApplication& app) {
  RegisterFontSubstitutes();
  Form1 window(Mypath());
  if (!window.Form_Load()) return EXIT_FAILURE;
  window.PlaceOnScreen();
  window.show();
  return app.exec();
}

}  // namespace pebron::ui
