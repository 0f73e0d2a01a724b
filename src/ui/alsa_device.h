// The machine's audio device through ALSA's "default" device, the one the desktop's sound
// settings choose (a sound server or the sound card itself).
#pragma once

#include "ui/audio_device.h"

typedef struct _snd_pcm snd_pcm_t;

namespace pebron {

struct Alsa;

class AlsaDevice final : public AudioDevice {
 public:
  AlsaDevice() = default;
  ~AlsaDevice() override;
  AlsaDevice(const AlsaDevice&) = delete;
  AlsaDevice& operator=(const AlsaDevice&) = delete;

  bool Open(SoundFormat format) override;
  bool Write(std::span<const std::int16_t> samples, const std::atomic<bool>& stop) override;
  void Close() override;

 private:
  const Alsa* alsa_ = nullptr;  // the library, once a sound has been opened
  snd_pcm_t* pcm_ = nullptr;
  int channels_ = 0;
};

}  // namespace pebron
