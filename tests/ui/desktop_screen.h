// The offscreen platform shows one screen of 800 × 600 pixels, smaller than most of the game's
// windows, which would then open scaled down to fit it. The window tests draw on a screen of a
// desktop's size instead, where every window opens at its design size, as on the player's
// desktop. Call it before the application object is built; other platforms are left alone.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtGlobal>

namespace pebron::testing {

inline void UseDesktopSizedScreen() {
  if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return;
  const QString config = QDir::tempPath() + QStringLiteral("/pebron-offscreen-screen-%1.json").arg(QCoreApplication::applicationPid());
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  file.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1200,)"
             R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
}

}  // namespace pebron::testing
