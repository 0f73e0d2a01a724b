// Reads the game's wave files: RIFF WAVE holding plain 16-bit PCM, mono or stereo, at any
// common sample rate. Anything else (compressed or 8-bit sound, a damaged or cut-short file,
// a file that is not a wave file at all) is refused as a whole: the game plays a sound as
// its file holds it or not at all, never a part of it or noise read from a wrong format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pebron {

struct SoundFormat {
  int channels = 0;     // 1 (mono) or 2 (stereo)
  int sample_rate = 0;  // frames a second

  bool operator==(const SoundFormat&) const = default;
};

struct PcmSound {
  SoundFormat format;
  std::vector<std::int16_t> samples;  // interleaved: one sample for each channel in a frame
};

// The sound a whole wave file holds, or nothing when it is not one this reader accepts.
std::optional<PcmSound> DecodePcmWave(std::string_view bytes);

// Reads and decodes the file at `path` (a path in the system's own encoding); nothing when the
// file is missing, unreadable, too large to be a sound of the game or not accepted.
std::optional<PcmSound> ReadPcmWave(const std::string& path);

}  // namespace pebron
