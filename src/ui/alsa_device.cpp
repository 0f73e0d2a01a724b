// The device is opened without blocking, so that a sound card held by another program is
// reported at once instead of holding the sound thread, and written without blocking too:
// waiting for room is a poll with a time limit, so that the game can always end promptly,
// even when a device stops taking samples, and a device that has stalled for a while is
// given up. Underruns (the game went quiet, or the machine was too busy to keep the device
// fed) are recovered from and playing goes on.
//
// The ALSA library itself is loaded when the first sound is played, not with the program: the
// window opens without waiting for it to be mapped and linked, and a machine that lacks it
// simply plays nothing, as one without a sound card does.
#include "ui/alsa_device.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <cerrno>
#include <optional>

namespace pebron {

// The functions the device uses, from the library loaded at run time.
struct Alsa {
  decltype(&snd_lib_error_set_handler) lib_error_set_handler = nullptr;
  decltype(&snd_pcm_open) pcm_open = nullptr;
  decltype(&snd_pcm_set_params) pcm_set_params = nullptr;
  decltype(&snd_pcm_writei) pcm_writei = nullptr;
  decltype(&snd_pcm_wait) pcm_wait = nullptr;
  decltype(&snd_pcm_recover) pcm_recover = nullptr;
  decltype(&snd_pcm_drop) pcm_drop = nullptr;
  decltype(&snd_pcm_close) pcm_close = nullptr;
};

namespace {

// Samples queued ahead of the speaker: enough to ride over a busy moment, short enough that a
// click sounds with the take that made it.
constexpr unsigned int LatencyMicroseconds = 40000;
constexpr int WaitMilliseconds = 100;
// Ten waits of 100 ms without room: a device that has played nothing for a second is gone.
constexpr int WaitsBeforeGivingUp = 10;

// The game carries on silent whatever goes wrong with sound, so ALSA's own messages about it
// (no sound card, among others) would only clutter the terminal.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

template <typename Function>
bool Bind(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// The library, loaded once; null when the machine has none.
const Alsa* LoadAlsa() {
  static const std::optional<Alsa> loaded = []() -> std::optional<Alsa> {
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return std::nullopt;
    Alsa alsa;
    const bool bound = Bind(library, "snd_lib_error_set_handler", alsa.lib_error_set_handler) &&
                       Bind(library, "snd_pcm_open", alsa.pcm_open) &&
                       Bind(library, "snd_pcm_set_params", alsa.pcm_set_params) &&
                       Bind(library, "snd_pcm_writei", alsa.pcm_writei) &&
                       Bind(library, "snd_pcm_wait", alsa.pcm_wait) &&
                       Bind(library, "snd_pcm_recover", alsa.pcm_recover) &&
                       Bind(library, "snd_pcm_drop", alsa.pcm_drop) &&
                       Bind(library, "snd_pcm_close", alsa.pcm_close);
    if (!bound) {
      dlclose(library);
      return std::nullopt;
    }
    alsa.lib_error_set_handler(&IgnoreAlsaMessage);
    return alsa;
  }();
  return loaded ? &*loaded : nullptr;
}

}  // namespace

AlsaDevice::~AlsaDevice() { Close(); }

bool AlsaDevice::Open(SoundFormat format) {
  Close();
  alsa_ = LoadAlsa();
  if (alsa_ == nullptr) return false;
  if (alsa_->pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    pcm_ = nullptr;
    return false;
  }
  // Native byte order, as the samples are held in memory; ALSA converts and resamples for a
  // device that wants something else.
  if (alsa_->pcm_set_params(pcm_, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED,
                         static_cast<unsigned int>(format.channels),
                         static_cast<unsigned int>(format.sample_rate), 1, LatencyMicroseconds) < 0) {
    Close();
    return false;
  }
  channels_ = format.channels;
  return true;
}

bool AlsaDevice::Write(std::span<const std::int16_t> samples, const std::atomic<bool>& stop) {
  if (pcm_ == nullptr) return false;
  const std::int16_t* next = samples.data();
  auto frames = static_cast<snd_pcm_uframes_t>(samples.size() / static_cast<std::size_t>(channels_));
  int waits_without_room = 0;
  while (frames > 0 && !stop) {
    const snd_pcm_sframes_t written = alsa_->pcm_writei(pcm_, next, frames);
    if (written == -EAGAIN) {
      const int ready = alsa_->pcm_wait(pcm_, WaitMilliseconds);
      if (ready == 0 && ++waits_without_room >= WaitsBeforeGivingUp) return false;
      if (ready < 0 && alsa_->pcm_recover(pcm_, ready, 1) < 0) return false;
      continue;
    }
    if (written < 0) {
      if (alsa_->pcm_recover(pcm_, static_cast<int>(written), 1) < 0) return false;
      continue;
    }
    waits_without_room = 0;
    next += written * channels_;
    frames -= static_cast<snd_pcm_uframes_t>(written);
  }
  return true;
}

void AlsaDevice::Close() {
  if (pcm_ == nullptr) return;
  alsa_->pcm_drop(pcm_);
  alsa_->pcm_close(pcm_);
  pcm_ = nullptr;
}

}  // namespace pebron
