#include "ui/settings_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace pebron::ui {
namespace {

const QString SoundEffectsKey = QStringLiteral("sound/effects");
const QString WindowWidthKey = QStringLiteral("window/width");
const QString WindowHeightKey = QStringLiteral("window/height");

// A whole number of pixels written as digits alone.
std::optional<int> Pixels(const QString& text) {
  if (text.isEmpty() || text.size() > 6) return std::nullopt;
  for (const QChar c : text)
    if (!c.isDigit() || c.unicode() > 0x7F) return std::nullopt;
  const int value = text.toInt();
  if (value <= 0) return std::nullopt;
  return value;
}

}  // namespace

// Qt's own location for settings would take a relative XDG_CONFIG_HOME as it is, and write the
// settings into whatever folder the game was started from.
QString SettingsFile() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (!QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
  return base + QStringLiteral("/pebron/pebron.conf");
}

GameSettings ReadSettings() {
  GameSettings read;
  const QString path = SettingsFile();
  const QFileInfo file(path);
  if (!file.exists() || (file.isFile() && file.size() == 0)) return read;
  const QSettings settings(path, QSettings::IniFormat);
  // A file that holds neither setting, or a group of one without it, is no settings file of the
  // game's.
  const QStringList groups = settings.childGroups();
  bool intact = file.isFile() && settings.status() == QSettings::NoError &&
                (settings.contains(SoundEffectsKey) || settings.contains(WindowWidthKey) ||
                 settings.contains(WindowHeightKey)) &&
                (!groups.contains(QStringLiteral("sound")) || settings.contains(SoundEffectsKey)) &&
                (!groups.contains(QStringLiteral("window")) || settings.contains(WindowWidthKey) ||
                 settings.contains(WindowHeightKey));
  if (intact && settings.contains(SoundEffectsKey)) {
    const QString value = settings.value(SoundEffectsKey).toString();
    intact = value == QLatin1String("true") || value == QLatin1String("false");
    read.soundEffects = value == QLatin1String("true");
  }
  if (intact && (settings.contains(WindowWidthKey) || settings.contains(WindowHeightKey))) {
    const auto width = Pixels(settings.value(WindowWidthKey).toString());
    const auto height = Pixels(settings.value(WindowHeightKey).toString());
    intact = width && height;
    if (intact) read.windowSize = QSize(*width, *height);
  }
  if (!intact) return {false, std::nullopt, std::nullopt};
  return read;
}

void WriteSoundEffects(bool on) {
  QSettings settings(SettingsFile(), QSettings::IniFormat);
  settings.setValue(SoundEffectsKey, on);
  settings.sync();
}

void WriteWindowSize(QSize size) {
  QSettings settings(SettingsFile(), QSettings::IniFormat);
  settings.setValue(WindowWidthKey, size.width());
  settings.setValue(WindowHeightKey, size.height());
  settings.sync();
}

}  // namespace pebron::ui
