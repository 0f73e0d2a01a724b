// The device is opened without blocking, so that a sound card held by another program is
// reported at once instead of holding the sound thread, and written without blocking too:
// waiting for room is a poll with a time limit, so that the game can always end promptly,
// even when a device stops taking samples, and a device that has stalled for a while is
// given up. Underruns (the game went quiet, or the machine was too busy to keep the device
// fed) are recovered from and playing goes on.
#include "ui/alsa_device.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <mutex>

namespace pebron {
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

void SilenceAlsaMessages() {
  static std::once_flag once;
  std::call_once(once, [] { snd_lib_error_set_handler(&IgnoreAlsaMessage); });
}

}  // namespace

AlsaDevice::~AlsaDevice() { Close(); }

bool AlsaDevice::Open(SoundFormat format) {
  Close();
  SilenceAlsaMessages();
  if (snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    pcm_ = nullptr;
    return false;
  }
  // Native byte order, as the samples are held in memory; ALSA converts and resamples for a
  // device that wants something else.
  if (snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED,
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
    const snd_pcm_sframes_t written = snd_pcm_writei(pcm_, next, frames);
    if (written == -EAGAIN) {
      const int ready = snd_pcm_wait(pcm_, WaitMilliseconds);
      if (ready == 0 && ++waits_without_room >= WaitsBeforeGivingUp) return false;
      if (ready < 0 && snd_pcm_recover(pcm_, ready, 1) < 0) return false;
      continue;
    }
    if (written < 0) {
      if (snd_pcm_recover(pcm_, static_cast<int>(written), 1) < 0) return false;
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
  snd_pcm_drop(pcm_);
  snd_pcm_close(pcm_);
  pcm_ = nullptr;
}

}  // namespace pebron
