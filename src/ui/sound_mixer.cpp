// The voices are summed in 32 bits and clamped once per sample, so two loud sounds clip
// instead of wrapping round into noise.
#include "ui/sound_mixer.h"

#include <algorithm>
#include <limits>

namespace pebron {

// One empty position per sound, so nothing plays until Start.
SoundMixer::SoundMixer(std::vector<std::span<const std::int16_t>> sounds)
    : sounds_(std::move(sounds)), positions_(sounds_.size()) {}

void SoundMixer::Start(std::size_t sound) {
  // An index out of range or an empty sound is ignored.
  if (sound < sounds_.size() && !sounds_[sound].empty()) positions_[sound] = 0;
}

void SoundMixer::StopAll() { std::fill(positions_.begin(), positions_.end(), std::nullopt); }

bool SoundMixer::IsPlaying() const {
  return std::any_of(positions_.begin(), positions_.end(), [](const auto& p) { return p.has_value(); });
}

void SoundMixer::Mix(std::span<std::int16_t> chunk) {
  std::vector<std::int32_t>& sum = sums_;
  // assign reuses the capacity of sums_, so chunks of the same size allocate nothing after the
  // first.
  sum.assign(chunk.size(), 0);
  for (std::size_t s = 0; s < sounds_.size(); ++s) {
    std::optional<std::size_t>& position = positions_[s];
    if (!position) continue;
    const std::span<const std::int16_t> rest = sounds_[s].subspan(*position);
    // A sound with fewer samples left than the chunk adds only those. With 300 left in a
    // 400-sample chunk, samples 0 to 299 are summed and the rest stay zero, which is silence.
    const std::size_t count = std::min(rest.size(), chunk.size());
    for (std::size_t i = 0; i < count; ++i) sum[i] += rest[i];
    *position += count;
    // Reset in the same Mix that played the last samples, so IsPlaying is false right after.
    if (*position >= sounds_[s].size()) position.reset();
  }
  constexpr std::int32_t Lowest = std::numeric_limits<std::int16_t>::min();
  constexpr std::int32_t Highest = std::numeric_limits<std::int16_t>::max();
  for (std::size_t i = 0; i < chunk.size(); ++i) {
    // A sum of 30000 and 10000 is 40000, which becomes 32767 here rather than wrapping to -25536.
    chunk[i] = static_cast<std::int16_t>(std::clamp(sum[i], Lowest, Highest));
  }
}

}  // namespace pebron
