// Plays the game's two sounds, "PEBRON.wav" (a stone taken) and "CLEAR.wav" (a puzzle
// cleared), on the sound commands the game core sends, through Qt Multimedia's sound effects.
//
// The effects are made, and their files read, once when the player is made, so that a take
// never waits for the disk. A command only starts a sound and returns. Nothing about playing is
// ever reported, because the game carries on whatever happens: with no sound server, a missing
// or damaged file, or a command it does not know, the game is simply silent.
//
// Qt's sound effect (Qt 6.4) closes its stream to the sound server whenever it stops: when it
// has handed over a file's last bytes, and when it is started again while still playing. The
// server drops whatever it has not played by then. So the game's wave files end in silence
// (see tools/wave_file.h), and each sound has a few effects that play in turn, so that a quick
// take never cuts off the click of the take before.
#pragma once

#include <QSoundEffect>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace pebron {

class SoundPlayer {
 public:
  // `folder` holds the two wave files and ends in "/".
  explicit SoundPlayer(const QString& folder);
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Carries out a sound command such as "play PEBRON.wav".
  void Execute(const std::string& command);

  // Whether the named sound has been read and is ready to play.
  bool IsLoaded(const std::string& file_name) const;

 private:
  struct Sound {
    std::array<QSoundEffect, 3> voices;  // the same file; played in turn
    std::size_t next = 0;
  };

  // The index of the named file among the game's sound files.
  static std::optional<std::size_t> Find(const std::string& file_name);

  std::array<Sound, 2> sounds_;  // in the order of the game's sound files
};

}  // namespace pebron
