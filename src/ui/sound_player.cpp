// Reads the two files, brings them to one format and hands them to the sound thread, which
// plays them on the machine's audio device.
#include "ui/sound_player.h"

#include <QFile>
#include <array>

#include "ui/alsa_device.h"
#include "ui/pcm_wave.h"
#include "ui/sound_command.h"
#include "ui/sound_conversion.h"
#include "ui/sound_playback.h"

namespace pebron {
namespace {

constexpr std::array<const char*, 2> GameSoundFiles = {"PEBRON.wav", "CLEAR.wav"};

}  // namespace

SoundPlayer::SoundPlayer(const QString& program_folder) {
  const std::string folder = QFile::encodeName(program_folder).toStdString();
  std::vector<std::optional<PcmSound>> read;
  for (const char* file_name : GameSoundFiles) read.push_back(ReadPcmWave(folder + file_name));
  std::vector<const PcmSound*> found;
  for (const std::optional<PcmSound>& sound : read) found.push_back(sound ? &*sound : nullptr);
  const SoundFormat format = CommonFormat(found);
  std::vector<std::vector<std::int16_t>> sounds;
  for (std::optional<PcmSound>& sound : read) {
    loaded_.push_back(sound.has_value());
    if (!sound) {
      sounds.emplace_back();
    } else if (sound->format == format) {
      sounds.push_back(std::move(sound->samples));
    } else {
      sounds.push_back(ConvertSound(*sound, format));
    }
  }
  playback_ = std::make_unique<SoundPlayback>(std::move(sounds), format, std::make_unique<AlsaDevice>());
}

SoundPlayer::~SoundPlayer() = default;

std::optional<std::size_t> SoundPlayer::Find(const std::string& file_name) const {
  for (std::size_t i = 0; i < GameSoundFiles.size(); ++i) {
    if (SameFileName(GameSoundFiles[i], file_name)) return i;
  }
  return std::nullopt;
}

void SoundPlayer::Execute(const std::string& command) {
  const std::optional<std::string> file_name = FileToPlay(command);
  if (!file_name) return;
  const std::optional<std::size_t> sound = Find(*file_name);
  if (sound) playback_->Start(*sound);
}

bool SoundPlayer::IsLoaded(const std::string& file_name) const {
  const std::optional<std::size_t> sound = Find(file_name);
  return sound && loaded_[*sound];
}

}  // namespace pebron
