// The sound player against a real sound server of the test's own (sound_server.h, one for the
// whole run, as the program keeps to the server it first reached): it uploads both wave files
// whole into the server's cache under the game's own names, and plays them. A file that is
// damaged or missing is left out, and nothing waits for it or breaks: the other sound is still
// cached and heard whole, and the player ends at once with sounds still asked for. libcanberra
// checks the files itself, so the game needs no check of its own before it.
#include "ui/sound_player.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "heard_sound.h"
#include "sound_server.h"
#include "support/temp_folder.h"

namespace pebron {
namespace {

using namespace std::string_literals;
using testing::Heard;
using testing::TempFolder;
using testing::TestSoundServer;

const std::string AssetsFolder = PEBRON_ASSETS_DIR;
constexpr int Rate = 48000;

TestSoundServer* server = nullptr;

class SoundServerForTheRun : public ::testing::Environment {
 public:
  void SetUp() override {
    server_ = std::make_unique<TestSoundServer>(Rate);
    const QString problem = server_->Start();
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    qputenv("PULSE_SERVER", server_->Address().toLocal8Bit());
    qputenv("PULSE_COOKIE", server_->Cookie().toLocal8Bit());
    server = server_.get();
  }
  void TearDown() override {
    server = nullptr;
    server_.reset();
  }

 private:
  std::unique_ptr<TestSoundServer> server_;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new SoundServerForTheRun);

// Both wave files of assets/ in a folder of the test's own, named as the game names them.
QString FolderWithSounds(const TempFolder& folder) {
  for (GameSound sound : {GameSound::StoneTaken, GameSound::Cleared})
    std::filesystem::copy_file(AssetsFolder + SoundFileName(sound), folder.File(SoundFileName(sound)));
  return QString::fromStdString(folder.Path());
}

double FileSeconds(const std::string& path) {
  const testing::WaveFile wave = testing::ReadWave(path);
  return wave.sample_rate > 0 ? double(wave.samples.size()) / wave.sample_rate : 0.0;
}

// Waits until the server's cache holds the sound, or a deadline passes: its length then.
std::optional<double> CachedSeconds(GameSound sound) {
  const QString name = QString::fromLatin1(SoundEventId(sound));
  const QDeadlineTimer deadline(20000);
  while (!deadline.hasExpired()) {
    const auto samples = server->CachedSamples();
    if (samples.contains(name)) return samples.value(name);
    QTest::qWait(50);
  }
  return std::nullopt;
}

// Runs `action` and listens to what the sink plays from then on for `seconds`.
Heard Record(const std::function<void()>& action, double seconds) {
  const qint64 from = server->RecordedFrames();
  action();
  const qint64 to = from + qint64(seconds * Rate);
  if (!server->WaitForFrames(to, int(seconds * 1000) * 10 + 10000)) ADD_FAILURE() << "the recording stopped";
  return testing::Listen(server->Loudness(from, to), Rate);
}

class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(server, nullptr);
    server->RemoveCachedSamples();
  }
};

TEST_F(SoundPlayerTest, CachesBothFilesWholeUnderTheGamesOwnNames) {
  TempFolder folder;
  SoundPlayer player(FolderWithSounds(folder));
  EXPECT_TRUE(server->CachedSamples().isEmpty()) << "nothing is cached before it is asked for";
  player.Cache();
  for (GameSound sound : {GameSound::StoneTaken, GameSound::Cleared}) {
    SCOPED_TRACE(SoundFileName(sound));
    const std::optional<double> seconds = CachedSeconds(sound);
    ASSERT_TRUE(seconds.has_value());
    EXPECT_NEAR(*seconds, FileSeconds(AssetsFolder + SoundFileName(sound)), 0.002);
  }
  EXPECT_TRUE(server->ClientNames().contains(QStringLiteral("ペブロン"))) << server->ClientNames().join(", ").toStdString();

  const Heard clear = testing::InFile(AssetsFolder + SoundFileName(GameSound::Cleared));
  const Heard heard = Record([&] { player.Play(GameSound::Cleared); }, 2.0);
  EXPECT_GE(heard.peak, clear.peak * 0.85);
  EXPECT_GE(heard.Length(), clear.Length() * 0.9) << heard.Stretches().toStdString();
  // The game may end with sounds still to start.
  for (int take = 0; take < 20; ++take) player.Play(GameSound::StoneTaken);
}

struct DamageCase {
  const char* name;
  // The file's new contents from its old ones; nothing: the file is removed.
  std::optional<std::string> (*damage)(const std::string& bytes);
  // How much of it is cached: libcanberra takes what there is of a file cut in its samples.
  double cachedShare;
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class DamagedClick : public SoundPlayerTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedClick, LeavesTheClickOutAndTheJingleWhole) {
  TempFolder folder;
  const QString path = FolderWithSounds(folder);
  const std::string click = SoundFileName(GameSound::StoneTaken);
  const std::optional<std::string> damaged = GetParam().damage(folder.Read(click));
  if (damaged) {
    folder.Write(click, *damaged);
  } else {
    std::filesystem::remove(folder.File(click));
  }
  {
    SoundPlayer player(path);
    player.Cache();
    ASSERT_TRUE(CachedSeconds(GameSound::Cleared).has_value());
    const QString clickName = QString::fromLatin1(SoundEventId(GameSound::StoneTaken));
    if (GetParam().cachedShare > 0) {
      EXPECT_NEAR(server->CachedSamples().value(clickName), FileSeconds(AssetsFolder + click) * GetParam().cachedShare, 0.005);
    } else {
      EXPECT_FALSE(server->CachedSamples().contains(clickName));
    }
    const Heard clear = testing::InFile(AssetsFolder + SoundFileName(GameSound::Cleared));
    const Heard heard = Record(
        [&] {
          for (int take = 0; take < 3; ++take) player.Play(GameSound::StoneTaken);
          player.Play(GameSound::Cleared);
        },
        2.0);
    EXPECT_GE(heard.peak, clear.peak * 0.85);
    EXPECT_GE(heard.Length(), clear.Length() * 0.9) << heard.Stretches().toStdString();
    player.Play(GameSound::StoneTaken);
  }
}

INSTANTIATE_TEST_SUITE_P(
    SoundPlayer, DamagedClick,
    ::testing::Values(
        DamageCase{"CutInItsHeader", [](const std::string& b) -> std::optional<std::string> { return b.substr(0, 30); }, 0},
        DamageCase{"CutInItsSamples",
                   [](const std::string& b) -> std::optional<std::string> { return b.substr(0, 44 + (b.size() - 44) / 2); },
                   0.5},
        DamageCase{"Empty", [](const std::string&) -> std::optional<std::string> { return std::string(); }, 0},
        DamageCase{"NotAWaveFile",
                   [](const std::string&) -> std::optional<std::string> { return "ID3\x04\x00 not a wave"s; },
                   0},
        DamageCase{"Missing", [](const std::string&) -> std::optional<std::string> { return std::nullopt; }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pebron
