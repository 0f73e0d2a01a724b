// Plays the game's two sounds through libcanberra (sound_context.h): "PEBRON.wav" when a stone
// is taken and "CLEAR.wav" when a puzzle is cleared, both from the game's folder.
//
// Once the window is on screen, Cache() uploads both files into the sound server's sample
// cache as event sounds of the game's own. Each play then only asks the server to mix the
// cached sound in: quick plays overlap, and each plays to its end. A sound that is not in a
// cache (libcanberra without a sound server plays through ALSA) is read from its file at
// every play.
//
// libcanberra's calls wait for the sound server: connecting to it and uploading take tens of
// milliseconds, and a play without the cache a few more. So they all run on a thread of the
// player's own, in the order they were asked for, and the window never waits for them. Nothing
// about playing is ever reported, because the game carries on whatever happens: with no sound
// server, or a missing or damaged file, it is simply silent.
#pragma once

#include <QString>
#include <QThreadPool>

#include "game/outcome.h"

namespace pebron {

// The file that plays a sound, in the game's folder: the one place that says which is which.
const char* SoundFileName(GameSound sound);
// The name under which libcanberra and the sound server's cache know a sound: the game's own.
const char* SoundEventId(GameSound sound);

class SoundPlayer {
 public:
  // `folder` holds the two wave files and ends in "/". Nothing is read, and libcanberra is not
  // touched, until the first Cache() or Play().
  explicit SoundPlayer(const QString& folder);
  // Sounds asked for and not yet started are dropped; one being started is waited for.
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Uploads both files into the sound server's cache, the first time it is called; returns at
  // once.
  void Cache();
  // Starts the sound and returns at once.
  void Play(GameSound sound);

 private:
  QString folder_;
  bool cached_ = false;
  QThreadPool thread_;  // a single thread
};

}  // namespace pebron
