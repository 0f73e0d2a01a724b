// The sound thread: one loop that waits for a request while the device is closed, and while
// it is open applies the requests, mixes a chunk of about 5 ms and writes it. Writing waits
// for room in the device, which holds some 40 ms, so the loop runs at the pace of playing
// and a new sound joins the stream within that time.
#include "ui/sound_playback.h"

#include <algorithm>
#include <optional>
#include <span>
#include <system_error>

#include "ui/sound_mixer.h"

namespace pebron {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int ChunksPerSecond = 200;

std::size_t FramesIn(std::chrono::milliseconds duration, int sample_rate) {
  return static_cast<std::size_t>(duration.count()) * static_cast<std::size_t>(sample_rate) / 1000;
}

}  // namespace

SoundPlayback::SoundPlayback(std::vector<std::vector<std::int16_t>> sounds, SoundFormat format,
                             std::unique_ptr<AudioDevice> device, PlaybackTiming timing)
    : sounds_(std::move(sounds)),
      format_(format),
      device_(std::move(device)),
      timing_(timing),
      requested_(sounds_.size(), false) {}

SoundPlayback::~SoundPlayback() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void SoundPlayback::Start(std::size_t sound) {
  if (sound >= sounds_.size() || sounds_[sound].empty()) return;
  {
    std::lock_guard lock(mutex_);
    requested_[sound] = true;
    if (!thread_.joinable()) {
      try {
        thread_ = std::thread(&SoundPlayback::Run, this);
      } catch (const std::system_error&) {
        // No thread to be had: the game goes on silent.
        DropRequests();
        return;
      }
    }
  }
  wake_.notify_one();
}

bool SoundPlayback::HasRequests() const {
  return std::find(requested_.begin(), requested_.end(), true) != requested_.end();
}

void SoundPlayback::DropRequests() { std::fill(requested_.begin(), requested_.end(), false); }

void SoundPlayback::Run() {
  SoundMixer mixer(std::vector<std::span<const std::int16_t>>(sounds_.begin(), sounds_.end()));
  const std::size_t chunk_frames =
      std::max<std::size_t>(1, static_cast<std::size_t>(format_.sample_rate) / ChunksPerSecond);
  std::vector<std::int16_t> chunk(chunk_frames * static_cast<std::size_t>(format_.channels));
  const std::size_t silence_before_close = FramesIn(timing_.close_after_silence, format_.sample_rate);
  std::size_t silent_frames = 0;
  bool open = false;
  std::optional<Clock::time_point> failed_at;

  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!open) {
      wake_.wait(lock, [this] { return stopping_ || HasRequests(); });
      if (stopping_) break;
      if (failed_at && Clock::now() - *failed_at < timing_.retry_after_failure) {
        DropRequests();
        continue;
      }
      lock.unlock();
      open = device_->Open(format_);
      lock.lock();
      if (!open) {
        failed_at = Clock::now();
        DropRequests();
        continue;
      }
      silent_frames = 0;
    }
    for (std::size_t sound = 0; sound < requested_.size(); ++sound) {
      if (requested_[sound]) mixer.Start(sound);
    }
    DropRequests();
    lock.unlock();

    const bool silent = !mixer.IsPlaying();
    mixer.Mix(chunk);
    silent_frames = silent ? silent_frames + chunk_frames : 0;
    const bool written = device_->Write(chunk, stopping_);
    if (!written) failed_at = Clock::now();
    if (!written || silent_frames >= silence_before_close) {
      device_->Close();
      open = false;
      mixer.StopAll();
    }
    lock.lock();
  }
  lock.unlock();
  if (open) device_->Close();
}

}  // namespace pebron
