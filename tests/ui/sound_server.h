// A PulseAudio server of the test's own with one null sink at a chosen sample rate, and a
// recording of everything played into that sink (its monitor): the way to hear what the game
// plays on a machine without a sound card. Nothing is mocked: the game reaches the server as it
// reaches a desktop's, through PULSE_SERVER.
//
// The sink does not rewind. A sink that rewinds mixes a new stream into what it has already
// rendered, and its monitor then loses the first milliseconds of that stream (measured with
// paplay as well as with the game), though a speaker would play them.
//
// Both programs are children of the test that end with it, whatever way it ends; they are
// stopped by their own process, the recorder with SIGINT so that it writes what it still holds.
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <signal.h>
#include <sys/prctl.h>

namespace pebron::testing {

class TestSoundServer {
 public:
  explicit TestSoundServer(int rate) : rate_(rate) {}
  ~TestSoundServer() {
    if (recorder_.state() != QProcess::NotRunning) {
      ::kill(static_cast<pid_t>(recorder_.processId()), SIGINT);
      if (!recorder_.waitForFinished(5000)) recorder_.kill();
    }
    if (server_.state() != QProcess::NotRunning) {
      server_.terminate();
      if (!server_.waitForFinished(5000)) server_.kill();
    }
    recorder_.waitForFinished(1000);
    server_.waitForFinished(1000);
  }
  TestSoundServer(const TestSoundServer&) = delete;
  TestSoundServer& operator=(const TestSoundServer&) = delete;

  // Starts the server and the recording, and returns once sound flows into the recording. An
  // empty string, or what went wrong.
  QString Start() {
    if (!folder_.isValid()) return QStringLiteral("no temporary folder");
    QDir(folder_.path()).mkdir(QStringLiteral("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const char* program : {"pulseaudio", "pactl", "parec"})
      if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
        return QStringLiteral("%1 is not installed (scripts/setup installs it)").arg(QString::fromLatin1(program));

    Prepare(server_, QStringLiteral("server.log"));
    server_.start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=no"),
                   QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                   QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
                   QStringLiteral("--log-target=stderr"), QStringLiteral("-L"),
                   QStringLiteral("module-null-sink sink_name=probe rate=%1 channels=2 norewinds=1").arg(rate_),
                   QStringLiteral("-L"),
                   QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=%1").arg(Socket())});
    const QDeadlineTimer deadline(20000);
    while (!Answers()) {
      if (server_.state() == QProcess::NotRunning || deadline.hasExpired())
        return QStringLiteral("the sound server did not start: %1").arg(Log(QStringLiteral("server.log")));
      QTest::qWait(50);
    }

    Prepare(recorder_, QStringLiteral("recorder.log"));
    recorder_.setStandardOutputFile(Recording());
    recorder_.start(QStringLiteral("parec"),
                    {QStringLiteral("--server=%1").arg(Address()), QStringLiteral("--device=probe.monitor"),
                     QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(rate_),
                     QStringLiteral("--channels=2"), QStringLiteral("--raw"), QStringLiteral("--latency-msec=20")});
    if (!WaitForFrames(rate_ / 5, 20000))
      return QStringLiteral("nothing was recorded: %1").arg(Log(QStringLiteral("recorder.log")));
    return {};
  }

  // For PULSE_SERVER.
  QString Address() const { return QStringLiteral("unix:") + Socket(); }
  // For PULSE_COOKIE, so that no client writes one into the home folder.
  QString Cookie() const { return folder_.filePath(QStringLiteral("cookie")); }
  int Rate() const { return rate_; }

  // Frames (two samples, left and right) recorded so far.
  qint64 RecordedFrames() const { return QFileInfo(Recording()).size() / 4; }

  // Runs Qt's events, in which the game feeds its sounds to the server, until `frames` have
  // been recorded; false when the deadline passes first.
  bool WaitForFrames(qint64 frames, int deadline_ms) const {
    const QDeadlineTimer deadline(deadline_ms);
    while (RecordedFrames() < frames) {
      if (deadline.hasExpired() || recorder_.state() == QProcess::NotRunning) return false;
      QTest::qWait(10);
    }
    return true;
  }

  // The sounds in the server's sample cache: name and length in seconds.
  QMap<QString, double> CachedSamples() const {
    QMap<QString, double> samples;
    for (const QString& line : Pactl({QStringLiteral("list"), QStringLiteral("samples"), QStringLiteral("short")})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      const QStringList columns = line.split(QLatin1Char('\t'));
      if (columns.size() >= 4) samples.insert(columns[1], columns[3].toDouble());
    }
    return samples;
  }
  void RemoveCachedSamples() const {
    for (const QString& name : CachedSamples().keys()) Pactl({QStringLiteral("remove-sample"), name});
  }

  // The application names of the programs connected to the server (its own tools among them).
  QStringList ClientNames() const {
    QStringList names;
    for (const QString& line : Pactl({QStringLiteral("list"), QStringLiteral("clients")}).split(QLatin1Char('\n'))) {
      const QString trimmed = line.trimmed();
      if (trimmed.startsWith(QLatin1String("application.name = \"")))
        names << trimmed.section(QLatin1Char('"'), 1, 1);
    }
    return names;
  }

  // The louder channel of each recorded frame in [from, to).
  std::vector<int> Loudness(qint64 from, qint64 to) const {
    QFile file(Recording());
    std::vector<int> loudness;
    if (!file.open(QIODevice::ReadOnly) || !file.seek(from * 4)) return loudness;
    const QByteArray bytes = file.read((to - from) * 4);
    for (qsizetype i = 0; i + 3 < bytes.size(); i += 4) {
      const auto left = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) | (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
      const auto right = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i + 2]) | (static_cast<std::uint8_t>(bytes[i + 3]) << 8));
      loudness.push_back(std::max(std::abs(int(left)), std::abs(int(right))));
    }
    return loudness;
  }

 private:
  QString Socket() const { return folder_.filePath(QStringLiteral("native")); }
  QString Recording() const { return folder_.filePath(QStringLiteral("recording.raw")); }
  QString Log(const QString& name) const {
    QFile log(folder_.filePath(name));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
  }

  bool Answers() const {
    QProcess pactl;
    Prepare(pactl, QStringLiteral("pactl.log"));
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("--server=%1").arg(Address()), QStringLiteral("info")});
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
  }

  // What pactl prints, in English whatever the locale.
  QString Pactl(const QStringList& arguments) const {
    QProcess pactl;
    Prepare(pactl, QStringLiteral("pactl.log"));
    QProcessEnvironment environment = pactl.processEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    pactl.setProcessEnvironment(environment);
    pactl.start(QStringLiteral("pactl"), QStringList{QStringLiteral("--server=%1").arg(Address())} + arguments);
    pactl.waitForFinished(10000);
    return QString::fromUtf8(pactl.readAllStandardOutput());
  }

  // A home, configuration and runtime folder of their own; dies with the test.
  void Prepare(QProcess& process, const QString& log) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder_.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("PULSE_COOKIE"), Cookie());
    environment.remove(QStringLiteral("PULSE_SERVER"));
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(folder_.filePath(log), QIODevice::Append);
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
  }

  const int rate_;
  QTemporaryDir folder_;
  QProcess server_;
  QProcess recorder_;
};

}  // namespace pebron::testing
