// Plays the game's two sounds, "PEBRON.wav" (a stone taken) and "CLEAR.wav" (a puzzle
// cleared), on the sound commands the game core sends.
//
// Both sounds are loaded once, when the player is made, so that a take never waits for the
// disk or for decoding. A command only starts a sound and returns; nothing about playing is
// ever reported back, because the game carries on whatever happens: a machine without an
// audio device, a missing or damaged file, or a command it does not know all simply leave
// the game silent.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

class QSoundEffect;

namespace pebron {

class SoundPlayer {
 public:
  // `program_folder` is the game's folder, ending in "/", where the wave files lie beside
  // the program. Needs a running QCoreApplication (loading finishes in its event loop).
  explicit SoundPlayer(const QString& program_folder);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Carries out a sound command such as "play PEBRON.wav": starts the sound and returns at
  // once. A sound that is still playing starts again from its beginning, so that quick takes
  // each get their click. Anything else is ignored.
  void Execute(const std::string& command);

  // Whether the named sound has finished loading, so that a command can start it at once.
  bool IsLoaded(const std::string& file_name) const;

 private:
  struct Sound {
    std::string file_name;
    std::unique_ptr<QSoundEffect> effect;
  };

  const Sound* Find(const std::string& file_name) const;

  std::vector<Sound> sounds_;
};

}  // namespace pebron
