// Turns samples into a 16-bit PCM mono WAV file, the plain format every sound player reads
// without a decoder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pebron::tools {

inline constexpr int WaveSampleRate = 44100;

// Every sound file ends in this much silence. Qt's sound effect (Qt 6.4) closes its stream to
// the sound server as soon as it has handed over a file's last bytes, and the server drops what
// it has not played by then: the silence is what gets dropped. It outlasts the stream's buffer
// and the server's latency together.
inline constexpr double TrailingSilenceSeconds = 0.3;

// The samples of a sound file: the sound, then the trailing silence.
std::vector<std::int16_t> WithTrailingSilence(std::vector<std::int16_t> sound);

// The whole file, header and samples, little-endian as the format requires whatever the
// machine's byte order.
std::string EncodeWave(const std::vector<std::int16_t>& samples, int sample_rate);

}  // namespace pebron::tools
