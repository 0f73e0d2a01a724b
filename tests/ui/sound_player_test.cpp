// The sound player: reads the game's sound commands, loads both sounds from the program's
// folder wherever that folder is, and stays silent and harmless when anything is missing:
// no audio device, no files, a command or a file it does not know.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>
#include <string>

#include "ui/sound_command.h"
#include "ui/sound_player.h"

using pebron::FileToPlay;
using pebron::SoundPlayer;

namespace {

const QString AssetsFolder = QStringLiteral(PEBRON_ASSETS_DIR);

// Copies both wave files into `folder` (made if needed) and returns it ending in "/", as the
// game passes its own folder.
QString FolderWithSounds(const QString& folder) {
  QDir().mkpath(folder);
  for (const char* name : {"PEBRON.wav", "CLEAR.wav"}) {
    QFile::copy(AssetsFolder + name, folder + "/" + name);
  }
  return folder + "/";
}

// Lets the event loop run, as the game's window does between clicks.
void RunEventsFor(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

class SoundPlayerTest : public QObject {
  Q_OBJECT

 private slots:
  void readsPlayCommands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");  // empty: not a command to play anything
    QTest::newRow("stone") << "play PEBRON.wav" << "PEBRON.wav";
    QTest::newRow("clear") << "play CLEAR.wav" << "CLEAR.wav";
    QTest::newRow("verb in capitals") << "PLAY CLEAR.wav" << "CLEAR.wav";
    QTest::newRow("extra blanks") << "  play \t PEBRON.wav  " << "PEBRON.wav";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("verb alone") << "play" << "";
    QTest::newRow("another verb") << "stop PEBRON.wav" << "";
    QTest::newRow("no blank") << "playPEBRON.wav" << "";
    QTest::newRow("a word too many") << "play PEBRON.wav wait" << "";
  }
  void readsPlayCommands() {
    QFETCH(QString, command);
    QFETCH(QString, file);
    const std::optional<std::string> named = FileToPlay(command.toStdString());
    if (file.isEmpty()) {
      QVERIFY(!named.has_value());
    } else {
      QVERIFY(named.has_value());
      QCOMPARE(QString::fromStdString(*named), file);
    }
  }

  void loadsBothSoundsFromTheProgramFolder_data() {
    QTest::addColumn<QString>("subfolder");
    QTest::newRow("plain") << "game";
    QTest::newRow("blanks") << "my games/pebron";
    QTest::newRow("japanese") << "ゲーム/ペブロン";
  }
  void loadsBothSoundsFromTheProgramFolder() {
    QFETCH(QString, subfolder);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    SoundPlayer player(FolderWithSounds(temporary.filePath(subfolder)));
    QTRY_VERIFY_WITH_TIMEOUT(player.IsLoaded("PEBRON.wav") && player.IsLoaded("CLEAR.wav"), 5000);
    QVERIFY(player.IsLoaded("pebron.WAV"));
    QVERIFY(!player.IsLoaded("OTHER.wav"));
  }

  // A play asked for before loading has finished, commands it does not know, files it does
  // not know and fast repeats all return at once, and the sounds stay usable after.
  void ignoresWhatItCannotPlay() {
    QTemporaryDir temporary;
    SoundPlayer player(FolderWithSounds(temporary.path()));
    player.Execute("play PEBRON.wav");
    for (const char* command : {"", "play", "stop PEBRON.wav", "play OTHER.wav", "play ../PEBRON.wav",
                                "play PEBRON.wav wait", "open CLEAR.wav", "play CLEAR.wav"}) {
      player.Execute(command);
    }
    QTRY_VERIFY_WITH_TIMEOUT(player.IsLoaded("PEBRON.wav") && player.IsLoaded("CLEAR.wav"), 5000);
    for (int take = 0; take < 50; ++take) {
      player.Execute("play PEBRON.wav");
      QCoreApplication::processEvents();
    }
    player.Execute("play CLEAR.wav");
    RunEventsFor(300);
    QVERIFY(player.IsLoaded("PEBRON.wav"));
    QVERIFY(player.IsLoaded("CLEAR.wav"));
  }

  void staysSilentWhenTheFilesAreMissing() {
    QTemporaryDir empty;
    SoundPlayer player(empty.path() + "/");
    player.Execute("play PEBRON.wav");
    RunEventsFor(200);
    for (int take = 0; take < 5; ++take) {
      player.Execute("play PEBRON.wav");
      player.Execute("play CLEAR.wav");
    }
    RunEventsFor(100);
    QVERIFY(!player.IsLoaded("PEBRON.wav"));
    QVERIFY(!player.IsLoaded("CLEAR.wav"));
  }

  // The game may end while the clear sound still plays.
  void canBeDestroyedWhilePlaying() {
    QTemporaryDir temporary;
    const QString folder = FolderWithSounds(temporary.path());
    {
      SoundPlayer player(folder);
      QTRY_VERIFY_WITH_TIMEOUT(player.IsLoaded("CLEAR.wav"), 5000);
      player.Execute("play CLEAR.wav");
      player.Execute("play PEBRON.wav");
    }
    RunEventsFor(100);
  }
};

QTEST_GUILESS_MAIN(SoundPlayerTest)
#include "sound_player_test.moc"
