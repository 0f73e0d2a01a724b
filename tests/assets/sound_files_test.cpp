// The two wave files in assets/: plain 16-bit PCM that every player reads without a decoder,
// the right length, comfortably below full scale, free of DC offset and of clicks at either end,
// ending where the sound ends, and the very files the sound tool makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "assets/wave_reader.h"
#include "sound_synthesis.h"
#include "wave_file.h"

namespace pebron {
namespace {

using testing::ReadWave;
using testing::WaveFile;

constexpr double FullScale = 32768.0;

struct SoundCase {
  const char* name;
  const char* file_name;
  double shortest_seconds;
  double longest_seconds;
};

void PrintTo(const SoundCase& sound, std::ostream* out) { *out << sound.file_name; }

class SoundFile : public ::testing::TestWithParam<SoundCase> {
 protected:
  void SetUp() override {
    wave_ = ReadWave(std::string(PEBRON_ASSETS_DIR) + GetParam().file_name);
    ASSERT_EQ(wave_.problem, "");
    const auto last_sound = std::find_if(wave_.samples.rbegin(), wave_.samples.rend(), [](std::int16_t s) { return s != 0; });
    ASSERT_NE(last_sound, wave_.samples.rend()) << "nothing but silence";
    sound_.assign(wave_.samples.begin(), last_sound.base());
    silence_ = wave_.samples.size() - sound_.size();
  }
  double Seconds(std::size_t samples) const { return static_cast<double>(samples) / wave_.sample_rate; }

  WaveFile wave_;
  std::vector<std::int16_t> sound_;  // up to its last sample that is not silence
  std::size_t silence_ = 0;          // the silent samples after it
};

TEST_P(SoundFile, IsPlainSixteenBitMonoPcm) {
  EXPECT_EQ(wave_.format, 1);
  EXPECT_EQ(wave_.channels, 1);
  EXPECT_EQ(wave_.sample_rate, 44100);
  EXPECT_EQ(wave_.bits_per_sample, 16);
  EXPECT_EQ(wave_.block_align, 2);
  EXPECT_EQ(wave_.byte_rate, 88200);
}

TEST_P(SoundFile, LastsAsLongAsItShould) {
  EXPECT_GE(Seconds(sound_.size()), GetParam().shortest_seconds);
  EXPECT_LE(Seconds(sound_.size()), GetParam().longest_seconds);
}

// The sound server plays a file to its end, and every sample of it is kept in its cache: no
// silence after the sound but the few samples its fade rounds to zero.
TEST_P(SoundFile, EndsWhereTheSoundEnds) {
  EXPECT_LT(Seconds(silence_), 0.010);
}

TEST_P(SoundFile, PeaksWellBelowFullScaleYetClearlyAudible) {
  int peak = 0;
  for (std::int16_t s : sound_) peak = std::max(peak, std::abs(int(s)));
  EXPECT_LT(peak / FullScale, 0.9) << "too close to clipping";
  EXPECT_GT(peak / FullScale, 0.1) << "too quiet to hear over the room";
}

TEST_P(SoundFile, HasNoDcOffset) {
  double sum = 0.0;
  for (std::int16_t s : sound_) sum += s;
  EXPECT_LT(std::abs(sum / static_cast<double>(sound_.size())) / FullScale, 0.001);
}

// A sound that jumps in or out clicks, and a click on top of every take is harsh: each sound
// rises from zero over a little while and has faded to nothing at its end.
TEST_P(SoundFile, RisesFromSilenceAndFadesBackToIt) {
  int peak = 0;
  for (std::int16_t s : sound_) peak = std::max(peak, std::abs(int(s)));
  const std::size_t half_millisecond = 22;
  const std::size_t millisecond = 44;
  EXPECT_EQ(sound_.front(), 0);
  for (std::size_t i = 0; i < half_millisecond; ++i) {
    EXPECT_LT(std::abs(sound_[i]), 0.15 * peak) << "sample " << i;
  }
  for (std::size_t i = sound_.size() - millisecond; i < sound_.size(); ++i) {
    EXPECT_LT(std::abs(sound_[i]) / FullScale, 0.002) << "sample " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Assets, SoundFile,
                         ::testing::Values(SoundCase{"Stone", "PEBRON.wav", 0.060, 0.120},
                                           SoundCase{"Clear", "CLEAR.wav", 0.300, 1.200}),
                         [](const auto& info) { return std::string(info.param.name); });

// The click must be gone before the next quick take: most of its energy in the first 15 ms.
TEST(StoneSound, DiesAwayWithinAFewTensOfMilliseconds) {
  const WaveFile wave = ReadWave(std::string(PEBRON_ASSETS_DIR) + "PEBRON.wav");
  ASSERT_EQ(wave.problem, "");
  const auto rms = [&](double from_seconds, double to_seconds) {
    double sum = 0.0;
    const auto from = static_cast<std::size_t>(from_seconds * wave.sample_rate);
    const auto to = std::min(wave.samples.size(), static_cast<std::size_t>(to_seconds * wave.sample_rate));
    for (std::size_t i = from; i < to; ++i) sum += double(wave.samples[i]) * wave.samples[i];
    return std::sqrt(sum / static_cast<double>(to - from));
  };
  EXPECT_LT(rms(0.050, 0.090), 0.05 * rms(0.0, 0.015));
}

// The files in assets/ are what the tool makes now: a change to how a sound is made that was
// never written out shows here. Samples may differ by one step, as a different maths library
// may round one last bit differently.
TEST(SoundTool, MadeTheFilesInAssets) {
  struct Made {
    const char* file_name;
    std::vector<std::int16_t> samples;
  };
  const Made made[] = {{"PEBRON.wav", tools::StoneClick()}, {"CLEAR.wav", tools::ClearJingle()}};
  for (const Made& sound : made) {
    SCOPED_TRACE(sound.file_name);
    const WaveFile wave = ReadWave(std::string(PEBRON_ASSETS_DIR) + sound.file_name);
    ASSERT_EQ(wave.problem, "");
    ASSERT_EQ(wave.samples.size(), sound.samples.size());
    int largest_difference = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
      largest_difference = std::max(largest_difference, std::abs(wave.samples[i] - sound.samples[i]));
    }
    EXPECT_LE(largest_difference, 1);
    const std::string encoded = tools::EncodeWave(sound.samples, tools::WaveSampleRate);
    std::ifstream in(std::string(PEBRON_ASSETS_DIR) + sound.file_name, std::ios::binary);
    std::string header(44, '\0');
    in.read(header.data(), 44);
    EXPECT_EQ(header, encoded.substr(0, 44));
  }
}

}  // namespace
}  // namespace pebron
