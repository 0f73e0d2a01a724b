// libFuzzer target for the wave reader: any bytes either are refused (never a crash, a hang or
// an out-of-range access) or give a sound the game can play: one or two channels, a rate in
// range, whole frames; and that sound converts to the device's format at its own length.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ui/pcm_wave.h"
#include "ui/sound_conversion.h"

using namespace pebron;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::optional<PcmSound> sound = DecodePcmWave(std::string_view(reinterpret_cast<const char*>(bytes), size));
  if (!sound) return 0;
  const int channels = sound->format.channels;
  Check(channels == 1 || channels == 2);
  Check(sound->format.sample_rate >= 8000 && sound->format.sample_rate <= 192000);
  Check(!sound->samples.empty() && sound->samples.size() % static_cast<size_t>(channels) == 0);
  Check(2 * sound->samples.size() <= size);

  const std::vector<std::int16_t> converted = ConvertSound(*sound, {2, 44100});
  const double frames = double(sound->samples.size() / static_cast<size_t>(channels));
  const double expected = std::ceil(frames * 44100.0 / double(sound->format.sample_rate));
  Check(std::abs(double(converted.size() / 2) - expected) <= 1.0 && converted.size() % 2 == 0);
  return 0;
}
