// The sound player as the window uses it: reads the game's sound commands, loads both sounds
// from the program's folder wherever that folder is, plays them on the machine's audio device,
// and stays silent and harmless when anything is missing: no audio device, no files, a damaged
// file, a command or a file it does not know.
//
// The audio device is chosen here through ALSA's configuration, so that every machine takes
// the same path: one with no device at all, and one whose device records to a file, which
// shows what the game sent. The other tests use whatever device the machine has.
#include "ui/sound_player.h"

#include <gtest/gtest.h>

#include <QString>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "support/temp_folder.h"
#include "support/wave_bytes.h"
#include "ui/pcm_wave.h"
#include "ui/sound_command.h"

namespace pebron {
namespace {

using namespace std::chrono_literals;
using testing::TempFolder;

const std::string AssetsFolder = PEBRON_ASSETS_DIR;

// Copies both wave files into `subfolder` of `folder` (made if needed) and returns it ending in
// "/", as the game passes its own folder.
QString FolderWithSounds(const TempFolder& folder, const std::string& subfolder = "game") {
  const std::filesystem::path path = std::filesystem::path(folder.File(subfolder));
  std::filesystem::create_directories(path);
  for (const char* name : {"PEBRON.wav", "CLEAR.wav"}) {
    std::filesystem::copy_file(AssetsFolder + name, path / name);
  }
  return QString::fromStdString(path.string() + "/");
}

// Points ALSA at a configuration of the test's own for as long as it lives. ALSA reads its
// configuration again whenever the files it names change.
class AlsaConfiguration {
 public:
  AlsaConfiguration(const TempFolder& folder, const std::string& text) {
    folder.Write("alsa.conf", text);
    if (const char* before = std::getenv(Variable)) before_ = before;
    ::setenv(Variable, folder.File("alsa.conf").c_str(), 1);
  }
  ~AlsaConfiguration() {
    if (before_) {
      ::setenv(Variable, before_->c_str(), 1);
    } else {
      ::unsetenv(Variable);
    }
  }
  AlsaConfiguration(const AlsaConfiguration&) = delete;
  AlsaConfiguration& operator=(const AlsaConfiguration&) = delete;

 private:
  static constexpr const char* Variable = "ALSA_CONFIG_PATH";
  std::optional<std::string> before_;
};

struct CommandCase {
  const char* command;
  const char* file;  // nullptr: not a command to play anything
};

void PrintTo(const CommandCase& c, std::ostream* out) { *out << '"' << c.command << '"'; }

class SoundCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(SoundCommand, NamesTheFileToPlay) {
  const std::optional<std::string> named = FileToPlay(GetParam().command);
  if (GetParam().file == nullptr) {
    EXPECT_FALSE(named.has_value());
  } else {
    EXPECT_EQ(named, std::optional<std::string>(GetParam().file));
  }
}

INSTANTIATE_TEST_SUITE_P(SoundPlayer, SoundCommand,
                         ::testing::Values(CommandCase{"play PEBRON.wav", "PEBRON.wav"},
                                           CommandCase{"play CLEAR.wav", "CLEAR.wav"},
                                           CommandCase{"PLAY CLEAR.wav", "CLEAR.wav"},
                                           CommandCase{"  play \t PEBRON.wav  ", "PEBRON.wav"},
                                           CommandCase{"", nullptr}, CommandCase{"play", nullptr},
                                           CommandCase{"stop PEBRON.wav", nullptr},
                                           CommandCase{"playPEBRON.wav", nullptr},
                                           CommandCase{"play PEBRON.wav wait", nullptr}));

struct FolderCase {
  const char* name;
  const char* subfolder;
};

void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.subfolder; }

class LoadingFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(LoadingFolder, LoadsBothSoundsFromTheProgramFolder) {
  TempFolder temporary;
  const SoundPlayer player(FolderWithSounds(temporary, GetParam().subfolder));
  EXPECT_TRUE(player.IsLoaded("PEBRON.wav"));
  EXPECT_TRUE(player.IsLoaded("CLEAR.wav"));
  EXPECT_TRUE(player.IsLoaded("pebron.WAV"));
  EXPECT_FALSE(player.IsLoaded("OTHER.wav"));
}

INSTANTIATE_TEST_SUITE_P(SoundPlayer, LoadingFolder,
                         ::testing::Values(FolderCase{"Plain", "game"}, FolderCase{"WithBlanks", "my games/pebron"},
                                           FolderCase{"Japanese", "ゲーム/ペブロン"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Commands it does not know, files it does not know and fast repeats all return at once, and
// the sounds stay usable after.
TEST(SoundPlayer, IgnoresWhatItCannotPlay) {
  TempFolder temporary;
  SoundPlayer player(FolderWithSounds(temporary));
  for (const char* command : {"", "play", "stop PEBRON.wav", "play OTHER.wav", "play ../PEBRON.wav",
                              "play PEBRON.wav wait", "open CLEAR.wav", "play CLEAR.wav"}) {
    player.Execute(command);
  }
  for (int take = 0; take < 50; ++take) player.Execute("play PEBRON.wav");
  player.Execute("play CLEAR.wav");
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(player.IsLoaded("PEBRON.wav"));
  EXPECT_TRUE(player.IsLoaded("CLEAR.wav"));
}

TEST(SoundPlayer, StaysSilentWhenTheFilesAreMissing) {
  TempFolder empty;
  SoundPlayer player(QString::fromStdString(empty.Path()));
  for (int take = 0; take < 5; ++take) {
    player.Execute("play PEBRON.wav");
    player.Execute("play CLEAR.wav");
  }
  EXPECT_FALSE(player.IsLoaded("PEBRON.wav"));
  EXPECT_FALSE(player.IsLoaded("CLEAR.wav"));
}

// A damaged click leaves the game without it, and the jingle still plays.
TEST(SoundPlayer, LoadsTheGoodSoundBesideADamagedOne) {
  TempFolder temporary;
  const QString folder = FolderWithSounds(temporary);
  const std::string click = temporary.Read("game/PEBRON.wav");
  temporary.Write("game/PEBRON.wav", click.substr(0, click.size() / 2));
  SoundPlayer player(folder);
  EXPECT_FALSE(player.IsLoaded("PEBRON.wav"));
  EXPECT_TRUE(player.IsLoaded("CLEAR.wav"));
  player.Execute("play PEBRON.wav");
  player.Execute("play CLEAR.wav");
}

// The game may end while the clear sound still plays.
TEST(SoundPlayer, CanBeDestroyedWhilePlaying) {
  TempFolder temporary;
  const QString folder = FolderWithSounds(temporary);
  for (int game = 0; game < 3; ++game) {
    SoundPlayer player(folder);
    player.Execute("play CLEAR.wav");
    player.Execute("play PEBRON.wav");
    std::this_thread::sleep_for(std::chrono::milliseconds(20 * game));
  }
}

TEST(SoundPlayer, StaysSilentWithoutAnAudioDevice) {
  TempFolder temporary;
  const AlsaConfiguration no_devices(temporary, "");
  SoundPlayer player(FolderWithSounds(temporary));
  for (int take = 0; take < 20; ++take) {
    player.Execute("play PEBRON.wav");
    std::this_thread::sleep_for(5ms);
  }
  player.Execute("play CLEAR.wav");
  EXPECT_TRUE(player.IsLoaded("PEBRON.wav"));
  EXPECT_TRUE(player.IsLoaded("CLEAR.wav"));
}

// Through a device that writes what it is sent to a file: the click reaches it sample for
// sample, from the first sample on.
TEST(SoundPlayer, SendsTheSoundsToTheAudioDevice) {
  TempFolder temporary;
  const std::string recording = temporary.File("played.raw");
  const AlsaConfiguration to_a_file(temporary, "pcm.!default { type file slave.pcm { type null } file \"" +
                                                   recording + "\" format raw }\n");
  const std::optional<PcmSound> click = ReadPcmWave(AssetsFolder + "PEBRON.wav");
  ASSERT_TRUE(click.has_value());
  {
    SoundPlayer player(FolderWithSounds(temporary));
    player.Execute("play PEBRON.wav");
    // The recording device takes samples as fast as they come: the click and the silence after
    // it are written at once, and the device is closed after a few seconds' worth of silence.
    const std::uintmax_t wanted = 2 * click->samples.size();
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    const auto recorded = [&] {
      std::error_code error;
      const std::uintmax_t size = std::filesystem::file_size(recording, error);
      return error ? 0 : size;
    };
    while (recorded() < wanted && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
  }
  const std::string played = temporary.Read("played.raw");
  ASSERT_GE(played.size(), 2 * click->samples.size());
  EXPECT_EQ(played.substr(0, 2 * click->samples.size()), testing::SampleBytes(click->samples));
}

}  // namespace
}  // namespace pebron
