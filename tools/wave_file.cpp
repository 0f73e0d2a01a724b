// The canonical 44-byte header ("RIFF", a 16-byte "fmt " chunk, "data") followed by the
// samples. Written byte by byte so that the file is the same on every machine.
#include "wave_file.h"

namespace pebron::tools {
namespace {

void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string EncodeWave(const std::vector<std::int16_t>& samples, int sample_rate) {
  constexpr std::uint32_t channels = 1;
  constexpr std::uint32_t bits_per_sample = 16;
  constexpr std::uint32_t block_align = channels * bits_per_sample / 8;
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * block_align);

  std::string out;
  out.reserve(44 + data_bytes);
  out += "RIFF";
  AppendLittleEndian(out, 36 + data_bytes, 4);
  out += "WAVE";
  out += "fmt ";
  AppendLittleEndian(out, 16, 4);  // size of the format chunk
  AppendLittleEndian(out, 1, 2);   // integer PCM
  AppendLittleEndian(out, channels, 2);
  AppendLittleEndian(out, static_cast<std::uint32_t>(sample_rate), 4);
  AppendLittleEndian(out, static_cast<std::uint32_t>(sample_rate) * block_align, 4);
  AppendLittleEndian(out, block_align, 2);
  AppendLittleEndian(out, bits_per_sample, 2);
  out += "data";
  AppendLittleEndian(out, data_bytes, 4);
  for (std::int16_t sample : samples) {
    AppendLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
  }
  return out;
}

}  // namespace pebron::tools
