// オプション > 効果音 and the settings file that remembers it: the item starts as the file says,
// on when there is no file or a damaged one; switching it writes the file, keeping whatever else
// is in it, but never over a damaged file; the next start finds the choice again; and the file
// lies in $XDG_CONFIG_HOME/pebron/, or ~/.config/pebron/ when that variable is unset or not an
// absolute path, and nowhere else. What the switch silences is heard in game_sounds_heard_test.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QLockFile>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "main_window_fixture.h"
#include "support/temp_folder.h"
#include "window_test_main.h"

using pebron::testing::CountingMainWindow;
using pebron::testing::TempFolder;

namespace {

// What a settings file holds, read as the game reads it: nothing when there is no file.
std::optional<QString> SettingIn(const QString& file) {
  if (!QFile::exists(file)) return std::nullopt;
  return QSettings(file, QSettings::IniFormat).value(QStringLiteral("sound/effects")).toString();
}

// A file's bytes; for a named pipe its kind and nothing more, since reading one would wait.
QByteArray Bytes(const QString& file) {
  if (QFileInfo(file).exists() && !QFileInfo(file).isFile() && !QFileInfo(file).isDir()) return "(not a plain file)";
  QFile in(file);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// What stands in a folder and under it: each name with a plain file's bytes, a link's target, or
// its kind, without opening anything else (a named pipe would wait).
std::map<std::string, std::string> Standing(const std::string& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    if (entry.is_symlink()) {
      entries[name] = "link to " + std::filesystem::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      entries[name] = Bytes(QString::fromStdString(entry.path().string())).toStdString();
    } else {
      entries[name] = entry.is_directory() ? "folder" : "not a plain file";
    }
  }
  return entries;
}

// Sets an environment variable, or unsets it, for as long as it lives.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const std::optional<QByteArray>& value)
      : name_(name), before_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
    Set(value);
  }
  ~EnvironmentVariable() { Set(before_); }

 private:
  void Set(const std::optional<QByteArray>& value) {
    if (value) {
      qputenv(name_, *value);
    } else {
      qunsetenv(name_);
    }
  }
  const char* name_;
  std::optional<QByteArray> before_;
};

}  // namespace

class SoundEffectsSwitchTest : public QObject {
  Q_OBJECT

 private slots:
  void startsAsTheFileSaysAndWritesOnlyWhatItMay_data();
  void startsAsTheFileSaysAndWritesOnlyWhatItMay();
  void nextStartFindsTheChoice();
  void fileFollowsTheEnvironment_data();
  void fileFollowsTheEnvironment();
  void aLockInTheWayHoldsNeitherTheSwitchNorTheClosing_data();
  void aLockInTheWayHoldsNeitherTheSwitchNorTheClosing();

 private:
  // A window over a fresh game folder, loaded as the game loads it.
  std::unique_ptr<CountingMainWindow> Start() {
    game_ = std::make_unique<TempFolder>();
    game_->Write("MENDATA.txt", pebron::testing::TwoPuzzleSet());
    auto window = std::make_unique<CountingMainWindow>(game_->Path());
    if (!window->StartUp()) return nullptr;
    return window;
  }
  static QAction* Switch(CountingMainWindow& window) {
    return window.menuBar()->findChild<QAction*>(QStringLiteral("SoundEffectsItem"));
  }

  std::unique_ptr<TempFolder> game_;
};

void SoundEffectsSwitchTest::startsAsTheFileSaysAndWritesOnlyWhatItMay_data() {
  QTest::addColumn<QByteArray>("contents");  // "(none)": no file; "(folder)": a folder in its place
  QTest::addColumn<bool>("onAtStart");
  QTest::addColumn<bool>("written");  // whether switching writes the file

  QTest::newRow("no file") << QByteArray("(none)") << true << true;
  QTest::newRow("switched off") << QByteArray("[sound]\neffects=false\n") << false << true;
  QTest::newRow("switched on") << QByteArray("[sound]\neffects=true\n") << true << true;
  QTest::newRow("beside other settings") << QByteArray("[other]\nkept=1\n\n[sound]\neffects=false\n") << false << true;
  QTest::newRow("empty") << QByteArray("") << true << true;
  QTest::newRow("the window's size alone") << QByteArray("[window]\nwidth=800\nheight=562\n") << true << true;
  QTest::newRow("damaged: the window's size") << QByteArray("[sound]\neffects=false\n[window]\nwidth=wide\nheight=562\n")
                                               << true << false;
  QTest::newRow("damaged: not a setting") << QByteArray("\x00\xff\xfe garbage\n", 13) << true << false;
  QTest::newRow("damaged: not true or false") << QByteArray("[sound]\neffects=banana\n") << true << false;
  QTest::newRow("damaged: group cut short") << QByteArray("[sound\neffects=false\n") << true << false;
  QTest::newRow("damaged: no value") << QByteArray("[sound]\neffects\n") << true << false;
  QTest::newRow("a folder in its place") << QByteArray("(folder)") << true << false;
  // Never read at all: the start neither waits for the pipe nor reads 100 MB.
  QTest::newRow("a named pipe in its place") << QByteArray("(pipe)") << true << false;
  QTest::newRow("100 MB that begin with a setting") << QByteArray("(100 MB)") << true << false;
}

void SoundEffectsSwitchTest::startsAsTheFileSaysAndWritesOnlyWhatItMay() {
  QFETCH(QByteArray, contents);
  QFETCH(bool, onAtStart);
  QFETCH(bool, written);
  TempFolder config;
  const EnvironmentVariable xdg("XDG_CONFIG_HOME", QByteArray::fromStdString(config.Path()));
  const QString file = QString::fromStdString(config.File("pebron/pebron.conf"));
  if (contents == "(folder)") {
    std::filesystem::create_directories(file.toStdString());
  } else if (contents == "(pipe)") {
    std::filesystem::create_directories(config.File("pebron"));
    QCOMPARE(::mkfifo(file.toLocal8Bit().constData(), 0600), 0);
  } else if (contents == "(100 MB)") {
    std::filesystem::create_directories(config.File("pebron"));
    config.Write("pebron/pebron.conf", "[sound]\neffects=false\n");
    std::filesystem::resize_file(file.toStdString(), 100 << 20);
  } else if (contents != "(none)") {
    std::filesystem::create_directories(config.File("pebron"));
    config.Write("pebron/pebron.conf", contents.toStdString());
  }
  const QByteArray before = Bytes(file);

  std::unique_ptr<CountingMainWindow> window = Start();
  QVERIFY(window);
  QAction* item = Switch(*window);
  QVERIFY(item->isCheckable());
  QCOMPARE(item->isChecked(), onAtStart);
  QCOMPARE(Bytes(file), before);  // reading writes nothing

  item->trigger();
  QCOMPARE(item->isChecked(), !onAtStart);
  if (written) {
    QCOMPARE(SettingIn(file), std::optional<QString>(onAtStart ? "false" : "true"));
    if (contents.contains("kept=1")) QCOMPARE(QSettings(file, QSettings::IniFormat).value("other/kept").toInt(), 1);
  } else {
    QCOMPARE(Bytes(file), before);
    QVERIFY(contents != "(folder)" || QFileInfo(file).isDir());
  }
}

void SoundEffectsSwitchTest::nextStartFindsTheChoice() {
  TempFolder config;
  const EnvironmentVariable xdg("XDG_CONFIG_HOME", QByteArray::fromStdString(config.Path()));
  for (bool on : {false, true, false}) {
    std::unique_ptr<CountingMainWindow> window = Start();
    QVERIFY(window);
    QCOMPARE(Switch(*window)->isChecked(), !on);
    Switch(*window)->trigger();
    window.reset();
    window = Start();
    QVERIFY(window);
    QCOMPARE(Switch(*window)->isChecked(), on);
  }
}

void SoundEffectsSwitchTest::fileFollowsTheEnvironment_data() {
  QTest::addColumn<QByteArray>("xdgConfigHome");  // "(unset)": not set
  QTest::addColumn<QString>("expected");          // under the test's folder, which is also HOME

  QTest::newRow("absolute") << QByteArray("(folder)/settings") << "settings/pebron/pebron.conf";
  QTest::newRow("unset") << QByteArray("(unset)") << ".config/pebron/pebron.conf";
  QTest::newRow("empty") << QByteArray("") << ".config/pebron/pebron.conf";
  QTest::newRow("relative") << QByteArray("settings") << ".config/pebron/pebron.conf";
}

// The game is started from a working folder of its own, where nothing may appear.
void SoundEffectsSwitchTest::fileFollowsTheEnvironment() {
  QFETCH(QByteArray, xdgConfigHome);
  QFETCH(QString, expected);
  TempFolder home;
  TempFolder working;
  const QString homePath = QString::fromStdString(home.Path());
  const EnvironmentVariable homeVariable("HOME", homePath.toLocal8Bit());
  std::optional<QByteArray> xdg;
  if (xdgConfigHome != "(unset)") xdg = QByteArray(xdgConfigHome).replace("(folder)/", homePath.toLocal8Bit());
  const EnvironmentVariable xdgVariable("XDG_CONFIG_HOME", xdg);
  const QString before = QDir::currentPath();
  QVERIFY(QDir::setCurrent(QString::fromStdString(working.Path())));

  std::unique_ptr<CountingMainWindow> window = Start();
  QVERIFY(window);
  Switch(*window)->trigger();
  window.reset();
  QDir::setCurrent(before);

  QCOMPARE(SettingIn(homePath + expected), std::optional<QString>("false"));
  QVERIFY(std::filesystem::is_empty(working.Path()));
}

// Qt takes a lock while it writes the settings file: a file beside it, "pebron.conf.lock", that
// it opens to see who holds it and removes when its holder is gone. Whatever stands there, the
// sound switch and the window's closing, which writes the window's size, both come back: a lock
// that a killed write left is Qt's to take over, and the file is written; a named pipe or a
// folder in its place, a link to a pipe, or a lock of a write that never lets it go, is left as it
// is, and the choice holds for this run alone.
void SoundEffectsSwitchTest::aLockInTheWayHoldsNeitherTheSwitchNorTheClosing_data() {
  QTest::addColumn<QString>("lock");
  QTest::addColumn<bool>("written");
  QTest::newRow("none") << "none" << true;
  QTest::newRow("left by a write that was killed") << "killed" << true;
  QTest::newRow("a named pipe") << "pipe" << false;
  QTest::newRow("a folder") << "folder" << false;
  QTest::newRow("a link to a named pipe") << "link" << false;
  QTest::newRow("held by a write that never ends") << "held" << false;
}

void SoundEffectsSwitchTest::aLockInTheWayHoldsNeitherTheSwitchNorTheClosing() {
  QFETCH(QString, lock);
  QFETCH(bool, written);
  TempFolder config;
  const EnvironmentVariable xdg("XDG_CONFIG_HOME", QByteArray::fromStdString(config.Path()));
  const QString file = QString::fromStdString(config.File("pebron/pebron.conf"));
  const QString lockFile = file + QStringLiteral(".lock");
  const QByteArray lockName = QFile::encodeName(lockFile);
  std::filesystem::create_directories(config.File("pebron"));
  std::unique_ptr<QLockFile> held;
  if (lock == "killed") {
    // A lock as Qt writes it, of a process that has ended.
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    config.Write("pebron/pebron.conf.lock", std::to_string(ended) + "\n" +
                                               QCoreApplication::applicationName().toStdString() + "\n" +
                                               QSysInfo::machineHostName().toStdString() + "\n");
  } else if (lock == "pipe") {
    QCOMPARE(::mkfifo(lockName.constData(), 0600), 0);
  } else if (lock == "folder") {
    std::filesystem::create_directory(lockName.toStdString());
  } else if (lock == "link") {
    QCOMPARE(::mkfifo(config.File("pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(config.File("pipe"), lockName.toStdString());
  } else if (lock == "held") {
    held = std::make_unique<QLockFile>(lockFile);
    QVERIFY(held->tryLock(0));
  }
  const auto before = Standing(config.Path());

  std::unique_ptr<CountingMainWindow> window = Start();
  QVERIFY(window);
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  window->resize(window->size() - QSize(40, 30));
  Switch(*window)->trigger();
  QVERIFY(!Switch(*window)->isChecked());
  QVERIFY(window->close());
  window.reset();

  if (written) {
    QCOMPARE(SettingIn(file), std::optional<QString>("false"));
    QVERIFY(QSettings(file, QSettings::IniFormat).contains(QStringLiteral("window/width")));
    QVERIFY(!QFileInfo::exists(lockFile));
  } else {
    QVERIFY(Standing(config.Path()) == before);
  }
}

PEBRON_WINDOW_TEST_MAIN(SoundEffectsSwitchTest)
#include "sound_effects_switch_test.moc"
