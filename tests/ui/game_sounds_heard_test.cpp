// The game heard through a real sound server: the real window over a small puzzle set and the
// real wave files plays into a PulseAudio null sink of the test's own (sound_server.h), at the
// sample rate CTest gives in PEBRON_SOUND_TEST_RATE, and the recording of that sink shows what a
// player hears. The game reaches the server only once its window is on screen, and then puts
// both sounds in the server's cache. The first take of the run is heard in full, a refused move
// rings the desktop's bell (unless the desktop's event sounds are turned off), takes 60 ms apart
// are each heard, and the clear that ends them plays its jingle in full. Nothing is heard while
// nobody plays, and with オプション > 効果音 switched off nothing but the bell.
//
// Each event gets a window of the recording that starts just before it and outlasts its sound;
// what is measured in it (how loud, from when to when) does not depend on how quickly a busy
// machine gets round to playing.
#include <gio/gio.h>

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "main_window_fixture.h"
#include "heard_sound.h"
#include "sound_server.h"
#include "ui/design_fonts.h"
#include "ui/main_window.h"
#include "ui/label_widget.h"
#include "ui/sound_player.h"
#include "window_test_main.h"

using pebron::GameSound;
using pebron::testing::ClickAt;
using pebron::testing::ClickPoint;
using pebron::testing::Heard;
using pebron::testing::TempFolder;
using pebron::testing::TestSoundServer;

namespace {

// The sound in the game's wave file, as it should be heard.
Heard InFile(GameSound sound) { return pebron::testing::InFile(std::string(PEBRON_ASSETS_DIR) + pebron::SoundFileName(sound)); }

}  // namespace

class GameSoundsHeardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void soundsAreCachedOnceTheWindowIsOnScreen();
  void nothingIsHeardWhileIdle();
  void firstTakeOfTheRunIsHeardInFull();
  void refusedMoveRingsTheBell();
  void takesAndTheClearAreHeardInFull();
  void takesSixtyMillisecondsApartEndInTheWholeClear();
  void switchedOffOnlyTheBellIsHeard();
  void bellFollowsTheDesktopsEventSoundSetting();

 private:
  // Runs `action` and returns the recording from just before it for `seconds`.
  Heard Record(const std::function<void()>& action, double seconds, qint64* start = nullptr);
  void ExpectWhole(const Heard& heard, const Heard& file, const char* what);
  void ClickLabel(const char* name) {
    ClickAt(*window_, window_->centralWidget()->findChild<pebron::ui::LabelWidget*>(QString::fromUtf8(name))->geometry().center());
  }
  QAction* SoundEffectsItem() const { return window_->menuBar()->findChild<QAction*>(QStringLiteral("SoundEffectsItem")); }

  std::unique_ptr<TestSoundServer> server_;
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<pebron::ui::MainWindow> window_;
  Heard stone_;
  Heard clear_;
};

void GameSoundsHeardTest::initTestCase() {
  pebron::ui::RegisterFontSubstitutes();
  const int rate = qEnvironmentVariableIntValue("PEBRON_SOUND_TEST_RATE");
  QVERIFY2(rate > 0, "PEBRON_SOUND_TEST_RATE gives the sound server's sample rate");
  server_ = std::make_unique<TestSoundServer>(rate);
  const QString problem = server_->Start();
  QVERIFY2(problem.isEmpty(), qPrintable(problem));
  // Before the game makes its first sound: it connects to one server for the whole run.
  qputenv("PULSE_SERVER", server_->Address().toLocal8Bit());
  qputenv("PULSE_COOKIE", server_->Cookie().toLocal8Bit());

  stone_ = InFile(GameSound::StoneTaken);
  clear_ = InFile(GameSound::Cleared);
  QVERIFY(stone_.peak > 0 && clear_.peak > 0);

  folder_ = std::make_unique<TempFolder>();
  // The game's settings in a folder of the test's own, the switch on.
  qputenv("XDG_CONFIG_HOME", folder_->File("config").c_str());
  folder_->Write("MENDATA.txt", pebron::testing::TwoPuzzleSet());
  for (GameSound sound : {GameSound::StoneTaken, GameSound::Cleared}) {
    QFile file(QString::fromUtf8(PEBRON_ASSETS_DIR) + QString::fromLatin1(pebron::SoundFileName(sound)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    folder_->Write(pebron::SoundFileName(sound), file.readAll().toStdString());
  }
  window_ = std::make_unique<pebron::ui::MainWindow>(folder_->Path(), folder_->Path());
  QVERIFY(window_->StartUp());
}

void GameSoundsHeardTest::cleanupTestCase() {
  window_.reset();
  folder_.reset();
  server_.reset();
}

Heard GameSoundsHeardTest::Record(const std::function<void()>& action, double seconds, qint64* start) {
  const qint64 from = server_->RecordedFrames();
  if (start) *start = from;
  action();
  const qint64 to = from + qint64(seconds * server_->Rate());
  if (!server_->WaitForFrames(to, int(seconds * 1000) * 10 + 10000)) {
    QTest::qFail("the recording stopped", __FILE__, __LINE__);
    return {};
  }
  return pebron::testing::Listen(server_->Loudness(from, to), server_->Rate());
}

// Heard from beginning to end: as loud as the file, for as long (a resampler blurs the edges a
// little).
void GameSoundsHeardTest::ExpectWhole(const Heard& heard, const Heard& file, const char* what) {
  qInfo("%s at %d Hz: peak %d (file %d), heard %s (file %.3f s)", what, server_->Rate(), heard.peak, file.peak,
        qPrintable(heard.Stretches()), file.Length());
  QVERIFY2(heard.peak >= file.peak * 0.85, what);
  QVERIFY2(heard.Length() >= file.Length() * 0.9, what);
}

// The window is made and loaded, not yet shown: the game has not reached the sound server.
// Shown, it puts both sounds whole in the server's cache under names of its own.
void GameSoundsHeardTest::soundsAreCachedOnceTheWindowIsOnScreen() {
  QVERIFY2(!server_->ClientNames().contains(QStringLiteral("ペブロン")), qPrintable(server_->ClientNames().join(", ")));
  QVERIFY(server_->CachedSamples().isEmpty());
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  for (GameSound sound : {GameSound::StoneTaken, GameSound::Cleared}) {
    const QString name = QString::fromLatin1(pebron::SoundEventId(sound));
    QTRY_VERIFY_WITH_TIMEOUT(server_->CachedSamples().contains(name), 20000);
    const pebron::testing::WaveFile wave =
        pebron::testing::ReadWave(std::string(PEBRON_ASSETS_DIR) + pebron::SoundFileName(sound));
    QVERIFY(qAbs(server_->CachedSamples().value(name) - double(wave.samples.size()) / wave.sample_rate) < 0.002);
  }
  QVERIFY(server_->ClientNames().contains(QStringLiteral("ペブロン")));
}

void GameSoundsHeardTest::nothingIsHeardWhileIdle() {
  const Heard heard = Record([] {}, 1.0);
  QCOMPARE(heard.peak, 0);
}

// Puzzle 1 is the hook (2,1) → (3,1) → (3,2) → (3,3).
void GameSoundsHeardTest::firstTakeOfTheRunIsHeardInFull() {
  const Heard heard = Record([this] { ClickPoint(*window_, 2, 1); }, 1.0);
  ExpectWhole(heard, stone_, "the first take");
}

void GameSoundsHeardTest::refusedMoveRingsTheBell() {
  const Heard heard = Record([this] { ClickPoint(*window_, 8, 8); }, 1.0);
  qInfo("the bell at %d Hz: peak %d, heard %s", server_->Rate(), heard.peak, qPrintable(heard.Stretches()));
  QVERIFY(heard.peak >= 1000);
  QVERIFY(heard.Length() >= 0.05);
}

void GameSoundsHeardTest::takesAndTheClearAreHeardInFull() {
  ExpectWhole(Record([this] { ClickPoint(*window_, 3, 1); }, 1.0), stone_, "a take");
  ExpectWhole(Record([this] { ClickPoint(*window_, 3, 2); }, 1.0), stone_, "a take");
  // The last take plays its click and the jingle together.
  ExpectWhole(Record([this] { ClickPoint(*window_, 3, 3); }, 2.5), clear_, "the clear");
  QCOMPARE(Record([] {}, 1.0).peak, 0);
}

// Takes 60 ms apart as a quick player's clicks, the last one the clear: the sounds overlap, and
// each take's click starts where the recording rises sharply (down to a fiftieth within 60 ms,
// it is long gone when the next one starts). Each click gets the first rise not before it, in
// turn. Each take is heard until the next one starts or for as long as it lasts in its file, and
// the jingle plays whole from the last one: a take never heard would hand its rise to the click
// before, and the last click would get a rise within the jingle, too late for the whole of it.
void GameSoundsHeardTest::takesSixtyMillisecondsApartEndInTheWholeClear() {
  ClickLabel("RestartButton");  // the puzzle again, every stone back
  constexpr int SpacingMs = 60;
  constexpr double Seconds = 2.5;
  qint64 start = 0;
  std::vector<double> clicks;  // in seconds from the start
  const Heard heard = Record(
      [&] {
        for (const QPoint& point : {QPoint(2, 1), QPoint(3, 1), QPoint(3, 2), QPoint(3, 3)}) {
          clicks.push_back(double(server_->RecordedFrames() - start) / server_->Rate());
          ClickPoint(*window_, point.x(), point.y());
          QTest::qWait(SpacingMs);
        }
      },
      Seconds, &start);
  const int rate = server_->Rate();
  const std::vector<double> rises = pebron::testing::SharpRises(server_->Loudness(start, start + qint64(Seconds * rate)), rate);
  const auto list = [](const std::vector<double>& times) {
    QStringList text;
    for (double t : times) text << QString::number(t, 'f', 3);
    return text.join(QStringLiteral(", "));
  };
  qInfo("60 ms apart at %d Hz: clicks at %s s, sharp rises at %s s; heard %s, peak %d", rate, qPrintable(list(clicks)),
        qPrintable(list(rises)), qPrintable(heard.Stretches()), heard.peak);

  std::vector<double> starts;
  auto rise = rises.begin();
  for (double click : clicks) {
    rise = std::find_if(rise, rises.end(), [click](double r) { return r >= click; });
    QVERIFY2(rise != rises.end(), qPrintable(QStringLiteral("no sound after the click at %1 s").arg(click)));
    starts.push_back(*rise++);
  }
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const bool last = i + 1 == starts.size();
    const double until = last ? starts[i] + clear_.Length() * 0.9
                              : std::min(starts[i] + stone_.Length() * 0.9, starts[i + 1] - 0.002);
    const bool whole = std::any_of(heard.stretches.begin(), heard.stretches.end(), [&](const auto& stretch) {
      return stretch.first <= starts[i] + 0.002 && stretch.second >= until;
    });
    QVERIFY2(whole, qPrintable(QStringLiteral("click %1 is not heard from %2 to %3 s").arg(i + 1).arg(starts[i]).arg(until)));
  }
  QVERIFY(heard.peak >= clear_.peak * 0.85);
  QCOMPARE(Record([] {}, 1.0).peak, 0);
}

// オプション > 効果音 switched off: neither takes nor the clear are heard, the bell still is.
// Switched on again, the next take is heard.
void GameSoundsHeardTest::switchedOffOnlyTheBellIsHeard() {
  ClickLabel("RestartButton");
  SoundEffectsItem()->trigger();
  QVERIFY(!SoundEffectsItem()->isChecked());
  QCOMPARE(Record([this] { ClickPoint(*window_, 2, 1); }, 1.0).peak, 0);
  const Heard bell = Record([this] { ClickPoint(*window_, 8, 8); }, 1.0);
  QVERIFY(bell.peak >= 1000);
  const Heard clear = Record(
      [this] {
        for (int y : {1, 2, 3}) ClickPoint(*window_, 3, y);
      },
      2.5);
  QVERIFY(window_->centralWidget()->findChild<pebron::ui::LabelWidget*>(QStringLiteral("Status"))->Caption().startsWith(QStringLiteral("ｸﾘｱ")));
  QCOMPARE(clear.peak, 0);

  SoundEffectsItem()->trigger();
  ClickLabel("RestartButton");
  ExpectWhole(Record([this] { ClickPoint(*window_, 2, 1); }, 1.0), stone_, "a take, switched on again");
}

// GSettings keeps its settings in memory in this test (GSETTINGS_BACKEND=memory): the test turns
// GNOME's event sounds off as a player would in the desktop's settings. Once the puzzle is
// cleared every click on the board is refused.
void GameSoundsHeardTest::bellFollowsTheDesktopsEventSoundSetting() {
  GSettings* sound = g_settings_new("org.gnome.desktop.sound");
  g_settings_set_boolean(sound, "event-sounds", FALSE);
  const Heard turnedOff = Record([this] { ClickPoint(*window_, 8, 8); }, 1.0);
  g_settings_reset(sound, "event-sounds");
  const Heard turnedOn = Record([this] { ClickPoint(*window_, 8, 8); }, 1.0);
  g_object_unref(sound);
  QCOMPARE(turnedOff.peak, 0);
  QVERIFY(turnedOn.peak >= 1000);
}

PEBRON_WINDOW_TEST_MAIN(GameSoundsHeardTest)
#include "game_sounds_heard_test.moc"
