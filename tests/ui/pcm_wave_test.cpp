// Reading the game's wave files: plain 16-bit PCM in mono or stereo is read sample for sample,
// whatever else the file holds around it; every other kind of file, and every damaged one, is
// refused as a whole.
#include "ui/pcm_wave.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "support/wave_bytes.h"

namespace pebron {
namespace {

using testing::FormatChunk;
using testing::LittleEndianBytes;
using testing::RiffWave;
using testing::SampleBytes;
using testing::WaveBytes;
using testing::WaveChunk;
using testing::WaveHeader;

// The extremes of the range and both signs, so that a byte-order or sign fault shows.
const std::vector<std::int16_t> SomeSamples = {0, 1, -1, 32767, -32768, 258, -258, 12345};

TEST(PcmWave, ReadsMonoSampleForSample) {
  // With default options WaveBytes writes the mono, 44100 Hz layout that the next check expects,
  // and the eight samples come back unchanged.
  const std::optional<PcmSound> sound = DecodePcmWave(WaveBytes({}, SomeSamples));
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(sound->format, (SoundFormat{1, 44100}));
  EXPECT_EQ(sound->samples, SomeSamples);
}

TEST(PcmWave, ReadsStereoInterleavedAtItsOwnRate) {
  // Stereo samples are interleaved: the eight values make four frames of two, and the decoded
  // vector must keep that order.
  const std::optional<PcmSound> sound = DecodePcmWave(WaveBytes({.channels = 2, .sample_rate = 22050}, SomeSamples));
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(sound->format, (SoundFormat{2, 22050}));
  EXPECT_EQ(sound->samples, SomeSamples);
}

// Editors add chunks of their own, with odd sizes padded to even, and some leave the RIFF
// size wrong; none of that is damage to the sound.
TEST(PcmWave, StepsOverOtherChunksAndTrustsNoRiffSize) {
  // LIST carries 7 bytes, cue 1 and id3 3, so each has an odd size. The chunks sit before the
  // format chunk, between it and the data, and after the data, so the reader has to step over
  // chunks in every position.
  std::string bytes = RiffWave(WaveChunk("LIST", "INFOabc") + FormatChunk({}) +
                               WaveChunk("cue ", "x") + WaveChunk("data", SampleBytes(SomeSamples)) +
                               WaveChunk("id3 ", "tag"));
  // Bytes 4 to 7 hold the RIFF size. Writing zero there means that a reader bounded by that size
  // would find no chunks at all.
  bytes.replace(4, 4, LittleEndianBytes(0, 4));
  const std::optional<PcmSound> sound = DecodePcmWave(bytes);
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(sound->samples, SomeSamples);
}

struct RefusedCase {
  const char* name;
  std::string bytes;
};

// With this overload, gtest prints a failing case by its name rather than dumping its raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

std::vector<RefusedCase> RefusedCases() {
  const std::string data = WaveChunk("data", SampleBytes(SomeSamples));
  // Most cases below are cut or patched copies of this valid file of eight samples, which is 16
  // bytes of sample data.
  const std::string good = WaveBytes({}, SomeSamples);
  // Two of these cases turn on byte counts. Dropping 2×8 = 16 bytes leaves only the data chunk's
  // header and its stated size. Half a stereo frame is three samples, 6 bytes, which is not a
  // multiple of the 4-byte block.
  return {
      {"nothing", ""},
      {"text", "MENDATA and other plain text that is no sound"},
      {"a RIFF file that is not WAVE", "RIFF" + LittleEndianBytes(4, 4) + "AVI " + data},
      {"big-endian RIFX", "RIFX" + good.substr(4)},
      {"data chunk cut short", good.substr(0, good.size() - 3)},
      {"data chunk cut off after its size", good.substr(0, good.size() - 2 * SomeSamples.size())},
      {"floating-point samples", WaveBytes({.format_tag = 3, .bits_per_sample = 32}, SomeSamples)},
      {"compressed samples", WaveBytes({.format_tag = 2}, SomeSamples)},
      {"extensible format tag", WaveBytes({.format_tag = 0xFFFE}, SomeSamples)},
      {"8-bit samples", WaveBytes({.bits_per_sample = 8}, SomeSamples)},
      {"24-bit samples", WaveBytes({.bits_per_sample = 24}, {0, 0, 0})},
      {"no channels", WaveBytes({.channels = 0, .block_align = 2}, SomeSamples)},
      {"three channels", WaveBytes({.channels = 3}, {1, 2, 3, 4, 5, 6})},
      {"a rate of zero", WaveBytes({.sample_rate = 0}, SomeSamples)},
      {"a rate too low to be a sound", WaveBytes({.sample_rate = 100}, SomeSamples)},
      {"a rate beyond any sound card", WaveBytes({.sample_rate = 1000000}, SomeSamples)},
      {"block size that does not match", WaveBytes({.block_align = 4}, SomeSamples)},
      {"half a stereo frame at the end", WaveBytes({.channels = 2}, {1, 2, 3})},
      {"odd number of bytes of samples", RiffWave(FormatChunk({}) + WaveChunk("data", "\x01\x02\x03"))},
      {"no samples", WaveBytes({}, {})},
      {"no format chunk", RiffWave(data)},
      {"no data chunk", RiffWave(FormatChunk({}))},
      {"format chunk too short", RiffWave(WaveChunk("fmt ", FormatChunk({}).substr(8, 14)) + data)},
  };
}

class RefusedWave : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedWave, IsNoSound) { EXPECT_FALSE(DecodePcmWave(GetParam().bytes).has_value()); }

INSTANTIATE_TEST_SUITE_P(PcmWave, RefusedWave, ::testing::ValuesIn(RefusedCases()), [](const auto& info) {
  std::string name;
  // gtest accepts only letters, digits and underscores in parameter names, so every other
  // character becomes '_'; "no channels" becomes "no_channels". The cast keeps isalnum away from
  // negative char values.
  for (char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

TEST(PcmWave, ReadsAFileAndRefusesWhatIsNoFile) {
  testing::TempFolder folder;
  folder.Write("click.wav", WaveBytes({}, SomeSamples));
  const std::optional<PcmSound> sound = ReadPcmWave(folder.File("click.wav"));
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(sound->samples, SomeSamples);
  // Both a missing file and a path that names a folder must give no sound rather than an error.
  EXPECT_FALSE(ReadPcmWave(folder.File("missing.wav")).has_value());
  EXPECT_FALSE(ReadPcmWave(folder.Path()).has_value());
}

}  // namespace
}  // namespace pebron
