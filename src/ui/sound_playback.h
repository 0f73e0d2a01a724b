// Plays the game's sounds on a thread of their own, so that the window never waits for the
// audio device: starting a sound only notes the request and wakes the thread.
//
// The thread opens the device on the first sound and keeps it fed with mixed chunks, silence
// between sounds, until the game has been silent for a few seconds; then it closes the
// device and sleeps until the next sound. When the device cannot be opened, or fails while
// playing, the sounds asked for are dropped and the device is left alone for a while rather
// than tried again on every take.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ui/audio_device.h"

namespace pebron {

struct PlaybackTiming {
  // How long a device that failed is left alone.
  std::chrono::milliseconds retry_after_failure{2000};
  // How much silence is played before the device is closed, counted in played samples so
  // that it follows the device's own pace.
  std::chrono::milliseconds close_after_silence{3000};
};

class SoundPlayback {
 public:
  // `sounds` all in `format`; an empty sound is one that never plays.
  SoundPlayback(std::vector<std::vector<std::int16_t>> sounds, SoundFormat format,
                std::unique_ptr<AudioDevice> device, PlaybackTiming timing = {});
  // Stops at once, dropping what the device still holds, and waits for the thread to end.
  ~SoundPlayback();
  SoundPlayback(const SoundPlayback&) = delete;
  SoundPlayback& operator=(const SoundPlayback&) = delete;

  // Starts sound `sound` from its beginning, over whatever else plays, and returns at once.
  void Start(std::size_t sound);

 private:
  void Run();
  bool HasRequests() const;
  void DropRequests();

  const std::vector<std::vector<std::int16_t>> sounds_;
  const SoundFormat format_;
  const std::unique_ptr<AudioDevice> device_;  // used by the thread only
  const PlaybackTiming timing_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<bool> requested_;  // sounds to start, under mutex_
  std::atomic<bool> stopping_{false};  // set under mutex_, read freely while writing
  std::thread thread_;  // started on the first sound
};

}  // namespace pebron
