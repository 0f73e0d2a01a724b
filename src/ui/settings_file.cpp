#include "ui/settings_file.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

enum class FileState {
  Empty,    // missing, or holding nothing: no setting, and it may be written
  Plain,    // a plain file of a settings file's size: Qt may read it
  Refused,  // something else: never read, never written
};

// Looks at the file without reading it, and without waiting: a named pipe in its place would
// otherwise hold the start for good, and Qt reads a file whole, however large.
FileState LookAt(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? FileState::Empty : FileState::Refused;
  struct stat status {};
  const bool looked = ::fstat(fd, &status) == 0;
  ::close(fd);
  if (!looked || !S_ISREG(status.st_mode) || status.st_size > MaxSettingsFileBytes) return FileState::Refused;
  return status.st_size == 0 ? FileState::Empty : FileState::Plain;
}

// Qt's lock while it writes the settings file (QLockFile): a file beside it, named as it with
// ".lock", that Qt opens to read who holds it and removes once its holder is gone, waiting as
// long as either takes. A named pipe in its place holds that read for good, and a folder, which
// cannot be removed, holds the wait; so does a lock of a write that never lets it go. Only
// nothing there, or a plain file of a lock's size, which Qt takes over when it was left by a
// killed write and which a write of another copy of the game gives up within a moment, lets a
// write go on; the wait for it is bounded here, since Qt's own is not.
constexpr long long MaxLockFileBytes = 4096;
constexpr int LockWaitMs = 1000;

bool LockMayBeTaken(const QString& settingsFile) {
  const QString lockFile = settingsFile + QStringLiteral(".lock");
  struct stat status {};
  if (::lstat(QFile::encodeName(lockFile).constData(), &status) != 0) return errno == ENOENT;
  if (!S_ISREG(status.st_mode) || status.st_size > MaxLockFileBytes) return false;
  QLockFile lock(lockFile);
  if (!lock.tryLock(LockWaitMs)) return false;
  lock.unlock();
  return true;
}

// Writes what `set` sets, keeping whatever else is in the file, unless the file or Qt's lock is
// something the game leaves as it is.
template <typename Set>
void WriteSettings(const Set& set) {
  const QString file = SettingsFile();
  if (LookAt(file) == FileState::Refused || !LockMayBeTaken(file)) return;
  QSettings settings(file, QSettings::IniFormat);
  set(settings);
  settings.sync();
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
  const FileState state = LookAt(path);
  if (state == FileState::Empty) return read;
  if (state == FileState::Refused) return {false, std::nullopt, std::nullopt};
  const QSettings settings(path, QSettings::IniFormat);
  // A file that holds neither setting, or a group of one without it, is no settings file of the
  // game's.
  const QStringList groups = settings.childGroups();
  bool intact = settings.status() == QSettings::NoError &&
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
  WriteSettings([on](QSettings& settings) { settings.setValue(SoundEffectsKey, on); });
}

void WriteWindowSize(QSize size) {
  WriteSettings([size](QSettings& settings) {
    settings.setValue(WindowWidthKey, size.width());
    settings.setValue(WindowHeightKey, size.height());
  });
}

}  // namespace pebron::ui
