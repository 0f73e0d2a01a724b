// The sound player as the window uses it: reads the game's sound commands, loads both sounds
// from the game's folder wherever that folder is, and stays silent and harmless when anything
// is missing: no sound server (the tests name one that does not exist), no files, a damaged
// file, a command or a file it does not know. What the player sounds like is heard in
// game_sounds_heard_test.
#include "ui/sound_player.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "support/temp_folder.h"
#include "ui/sound_command.h"

namespace pebron {
namespace {

using testing::TempFolder;

const std::string AssetsFolder = PEBRON_ASSETS_DIR;

// Copies both wave files into `subfolder` of `folder` (made if needed) and returns it ending in
// "/", as the game passes its own folder.
QString FolderWithSounds(const TempFolder& folder, const std::string& subfolder = "game") {
  const std::filesystem::path path = std::filesystem::path(folder.File(subfolder));
  std::filesystem::create_directories(path);
  for (const char* name : {"PEBRON.wav", "CLEAR.wav"}) std::filesystem::copy_file(AssetsFolder + name, path / name);
  return QString::fromStdString(path.string() + "/");
}

// Runs Qt's events, where the sounds load, until `done` or a few seconds have passed.
bool WaitFor(const std::function<bool()>& done) {
  const QDeadlineTimer deadline(5000);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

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

// The files in assets/ themselves: Qt's sound effect loads nothing but plain PCM wave files.
TEST_P(LoadingFolder, LoadsBothSoundsFromTheGameFolder) {
  TempFolder temporary;
  const SoundPlayer player(FolderWithSounds(temporary, GetParam().subfolder));
  EXPECT_TRUE(WaitFor([&] { return player.IsLoaded("PEBRON.wav") && player.IsLoaded("CLEAR.wav"); }));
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
  ASSERT_TRUE(WaitFor([&] { return player.IsLoaded("PEBRON.wav") && player.IsLoaded("CLEAR.wav"); }));
  for (const char* command : {"", "play", "stop PEBRON.wav", "play OTHER.wav", "play ../PEBRON.wav",
                              "play PEBRON.wav wait", "open CLEAR.wav", "play CLEAR.wav"}) {
    player.Execute(command);
  }
  for (int take = 0; take < 50; ++take) player.Execute("play PEBRON.wav");
  player.Execute("play CLEAR.wav");
  QCoreApplication::processEvents();
  EXPECT_TRUE(player.IsLoaded("PEBRON.wav"));
  EXPECT_TRUE(player.IsLoaded("CLEAR.wav"));
}

TEST(SoundPlayer, StaysSilentWhenTheFilesAreMissing) {
  TempFolder empty;
  SoundPlayer player(QString::fromStdString(empty.Path()));
  for (int take = 0; take < 5; ++take) {
    player.Execute("play PEBRON.wav");
    player.Execute("play CLEAR.wav");
    QCoreApplication::processEvents();
  }
  EXPECT_FALSE(player.IsLoaded("PEBRON.wav"));
  EXPECT_FALSE(player.IsLoaded("CLEAR.wav"));
}

struct DamageCase {
  const char* name;
  std::string (*damage)(const std::string& click);
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class DamagedClick : public ::testing::TestWithParam<DamageCase> {};

// A damaged click leaves the game without it, the jingle still loads, and the player still ends:
// Qt would wait for ever for the rest of a file cut short.
TEST_P(DamagedClick, LeavesTheClickSilentAndTheJingleLoaded) {
  TempFolder temporary;
  const QString folder = FolderWithSounds(temporary);
  temporary.Write("game/PEBRON.wav", GetParam().damage(temporary.Read("game/PEBRON.wav")));
  {
    SoundPlayer player(folder);
    EXPECT_TRUE(WaitFor([&] { return player.IsLoaded("CLEAR.wav"); }));
    player.Execute("play PEBRON.wav");
    player.Execute("play CLEAR.wav");
    QCoreApplication::processEvents();
    EXPECT_FALSE(player.IsLoaded("PEBRON.wav"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    SoundPlayer, DamagedClick,
    ::testing::Values(DamageCase{"CutInItsHeader", [](const std::string& click) { return click.substr(0, 30); }},
                      DamageCase{"CutInItsSamples", [](const std::string& click) { return click.substr(0, click.size() / 2); }},
                      DamageCase{"Empty", [](const std::string&) { return std::string(); }},
                      DamageCase{"NotAWaveFile", [](const std::string&) { return std::string("ID3\x04\x00 not a wave"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The game may end while a sound still plays, or before the sounds have loaded.
TEST(SoundPlayer, CanBeDestroyedWhileLoadingOrPlaying) {
  TempFolder temporary;
  const QString folder = FolderWithSounds(temporary);
  for (int game = 0; game < 3; ++game) {
    SoundPlayer player(folder);
    if (game > 0) WaitFor([&] { return player.IsLoaded("CLEAR.wav"); });
    player.Execute("play CLEAR.wav");
    player.Execute("play PEBRON.wav");
    QCoreApplication::processEvents();
  }
}

}  // namespace
}  // namespace pebron
