#include "ui/game_main.h"

#include <QApplication>
#include <QLockFile>
#include <cstdlib>

#include "store/game_folders.h"
#include "store/mypath.h"
#include "ui/design_fonts.h"
#include "ui/form1.h"

namespace pebron::ui {

void PrepareGameApplication() {
  // The layout is in pixels: scale the whole window by whole steps on a high-DPI screen.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

int RunGame(QApplication& app) {
  // The desktop matches the window to the game's desktop entry, and so to its icon, by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(PEBRON_APP_ID));
  RegisterFontSubstitutes();
  const GameFolders folders = ChooseGameFolders(Mypath(), PlayerEnvironment::OfThisProcess());
  Form1 window(folders.data, folders.sounds);
  if (auto error = PreparePlayerFolder(folders)) {
    window.LoadFailed(*error);
    return EXIT_FAILURE;
  }
  // One running copy per data folder: a second copy would write its records over the first
  // one's. The lock of a copy that crashed is taken over, as its process is gone. A folder where
  // no lock can be made cannot be written to either, so the game then goes on without one.
  QLockFile lock(QString::fromStdString(folders.data) + QStringLiteral(".pebron.lock"));
  lock.setStaleLockTime(0);
  if (!lock.tryLock() && lock.error() == QLockFile::LockFailedError) {
    window.MessageBox("ペブロンはこのデータフォルダーですでに動いています。\n" + folders.data +
                      "\n先に起動したほうをお使いください。");
    return EXIT_FAILURE;
  }
  if (!window.Form_Load()) return EXIT_FAILURE;
  window.PlaceOnScreen();
  window.show();
  return app.exec();
}

}  // namespace pebron::ui
