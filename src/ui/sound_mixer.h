// Mixes the game's sounds into the one stream the audio device plays, a short chunk at a
// time. Each sound has at most one voice: starting a sound that is still playing takes it
// back to its beginning, so that every quick take gets its own click, while different sounds
// play over each other (the clear jingle starts right after the last stone's click).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pebron {

class SoundMixer {
 public:
  // The sounds, interleaved samples all in the one format the chunks are in. The samples are
  // not copied: they must outlive the mixer.
  explicit SoundMixer(std::vector<std::span<const std::int16_t>> sounds);

  // Plays sound `sound` from its beginning, whether or not it is playing already.
  void Start(std::size_t sound);
  void StopAll();
  bool IsPlaying() const;

  // Fills `chunk` (a whole number of frames) with the sum of the next samples of every sound
  // that plays, held to the 16-bit range, and silence where none plays. A sound that reaches
  // its end stops.
  void Mix(std::span<std::int16_t> chunk);

 private:
  std::vector<std::span<const std::int16_t>> sounds_;
  std::vector<std::optional<std::size_t>> positions_;  // the next sample of each playing sound
  std::vector<std::int32_t> sums_;  // kept from chunk to chunk, so mixing allocates nothing
};

}  // namespace pebron
