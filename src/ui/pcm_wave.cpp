// A wave file is a RIFF container: "RIFF", a size, "WAVE", then chunks, each an id, a
// little-endian size and a body padded to an even length. Only two chunks matter: "fmt "
// (how the samples are stored) and "data" (the samples); every other chunk (lists of names,
// cue points) is stepped over. The RIFF size itself is not trusted: many writers leave it
// wrong, while a chunk that runs past the end of the file is a file cut short.
#include "ui/pcm_wave.h"

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace pebron {
namespace {

constexpr int PcmFormatTag = 1;
constexpr int BitsPerSample = 16;
// Rates outside this range are no sound the game could have: refusing them also keeps a
// damaged header from asking for an absurd amount of memory when the sound is converted.
constexpr std::uint32_t LowestSampleRate = 8000;
constexpr std::uint32_t HighestSampleRate = 192000;
// Far above the game's sounds (a few hundred kilobytes), and small enough that a huge file put
// in their place never stalls the start of the game.
constexpr std::uintmax_t LargestFileBytes = 16 * 1024 * 1024;

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

std::optional<PcmSound> DecodePcmWave(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  std::optional<std::string_view> format_chunk;
  std::optional<std::string_view> data_chunk;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t size = LittleEndian(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (size > bytes.size() - body) return std::nullopt;
    if (id == "fmt " && !format_chunk) format_chunk = bytes.substr(body, size);
    if (id == "data" && !data_chunk) data_chunk = bytes.substr(body, size);
    at = body + size + size % 2;
  }
  if (!format_chunk || !data_chunk || format_chunk->size() < 16) return std::nullopt;

  const std::uint32_t format_tag = LittleEndian(*format_chunk, 0, 2);
  const std::uint32_t channels = LittleEndian(*format_chunk, 2, 2);
  const std::uint32_t sample_rate = LittleEndian(*format_chunk, 4, 4);
  const std::uint32_t block_align = LittleEndian(*format_chunk, 12, 2);
  const std::uint32_t bits_per_sample = LittleEndian(*format_chunk, 14, 2);
  if (format_tag != PcmFormatTag || bits_per_sample != BitsPerSample) return std::nullopt;
  if (channels != 1 && channels != 2) return std::nullopt;
  if (sample_rate < LowestSampleRate || sample_rate > HighestSampleRate) return std::nullopt;
  if (block_align != channels * 2) return std::nullopt;
  // A part of a frame at the end is a file cut short or written wrongly; a sound without a
  // single frame has nothing to play.
  if (data_chunk->empty() || data_chunk->size() % block_align != 0) return std::nullopt;

  PcmSound sound;
  sound.format = {static_cast<int>(channels), static_cast<int>(sample_rate)};
  sound.samples.resize(data_chunk->size() / 2);
  if constexpr (std::endian::native == std::endian::little) {
    // The file's byte order is the machine's: the samples are copied as they lie.
    std::memcpy(sound.samples.data(), data_chunk->data(), sound.samples.size() * 2);
  } else {
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
      sound.samples[i] = static_cast<std::int16_t>(LittleEndian(*data_chunk, 2 * i, 2));
    }
  }
  return sound;
}

std::optional<PcmSound> ReadPcmWave(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > LargestFileBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // In one read: the sounds are read as the window opens.
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return DecodePcmWave(bytes);
}

}  // namespace pebron
