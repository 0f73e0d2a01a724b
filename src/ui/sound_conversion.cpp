// Channel change and rate change, done frame by frame in one pass.
#include "ui/sound_conversion.h"

#include <algorithm>
#include <cmath>

namespace pebron {
namespace {

constexpr SoundFormat DefaultFormat{1, 44100};

// One frame of `samples` (in `channels`) as `to_channels` samples, in `frame`.
void ChannelsOf(const std::int16_t* samples, int channels, int to_channels, double* frame) {
  if (channels == to_channels) {
    for (int c = 0; c < channels; ++c) frame[c] = samples[c];
  } else if (to_channels == 2) {
    frame[0] = frame[1] = samples[0];
  } else {
    frame[0] = (double(samples[0]) + double(samples[1])) / 2.0;
  }
}

}  // namespace

SoundFormat CommonFormat(const std::vector<const PcmSound*>& sounds) {
  SoundFormat format;
  for (const PcmSound* sound : sounds) {
    if (sound == nullptr) continue;
    if (format.sample_rate == 0) format.sample_rate = sound->format.sample_rate;
    format.channels = std::max(format.channels, sound->format.channels);
  }
  return format.sample_rate == 0 ? DefaultFormat : format;
}

std::vector<std::int16_t> ConvertSound(const PcmSound& sound, SoundFormat format) {
  if (sound.format == format) return sound.samples;
  const int from_channels = sound.format.channels;
  const std::size_t frames = sound.samples.size() / static_cast<std::size_t>(from_channels);
  if (frames == 0) return {};
  // As many frames as last as long at the new rate; each takes its value from where it falls
  // between two frames of the original.
  const double step = double(sound.format.sample_rate) / double(format.sample_rate);
  const auto to_frames = static_cast<std::size_t>(std::ceil(double(frames) / step));
  std::vector<std::int16_t> converted;
  converted.reserve(to_frames * static_cast<std::size_t>(format.channels));
  double before[2];
  double after[2];
  for (std::size_t j = 0; j < to_frames; ++j) {
    const double position = double(j) * step;
    const auto i = std::min(static_cast<std::size_t>(position), frames - 1);
    const std::size_t next = std::min(i + 1, frames - 1);
    const double weight = std::min(position - double(i), 1.0);
    ChannelsOf(&sound.samples[i * from_channels], from_channels, format.channels, before);
    ChannelsOf(&sound.samples[next * from_channels], from_channels, format.channels, after);
    for (int c = 0; c < format.channels; ++c) {
      const double value = std::round(before[c] + (after[c] - before[c]) * weight);
      converted.push_back(static_cast<std::int16_t>(std::clamp(value, -32768.0, 32767.0)));
    }
  }
  return converted;
}

}  // namespace pebron
