// Turns samples into a 16-bit PCM mono WAV file, the plain format every sound player reads
// without a decoder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pebron::tools {

inline constexpr int WaveSampleRate = 44100;

// The whole file, header and samples, little-endian as the format requires whatever the
// machine's byte order.
std::string EncodeWave(const std::vector<std::int16_t>& samples, int sample_rate);

}  // namespace pebron::tools
