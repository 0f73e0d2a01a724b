// window_grabs OUTDIR [REFDIR]: draws every window of the game, in the states a player sees,
// into PNG files in OUTDIR; with REFDIR, compares each with the file of the same name there and
// prints how many pixels differ. A change that must not alter the look of any window is checked
// with it: grabs before, grabs after, 0 differing pixels.
//
// The window is driven as a player drives it: clicks at the pixels of the board and of the
// buttons, and the menu items found by their captions, so the grabs never depend on how the code
// names things. The game runs over a folder of its own with the bundled set; the date is fixed.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop_screen.h"
#include "main_window_fixture.h"
#include "modal_watcher.h"
#include "ui/design_fonts.h"
#include "ui/game_main.h"

using namespace pebron;
using namespace pebron::testing;

namespace {

struct Grab {
  QString name;
  QImage image;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

QAction* MenuItem(QMainWindow& window, const QString& caption) {
  for (QAction* action : window.menuBar()->findChildren<QAction*>())
    if (action->text() == caption) return action;
  std::fprintf(stderr, "window_grabs: no menu item %s\n", qPrintable(caption));
  std::exit(2);
}

// Runs `command` and grabs every modal window it opens before closing it.
void GrabModals(std::vector<Grab>& grabs, const QString& name, const std::function<void()>& command) {
  int n = 0;
  CloseModalWindows(command, [&](QWidget* window) {
    QApplication::processEvents();
    grabs.push_back({QStringLiteral("%1-%2").arg(name).arg(n++), window->grab().toImage()});
  });
}

void GrabMain(std::vector<Grab>& grabs, QMainWindow& window, const QString& name) {
  QApplication::processEvents();
  grabs.push_back({name, window.grab().toImage()});
}

// The centre of a rectangle of the window's client area, as the design places it.
void ClickButton(QMainWindow& window, int x, int y, int w, int h) { ClickAt(window, QPoint(x + w / 2, y + h / 2)); }

std::vector<Grab> GrabEverything(const std::string& bundledSet) {
  std::vector<Grab> grabs;
  TempFolder folder;
  auto window = pebron::testing::OpenWindow(folder, bundledSet);
  if (!window) {
    std::fprintf(stderr, "window_grabs: the window did not open\n");
    std::exit(2);
  }
  GrabMain(grabs, *window, QStringLiteral("main-start"));

  // Puzzle 1 of the bundled set: the first stones of its path, then a refused click.
  ClickPoint(*window, 5, 6);
  ClickPoint(*window, 6, 6);
  ClickPoint(*window, 6, 7);
  ClickPoint(*window, 1, 1);
  GrabMain(grabs, *window, QStringLiteral("main-taken"));

  ClickButton(*window, 696, 533, 132, 36);  // 一手戻る
  GrabMain(grabs, *window, QStringLiteral("main-undone"));
  ClickButton(*window, 840, 589, 132, 36);  // 次の問題
  GrabMain(grabs, *window, QStringLiteral("main-next"));
  ClickButton(*window, 754, 229, 37, 37);  // 第: the recorded path, of which there is none
  GrabMain(grabs, *window, QStringLiteral("main-no-record-path"));

  GrabModals(grabs, QStringLiteral("selection"), [&] { MenuItem(*window, QStringLiteral("選択した面から始める(&S)"))->trigger(); });
  GrabModals(grabs, QStringLiteral("records"), [&] { MenuItem(*window, QStringLiteral("記録の表示(&J)"))->trigger(); });
  GrabModals(grabs, QStringLiteral("rules"), [&] { MenuItem(*window, QStringLiteral("ルールの説明(&R)"))->trigger(); });
  GrabModals(grabs, QStringLiteral("play-help"), [&] { MenuItem(*window, QStringLiteral("操作方法(&F)"))->trigger(); });
  GrabModals(grabs, QStringLiteral("editor-help"), [&] { MenuItem(*window, QStringLiteral("面エディタ操作方法(&D)"))->trigger(); });
  GrabModals(grabs, QStringLiteral("version"), [&] { MenuItem(*window, QStringLiteral("バージョン情報(&V)"))->trigger(); });

  GrabModals(grabs, QStringLiteral("editor-open"), [&] { MenuItem(*window, QStringLiteral("面エディタ(&E)"))->trigger(); });
  ClickPoint(*window, 2, 2);
  ClickPoint(*window, 2, 5);
  ClickPoint(*window, 6, 5);
  GrabMain(grabs, *window, QStringLiteral("main-editor"));
  // 面の消去 asks before the stones placed go: the question grabbed, and はい.
  int asked = 0;
  WithEachModal([&] { ClickButton(*window, 696, 432, 132, 36); },  // 面の消去
                [&](QWidget* modal) {
                  QApplication::processEvents();
                  grabs.push_back({QStringLiteral("editor-clear-%1").arg(asked++), modal->grab().toImage()});
                  if (auto* box = qobject_cast<QMessageBox*>(modal))
                    for (QAbstractButton* button : box->buttons())
                      if (button->text() == QStringLiteral("はい")) button->click();
                });
  GrabMain(grabs, *window, QStringLiteral("main-editor-cleared"));
  return grabs;
}

// A small set whose first puzzle is cleared by the window itself, for the clear and the record.
std::vector<Grab> GrabClear() {
  std::vector<Grab> grabs;
  TempFolder folder;
  auto window = pebron::testing::OpenWindow(folder);
  if (!window) std::exit(2);
  GrabModals(grabs, QStringLiteral("clear"), [&] {
    ClickPoint(*window, 2, 1);
    ClickPoint(*window, 3, 1);
    ClickPoint(*window, 3, 2);
    ClickPoint(*window, 3, 3);
  });
  GrabMain(grabs, *window, QStringLiteral("main-cleared"));
  ClickButton(*window, 873, 229, 37, 37);  // 問: the recorded path
  GrabMain(grabs, *window, QStringLiteral("main-record-path"));
  GrabModals(grabs, QStringLiteral("records-one-cleared"), [&] { MenuItem(*window, QStringLiteral("記録の表示(&J)"))->trigger(); });
  return grabs;
}

long long DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  long long differing = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int column = 0; column < x.width(); ++column)
      if (x.pixel(column, row) != y.pixel(column, row)) ++differing;
  return differing;
}

}  // namespace

int main(int argc, char* argv[]) {
  UseDesktopSizedScreen();
  ui::PrepareGameApplication();
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: window_grabs OUTDIR [REFDIR]\n");
    return 2;
  }
  ui::RegisterFontSubstitutes();
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  std::vector<Grab> grabs = GrabEverything(ReadFile(PEBRON_ASSETS_DIR "MENDATA.txt"));
  for (Grab& grab : GrabClear()) grabs.push_back(std::move(grab));

  int status = 0;
  for (const Grab& grab : grabs) {
    const QString file = grab.name + QStringLiteral(".png");
    grab.image.save(out + QStringLiteral("/") + file);
    if (argc < 3) {
      std::printf("%s %dx%d\n", qPrintable(file), grab.image.width(), grab.image.height());
      continue;
    }
    const QImage reference(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/") + file);
    const long long differing = reference.isNull() ? -1 : DifferingPixels(grab.image, reference);
    if (differing != 0) status = 1;
    if (differing < 0)
      std::printf("%-28s no reference of the same size\n", qPrintable(file));
    else
      std::printf("%-28s %lld pixels differ\n", qPrintable(file), differing);
  }
  return status;
}
