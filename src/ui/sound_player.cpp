#include "ui/sound_player.h"

#include <QByteArray>
#include <QFile>
#include <QUrl>
#include <QtEndian>
#include <algorithm>

#include "ui/sound_command.h"

namespace pebron {
namespace {

constexpr std::array<const char*, 2> GameSoundFiles = {"PEBRON.wav", "CLEAR.wav"};

// Whether the file is a RIFF WAVE file exactly as long as its header says. Qt's sound effect
// (Qt 6.4) never finishes loading a file that is not a whole wave file (one cut short, an empty
// one, another kind of file), and whatever then ends a sound effect, the closing game among
// them, waits for it for ever: such a file is never handed to Qt.
bool IsWholeRiffFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray header = file.read(12);
  return header.size() == 12 && header.startsWith("RIFF") && header.endsWith("WAVE") &&
         qFromLittleEndian<quint32>(header.constData() + 4) + 8 == file.size();
}

}  // namespace

SoundPlayer::SoundPlayer(const QString& folder) {
  for (std::size_t i = 0; i < GameSoundFiles.size(); ++i) {
    const QString path = folder + QString::fromLatin1(GameSoundFiles[i]);
    if (!IsWholeRiffFile(path)) continue;
    for (QSoundEffect& voice : sounds_[i].voices) voice.setSource(QUrl::fromLocalFile(path));
  }
}

std::optional<std::size_t> SoundPlayer::Find(const std::string& file_name) {
  for (std::size_t i = 0; i < GameSoundFiles.size(); ++i)
    if (SameFileName(GameSoundFiles[i], file_name)) return i;
  return std::nullopt;
}

void SoundPlayer::Execute(const std::string& command) {
  const std::optional<std::string> file_name = FileToPlay(command);
  if (!file_name) return;
  const std::optional<std::size_t> index = Find(*file_name);
  if (!index) return;
  Sound& sound = sounds_[*index];
  sound.voices[sound.next].play();
  sound.next = (sound.next + 1) % sound.voices.size();
}

bool SoundPlayer::IsLoaded(const std::string& file_name) const {
  const std::optional<std::size_t> index = Find(file_name);
  if (!index) return false;
  const auto& voices = sounds_[*index].voices;
  return std::all_of(voices.begin(), voices.end(), [](const QSoundEffect& voice) { return voice.status() == QSoundEffect::Ready; });
}

}  // namespace pebron
