// Plays the game's two sounds, "PEBRON.wav" (a stone taken) and "CLEAR.wav" (a puzzle
// cleared), on the sound commands the game core sends.
//
// Both sounds are read and decoded once, when the player is made, so that a take never waits
// for the disk or for decoding. A command only starts a sound and returns; the audio device
// is fed from a thread of its own. Nothing about playing is ever reported back, because the
// game carries on whatever happens: a machine without an audio device, a missing or damaged
// file, or a command it does not know all simply leave the game silent.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pebron {

class SoundPlayback;

class SoundPlayer {
 public:
  // `program_folder` is the game's folder, ending in "/", where the wave files lie beside
  // the program.
  explicit SoundPlayer(const QString& program_folder);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Carries out a sound command such as "play PEBRON.wav": starts the sound and returns at
  // once. A sound that is still playing starts again from its beginning, so that quick takes
  // each get their click. Anything else is ignored.
  void Execute(const std::string& command);

  // Whether the named sound was read, so that a command plays it.
  bool IsLoaded(const std::string& file_name) const;

 private:
  std::optional<std::size_t> Find(const std::string& file_name) const;

  std::vector<bool> loaded_;  // by the index of the file name in the game's list
  std::unique_ptr<SoundPlayback> playback_;
};

}  // namespace pebron
