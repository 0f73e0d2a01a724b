// Makes the three pictures of the rules and help windows:
//   make_pictures OUTDIR   writes OUTDIR/rules.png, OUTDIR/play_guide.png, OUTDIR/editor_guide.png
// The copies in assets/ were made with it. The two guides show the real main window, so run it
// again whenever the window's looks change. It draws offscreen unless told another platform.
#include <QApplication>
#include <QImage>
#include <QString>
#include <cstdio>

#include "rules_illustration.h"
#include "screen_guides.h"
#include "ui/design_fonts.h"
#include "ui/game_main.h"

namespace {

bool Save(const QImage& picture, const QString& path) {
  if (picture.isNull() || !picture.save(path, "PNG")) {
    std::fprintf(stderr, "make_pictures: cannot make %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The guides show the window as the player sees it: prepared as the game prepares it.
  pebron::ui::PrepareGameApplication();
  QApplication app(argc, argv);
  pebron::ui::RegisterFontSubstitutes();
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_pictures OUTDIR\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
  const bool written = Save(pebron::pictures::DrawRulesIllustration(), folder + "rules.png") &&
                       Save(pebron::pictures::DrawPlayGuide(), folder + "play_guide.png") &&
                       Save(pebron::pictures::DrawEditorGuide(), folder + "editor_guide.png");
  return written ? 0 : 1;
}
