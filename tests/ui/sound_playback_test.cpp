// The sound thread against a recording device: what reaches the device and when it is opened
// and closed, when it cannot be opened or fails, and ending the game while a sound plays.
#include "ui/sound_playback.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

namespace pebron {
namespace {

using namespace std::chrono_literals;
using Samples = std::vector<std::int16_t>;

constexpr SoundFormat Format{1, 8000};  // chunks of 40 samples
constexpr std::size_t ChunkSize = 40;

// What the device was asked to do, shared between the test and the sound thread.
struct Recording {
  std::mutex mutex;
  int opens = 0;
  int closes = 0;
  std::vector<SoundFormat> formats;
  Samples written;
  int writes = 0;
  bool refuse_to_open = false;
  bool fail_writes = false;
  bool hold_writes = false;  // a device that takes nothing until told to stop
  // Called on the sound thread before write number `write` is recorded (counting from 1).
  std::function<void(int write)> before_write;
};

class RecordingDevice final : public AudioDevice {
 public:
  explicit RecordingDevice(Recording& recording) : r_(recording) {}
  bool Open(SoundFormat format) override {
    std::lock_guard lock(r_.mutex);
    ++r_.opens;
    r_.formats.push_back(format);
    return !r_.refuse_to_open;
  }
  bool Write(std::span<const std::int16_t> samples, const std::atomic<bool>& stop) override {
    int write;
    std::function<void(int)> before_write;
    bool hold;
    {
      std::lock_guard lock(r_.mutex);
      write = ++r_.writes;
      before_write = r_.before_write;
      hold = r_.hold_writes;
    }
    if (before_write) before_write(write);
    while (hold && !stop) std::this_thread::sleep_for(1ms);
    std::lock_guard lock(r_.mutex);
    r_.written.insert(r_.written.end(), samples.begin(), samples.end());
    return !r_.fail_writes;
  }
  void Close() override {
    std::lock_guard lock(r_.mutex);
    ++r_.closes;
  }

 private:
  Recording& r_;
};

// Waits for the sound thread to bring `recording` to a state; false if it never does.
bool WaitFor(Recording& recording, const std::function<bool(const Recording&)>& reached) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < deadline) {
    {
      std::lock_guard lock(recording.mutex);
      if (reached(recording)) return true;
    }
    std::this_thread::sleep_for(1ms);
  }
  return false;
}

Samples Ramp(std::size_t size, std::int16_t from) {
  Samples samples(size);
  for (std::size_t i = 0; i < size; ++i) samples[i] = static_cast<std::int16_t>(from + i);
  return samples;
}

// 100 samples: two and a half chunks.
const Samples Click = Ramp(100, 1);
const Samples Jingle = Ramp(100, 1000);

PlaybackTiming Timing(std::chrono::milliseconds retry, std::chrono::milliseconds silence) {
  PlaybackTiming timing;
  timing.retry_after_failure = retry;
  timing.close_after_silence = silence;
  return timing;
}

Samples Slice(const Samples& samples, std::size_t from, std::size_t size) {
  return Samples(samples.begin() + static_cast<std::ptrdiff_t>(from),
                 samples.begin() + static_cast<std::ptrdiff_t>(from + size));
}

Samples Sum(Samples a, const Samples& b) {
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<std::int16_t>(a[i] + b[i]);
  return a;
}

// The device opens on the first sound, in the sounds' format, plays the sound and then 20 ms
// of silence (four chunks at 8 kHz) and closes; the next sound opens it again.
TEST(SoundPlayback, OpensOnASoundAndClosesAfterSilence) {
  Recording recording;
  SoundPlayback playback({Click, Jingle}, Format, std::make_unique<RecordingDevice>(recording), Timing(0ms, 20ms));
  ASSERT_EQ(recording.opens, 0);
  playback.Start(0);
  ASSERT_TRUE(WaitFor(recording, [](const Recording& r) { return r.closes == 1; }));
  {
    std::lock_guard lock(recording.mutex);
    EXPECT_EQ(recording.opens, 1);
    ASSERT_EQ(recording.formats.size(), 1u);
    EXPECT_EQ(recording.formats[0], Format);
    Samples expected = Click;
    expected.resize(3 * ChunkSize + 4 * ChunkSize, 0);
    EXPECT_EQ(recording.written, expected);
  }
  playback.Start(1);
  ASSERT_TRUE(WaitFor(recording, [](const Recording& r) { return r.closes == 2; }));
  std::lock_guard lock(recording.mutex);
  EXPECT_EQ(recording.opens, 2);
  EXPECT_EQ(Slice(recording.written, 7 * ChunkSize, Jingle.size()), Jingle);
}

// A take during the click starts it again; the jingle asked for while the click plays sounds
// over it.
TEST(SoundPlayback, RestartsAPlayingSoundAndMixesAnother) {
  Recording recording;
  SoundPlayback playback({Click, Jingle}, Format, std::make_unique<RecordingDevice>(recording), Timing(0ms, 20ms));
  recording.before_write = [&playback](int write) {
    if (write == 2) playback.Start(0);
    if (write == 3) playback.Start(1);
  };
  playback.Start(0);
  ASSERT_TRUE(WaitFor(recording, [](const Recording& r) { return r.closes == 1; }));
  std::lock_guard lock(recording.mutex);
  const Samples& written = recording.written;
  ASSERT_GE(written.size(), 5 * ChunkSize);
  EXPECT_EQ(Slice(written, 0, ChunkSize), Slice(Click, 0, ChunkSize));
  EXPECT_EQ(Slice(written, ChunkSize, ChunkSize), Slice(Click, ChunkSize, ChunkSize));
  EXPECT_EQ(Slice(written, 2 * ChunkSize, ChunkSize), Slice(Click, 0, ChunkSize));
  EXPECT_EQ(Slice(written, 3 * ChunkSize, ChunkSize),
            Sum(Slice(Click, ChunkSize, ChunkSize), Slice(Jingle, 0, ChunkSize)));
}

// No device: the sounds are dropped, and the device is not tried again on every take.
TEST(SoundPlayback, LeavesADeviceThatWillNotOpenAloneForAWhile) {
  Recording recording;
  recording.refuse_to_open = true;
  SoundPlayback playback({Click}, Format, std::make_unique<RecordingDevice>(recording), Timing(1h, 20ms));
  playback.Start(0);
  ASSERT_TRUE(WaitFor(recording, [](const Recording& r) { return r.opens == 1; }));
  for (int take = 0; take < 50; ++take) playback.Start(0);
  std::this_thread::sleep_for(50ms);
  std::lock_guard lock(recording.mutex);
  EXPECT_EQ(recording.opens, 1);
  EXPECT_EQ(recording.writes, 0);
}

TEST(SoundPlayback, TriesTheDeviceAgainOnceTheWhileHasPassed) {
  Recording recording;
  recording.refuse_to_open = true;
  SoundPlayback playback({Click}, Format, std::make_unique<RecordingDevice>(recording), Timing(0ms, 20ms));
  playback.Start(0);
  ASSERT_TRUE(WaitFor(recording, [](const Recording& r) { return r.opens == 1; }));
  {
    std::lock_guard lock(recording.mutex);
    recording.refuse_to_open = false;
  }
  playback.Start(0);
  ASSERT_TRUE(WaitFor(recording, [](const Recording& r) { return r.closes == 1; }));
  std::lock_guard lock(recording.mutex);
  EXPECT_EQ(recording.opens, 2);
  EXPECT_EQ(Slice(recording.written, 0, Click.size()), Click);
}

// A device that fails while playing (unplugged, say) is closed at once and left alone.
TEST(SoundPlayback, ClosesADeviceThatFails) {
  Recording recording;
  recording.fail_writes = true;
  SoundPlayback playback({Click}, Format, std::make_unique<RecordingDevice>(recording), Timing(1h, 20ms));
  playback.Start(0);
  ASSERT_TRUE(WaitFor(recording, [](const Recording& r) { return r.closes == 1; }));
  playback.Start(0);
  std::this_thread::sleep_for(50ms);
  std::lock_guard lock(recording.mutex);
  EXPECT_EQ(recording.writes, 1);
  EXPECT_EQ(recording.opens, 1);
}

// The game may end while the jingle plays, even on a device that has stopped taking samples:
// ending stops the write, closes the device and returns.
TEST(SoundPlayback, EndsWhileADeviceHoldsAWrite) {
  Recording recording;
  recording.hold_writes = true;
  {
    SoundPlayback playback({Click, Jingle}, Format, std::make_unique<RecordingDevice>(recording));
    playback.Start(1);
    ASSERT_TRUE(WaitFor(recording, [](const Recording& r) { return r.writes == 1; }));
  }
  EXPECT_EQ(recording.closes, 1);
}

TEST(SoundPlayback, IgnoresSoundsItDoesNotHave) {
  Recording recording;
  {
    SoundPlayback playback({Samples(), Click}, Format, std::make_unique<RecordingDevice>(recording));
    playback.Start(0);
    playback.Start(2);
  }
  EXPECT_EQ(recording.opens, 0);
}

}  // namespace
}  // namespace pebron
