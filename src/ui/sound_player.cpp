// Each sound is one QSoundEffect, kept for the life of the game: it decodes the file once
// and plays from memory. QMediaPlayer would load a decoding back end for every file and is
// not safe without an audio device.
#include "ui/sound_player.h"

#include <QSoundEffect>
#include <QUrl>

#include "ui/sound_command.h"

namespace pebron {
namespace {

constexpr const char* GameSoundFiles[] = {"PEBRON.wav", "CLEAR.wav"};

}  // namespace

SoundPlayer::SoundPlayer(const QString& program_folder) {
  for (const char* file_name : GameSoundFiles) {
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(program_folder + QString::fromUtf8(file_name)));
    sounds_.push_back({file_name, std::move(effect)});
  }
}

SoundPlayer::~SoundPlayer() = default;

const SoundPlayer::Sound* SoundPlayer::Find(const std::string& file_name) const {
  for (const Sound& sound : sounds_) {
    if (SameFileName(sound.file_name, file_name)) return &sound;
  }
  return nullptr;
}

void SoundPlayer::Execute(const std::string& command) {
  const std::optional<std::string> file_name = FileToPlay(command);
  if (!file_name) return;
  const Sound* sound = Find(*file_name);
  if (sound == nullptr) return;
  QSoundEffect& effect = *sound->effect;
  // A file that failed to load stays silent. play() would only turn its Error status into
  // Null, which hides that it ever failed.
  if (effect.status() == QSoundEffect::Error) return;
  // play() on a sound already playing does not reliably start it over; stopping first does.
  if (effect.isPlaying()) effect.stop();
  effect.play();
}

bool SoundPlayer::IsLoaded(const std::string& file_name) const {
  const Sound* sound = Find(file_name);
  return sound != nullptr && sound->effect->isLoaded();
}

}  // namespace pebron
