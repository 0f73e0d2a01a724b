// Reads a WAV file the way a careful player does, chunk by chunk, so that the tests check the
// files in assets/ independently of the code that wrote them.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pebron::testing {

struct WaveFile {
  std::string problem;  // empty when the file is a well-formed RIFF WAVE file
  int format = 0;       // 1 is integer PCM
  int channels = 0;
  int sample_rate = 0;
  int byte_rate = 0;
  int block_align = 0;
  int bits_per_sample = 0;
  std::vector<std::int16_t> samples;  // filled for 16-bit files
};

inline std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

inline WaveFile ReadWave(const std::string& path) {
  WaveFile wave;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  const std::string bytes = buffer.str();
  if (!in) wave.problem = "cannot read " + path;
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    wave.problem = "not a RIFF WAVE file";
    return wave;
  }
  if (LittleEndian(bytes, 4, 4) != bytes.size() - 8) {
    wave.problem = "RIFF size does not match the file";
    return wave;
  }
  bool have_format = false;
  bool have_data = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id = bytes.substr(at, 4);
    const std::uint32_t size = LittleEndian(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > bytes.size()) {
      wave.problem = "chunk '" + id + "' runs past the end of the file";
      return wave;
    }
    if (id == "fmt " && size >= 16) {
      have_format = true;
      wave.format = static_cast<int>(LittleEndian(bytes, body, 2));
      wave.channels = static_cast<int>(LittleEndian(bytes, body + 2, 2));
      wave.sample_rate = static_cast<int>(LittleEndian(bytes, body + 4, 4));
      wave.byte_rate = static_cast<int>(LittleEndian(bytes, body + 8, 4));
      wave.block_align = static_cast<int>(LittleEndian(bytes, body + 12, 2));
      wave.bits_per_sample = static_cast<int>(LittleEndian(bytes, body + 14, 2));
    } else if (id == "data") {
      have_data = true;
      if (wave.bits_per_sample == 16 && size % 2 == 0) {
        for (std::size_t i = 0; i < size; i += 2) {
          wave.samples.push_back(static_cast<std::int16_t>(LittleEndian(bytes, body + i, 2)));
        }
      }
    }
    at = body + size + (size % 2);  // chunks are padded to an even length
  }
  if (!have_format || !have_data) wave.problem = "no format chunk or no data chunk before the end";
  return wave;
}

}  // namespace pebron::testing
