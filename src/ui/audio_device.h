// Where the mixed sound goes: the machine's audio device in the game, a recording in tests.
// Used from one thread only, the sound thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>

#include "ui/pcm_wave.h"

namespace pebron {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Opens the device for 16-bit samples in `format`; false when there is no device, it is
  // busy, or it cannot play the format.
  virtual bool Open(SoundFormat format) = 0;

  // Queues `samples` (whole frames) to be played, waiting for room as the device plays what
  // it holds, so that writing goes at the pace of playing. Returns early, true, once `stop`
  // is set; false when the device has failed and must be closed.
  virtual bool Write(std::span<const std::int16_t> samples, const std::atomic<bool>& stop) = 0;

  // Closes the device at once, dropping whatever it still holds. Nothing when not open.
  virtual void Close() = 0;
};

}  // namespace pebron
