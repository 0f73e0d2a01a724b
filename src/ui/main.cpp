// The game's entry point: the application, the fonts, the main window over the data files in
// the program's folder. A data file that cannot be read has been reported by the window; the
// program then ends without showing it and without writing anything.
#include <QApplication>
#include <cstdlib>

#include "store/mypath.h"
#include "ui/design_fonts.h"
#include "ui/form1.h"

int main(int argc, char* argv[]) {
  // The layout is in pixels: scale the whole window by whole steps on a high-DPI screen.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  QApplication app(argc, argv);
  pebron::ui::RegisterFontSubstitutes();

  pebron::ui::Form1 window(pebron::Mypath());
  if (!window.Form_Load()) return EXIT_FAILURE;
  window.PlaceOnScreen();
  window.show();
  return app.exec();
}
