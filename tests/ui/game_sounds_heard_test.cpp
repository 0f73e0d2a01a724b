// The game heard through a real sound server: the real window over a small puzzle set and the
// real wave files plays into a PulseAudio null sink of the test's own (sound_server.h), at the
// sample rate CTest gives in PEBRON_SOUND_TEST_RATE, and the recording of that sink shows what a
// player hears. The first take of the run is heard in full, a refused move rings the desktop's
// bell (unless the desktop's event sounds are turned off), a cleared puzzle plays its jingle in
// full even after a quick run of takes and a refusal, and nothing is heard while nobody plays.
//
// Each event gets a window of the recording that starts just before it and outlasts its sound;
// what is measured in it (how loud, from when to when) does not depend on how quickly a busy
// machine gets round to playing.
#include <gio/gio.h>

#include <QFile>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/wave_reader.h"
#include "form1_fixture.h"
#include "sound_server.h"
#include "ui/design_fonts.h"
#include "ui/form1.h"
#include "ui/label_widget.h"
#include "window_test_main.h"

using pebron::testing::ClickAt;
using pebron::testing::ClickPoint;
using pebron::testing::TempFolder;
using pebron::testing::TestSoundServer;

namespace {

// Anything played shows samples of thousands; silence is exactly 0. A sound is heard from its
// first to its last sample at least this loud.
constexpr int Audible = 300;

// What a stretch of recording, or a wave file, sounds like: how loud, and when it is audible.
struct Heard {
  int peak = 0;
  // In seconds from the start: the stretches in which it is audible, apart by more than 10 ms.
  std::vector<std::pair<double, double>> stretches;

  double From() const { return stretches.empty() ? 0.0 : stretches.front().first; }
  double To() const { return stretches.empty() ? 0.0 : stretches.back().second; }
  double Length() const { return To() - From(); }
  double LongestGap() const {
    double gap = 0.0;
    for (std::size_t i = 1; i < stretches.size(); ++i) gap = std::max(gap, stretches[i].first - stretches[i - 1].second);
    return gap;
  }
  QString Stretches() const {
    QStringList list;
    for (const auto& [from, to] : stretches) list << QStringLiteral("%1-%2 s").arg(from, 0, 'f', 3).arg(to, 0, 'f', 3);
    return list.join(QStringLiteral(", "));
  }
};

Heard Listen(const std::vector<int>& loudness, int rate) {
  Heard heard;
  qsizetype first = -1;
  qsizetype last = -1;
  const auto endStretch = [&] {
    if (first >= 0) heard.stretches.emplace_back(double(first) / rate, double(last) / rate);
  };
  for (qsizetype i = 0; i < qsizetype(loudness.size()); ++i) {
    heard.peak = std::max(heard.peak, loudness[i]);
    if (loudness[i] < Audible) continue;
    if (first < 0 || i - last > rate / 100) {
      endStretch();
      first = i;
    }
    last = i;
  }
  endStretch();
  return heard;
}

// The sound in the game's wave file, as it should be heard.
Heard InFile(const char* name) {
  const pebron::testing::WaveFile wave = pebron::testing::ReadWave(std::string(PEBRON_ASSETS_DIR) + name);
  std::vector<int> loudness;
  for (std::int16_t sample : wave.samples) loudness.push_back(std::abs(int(sample)));
  return Listen(loudness, wave.sample_rate);
}

}  // namespace

class GameSoundsHeardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void nothingIsHeardWhileIdle();
  void firstTakeOfTheRunIsHeardInFull();
  void refusedMoveRingsTheBell();
  void takesAndTheClearAreHeardInFull();
  void quickTakesAndARefusalEndInTheWholeClear();
  void bellFollowsTheDesktopsEventSoundSetting();

 private:
  // Runs `action` and returns the recording from just before it for `seconds`.
  Heard Record(const std::function<void()>& action, double seconds, qint64* start = nullptr);
  void ExpectWhole(const Heard& heard, const Heard& file, const char* what);
  void ClickLabel(const char* name) {
    ClickAt(*window_, window_->centralWidget()->findChild<pebron::ui::LabelWidget*>(QString::fromUtf8(name))->geometry().center());
  }

  std::unique_ptr<TestSoundServer> server_;
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<pebron::ui::Form1> window_;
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
  // Before the game makes its first sound: Qt connects to one server for the whole run.
  qputenv("PULSE_SERVER", server_->Address().toLocal8Bit());
  qputenv("PULSE_COOKIE", server_->Cookie().toLocal8Bit());

  stone_ = InFile("PEBRON.wav");
  clear_ = InFile("CLEAR.wav");
  QVERIFY(stone_.peak > 0 && clear_.peak > 0);

  folder_ = std::make_unique<TempFolder>();
  folder_->Write("MENDATA.txt", pebron::testing::TwoPuzzleSet());
  for (const char* sound : {"PEBRON.wav", "CLEAR.wav"}) {
    QFile file(QString::fromUtf8(PEBRON_ASSETS_DIR) + QString::fromLatin1(sound));
    QVERIFY(file.open(QIODevice::ReadOnly));
    folder_->Write(sound, file.readAll().toStdString());
  }
  window_ = std::make_unique<pebron::ui::Form1>(folder_->Path(), folder_->Path());
  QVERIFY(window_->Form_Load());
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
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
  return Listen(server_->Loudness(from, to), server_->Rate());
}

// Heard from beginning to end: as loud as the file, for as long (a resampler blurs the edges a
// little).
void GameSoundsHeardTest::ExpectWhole(const Heard& heard, const Heard& file, const char* what) {
  qInfo("%s at %d Hz: peak %d (file %d), heard %s (file %.3f s)", what, server_->Rate(), heard.peak, file.peak,
        qPrintable(heard.Stretches()), file.Length());
  QVERIFY2(heard.peak >= file.peak * 0.85, what);
  QVERIFY2(heard.Length() >= file.Length() * 0.9, what);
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

// Take, refusal, take, take, clear, brisk as a quick player's clicks: each click starts a sound
// of its own (each sound is shorter than the spacing, so that they are heard apart, and one
// never played leaves the last click without a sound), and the jingle plays whole after the
// last click.
void GameSoundsHeardTest::quickTakesAndARefusalEndInTheWholeClear() {
  ClickLabel("Label11");  // the puzzle again, every stone back
  constexpr int SpacingMs = 200;
  qint64 start = 0;
  std::vector<qint64> clicks;
  const Heard heard = Record(
      [&] {
        for (const QPoint& point : {QPoint(2, 1), QPoint(8, 8), QPoint(3, 1), QPoint(3, 2), QPoint(3, 3)}) {
          clicks.push_back(server_->RecordedFrames());
          ClickPoint(*window_, point.x(), point.y());
          QTest::qWait(SpacingMs);
        }
      },
      3.5, &start);
  std::vector<double> at;  // seconds from the start
  QStringList atText;
  for (qint64 click : clicks) {
    at.push_back(double(click - start) / server_->Rate());
    atText << QString::number(at.back(), 'f', 3);
  }
  qInfo("the quick run at %d Hz: heard %s after clicks at %s s, peak %d", server_->Rate(), qPrintable(heard.Stretches()),
        qPrintable(atText.join(QStringLiteral(", "))), heard.peak);
  // The recording's length at a click is never ahead of the click, however late the recorder
  // writes: the click's sound is recorded after it.
  auto stretch = heard.stretches.begin();
  for (std::size_t i = 0; i < at.size(); ++i, ++stretch) {
    while (stretch != heard.stretches.end() && stretch->first < at[i]) ++stretch;
    QVERIFY2(stretch != heard.stretches.end(), qPrintable(QStringLiteral("no sound of its own after click %1").arg(i + 1)));
  }
  QVERIFY(heard.peak >= clear_.peak * 0.85);
  QVERIFY(heard.To() - at.back() >= clear_.Length() * 0.9);
  QCOMPARE(Record([] {}, 1.0).peak, 0);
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
