#include "ui/sound_effects_setting.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

namespace pebron::ui {
namespace {

const QString Key = QStringLiteral("sound/effects");

}  // namespace

// Qt's own location for settings would take a relative XDG_CONFIG_HOME as it is, and write the
// settings into whatever folder the game was started from.
QString SoundEffectsSetting::File() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (!QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
  return base + QStringLiteral("/pebron/pebron.conf");
}

SoundEffectsSetting::SoundEffectsSetting() : file_(File()) {
  const QFileInfo file(file_);
  if (!file.exists() || (file.isFile() && file.size() == 0)) return;
  const QSettings settings(file_, QSettings::IniFormat);
  const QString value = settings.value(Key).toString();
  if (settings.status() == QSettings::NoError && (value == QLatin1String("true") || value == QLatin1String("false"))) {
    on_ = value == QLatin1String("true");
  } else {
    mayWrite_ = false;
  }
}

void SoundEffectsSetting::Set(bool on) {
  on_ = on;
  if (!mayWrite_) return;
  QSettings settings(file_, QSettings::IniFormat);
  settings.setValue(Key, on);
  settings.sync();
}

}  // namespace pebron::ui
