// Builds wave files byte by byte for the sound tests, good ones and ones broken in one way
// each: a header field changed, a chunk cut short, a chunk left out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pebron::testing {

inline std::string LittleEndianBytes(std::uint32_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

// A chunk with its id, its size and its body padded to an even length.
inline std::string WaveChunk(const std::string& id, const std::string& body) {
  return id + LittleEndianBytes(static_cast<std::uint32_t>(body.size()), 4) + body +
         (body.size() % 2 ? std::string(1, '\0') : std::string());
}

struct WaveHeader {
  int format_tag = 1;
  int channels = 1;
  int sample_rate = 44100;
  int bits_per_sample = 16;
  int block_align = -1;  // -1: what the channels and bits make
};

inline std::string FormatChunk(const WaveHeader& h) {
  const int block_align = h.block_align >= 0 ? h.block_align : h.channels * h.bits_per_sample / 8;
  return WaveChunk("fmt ", LittleEndianBytes(h.format_tag, 2) + LittleEndianBytes(h.channels, 2) +
                               LittleEndianBytes(h.sample_rate, 4) +
                               LittleEndianBytes(h.sample_rate * block_align, 4) +
                               LittleEndianBytes(block_align, 2) + LittleEndianBytes(h.bits_per_sample, 2));
}

inline std::string SampleBytes(const std::vector<std::int16_t>& samples) {
  std::string bytes;
  for (std::int16_t s : samples) bytes += LittleEndianBytes(static_cast<std::uint16_t>(s), 2);
  return bytes;
}

// "RIFF", the size of what follows, "WAVE" and the chunks.
inline std::string RiffWave(const std::string& chunks) {
  return "RIFF" + LittleEndianBytes(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

inline std::string WaveBytes(const WaveHeader& header, const std::vector<std::int16_t>& samples) {
  return RiffWave(FormatChunk(header) + WaveChunk("data", SampleBytes(samples)));
}

}  // namespace pebron::testing
