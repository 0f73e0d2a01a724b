// Mixing the game's sounds into one stream, and bringing sounds in different formats to one:
// all on plain sample arrays, without an audio device.
#include <gtest/gtest.h>

#include "ui/sound_conversion.h"
#include "ui/sound_mixer.h"

namespace pebron {
namespace {

using Samples = std::vector<std::int16_t>;

// The next `size` samples of the stream.
Samples MixChunk(SoundMixer& mixer, std::size_t size) {
  // Every sample starts at 99, so the tests can see that Mix overwrites the whole chunk and writes
  // silence where nothing plays, instead of adding to what the buffer held.
  Samples chunk(size, 99);
  mixer.Mix(chunk);
  return chunk;
}

TEST(SoundMixer, PlaysASoundAcrossChunksThenFallsSilent) {
  const Samples click = {1, 2, 3, 4, 5};
  SoundMixer mixer({click});
  EXPECT_FALSE(mixer.IsPlaying());
  EXPECT_EQ(MixChunk(mixer, 3), Samples({0, 0, 0}));
  mixer.Start(0);
  EXPECT_TRUE(mixer.IsPlaying());
  EXPECT_EQ(MixChunk(mixer, 3), Samples({1, 2, 3}));
  // The click ends two samples into this chunk, so the third sample is silence, and the mixer
  // counts as stopped once it has given the last sample.
  EXPECT_EQ(MixChunk(mixer, 3), Samples({4, 5, 0}));
  EXPECT_FALSE(mixer.IsPlaying());
  EXPECT_EQ(MixChunk(mixer, 3), Samples({0, 0, 0}));
}

TEST(SoundMixer, TwoSoundsPlayOverEachOther) {
  const Samples click = {10, 20, 30};
  const Samples jingle = {1, 2, 3, 4, 5, 6};
  SoundMixer mixer({click, jingle});
  mixer.Start(1);
  EXPECT_EQ(MixChunk(mixer, 2), Samples({1, 2}));
  mixer.Start(0);
  // The click starts where the jingle has got to: 10+3 and 20+4 give 13 and 24, then 30+5 gives
  // 35, the jingle's 6 follows alone, and then silence.
  EXPECT_EQ(MixChunk(mixer, 2), Samples({13, 24}));
  EXPECT_EQ(MixChunk(mixer, 3), Samples({35, 6, 0}));
}

// A take while the click still sounds starts the click again instead of adding a second one.
TEST(SoundMixer, StartingAPlayingSoundTakesItBackToItsBeginning) {
  const Samples click = {1, 2, 3, 4, 5, 6};
  SoundMixer mixer({click});
  mixer.Start(0);
  EXPECT_EQ(MixChunk(mixer, 4), Samples({1, 2, 3, 4}));
  // The second start sends the click back to its first sample: this chunk is 1 to 4 again, not 5
  // and 6 added to a second copy.
  mixer.Start(0);
  EXPECT_EQ(MixChunk(mixer, 4), Samples({1, 2, 3, 4}));
  EXPECT_EQ(MixChunk(mixer, 4), Samples({5, 6, 0, 0}));
}

TEST(SoundMixer, LoudSoundsTogetherClipInsteadOfWrappingRound) {
  const Samples loud = {30000, -30000, 32767, -32768, 100};
  const Samples louder = {30000, -30000, 1, -1, -100};
  SoundMixer mixer({loud, louder});
  mixer.Start(0);
  mixer.Start(1);
  // Sums are clamped to the 16-bit range: 30000+30000 gives 32767, -30000-30000 gives -32768,
  // 32767+1 and -32768-1 stay at the limits, and 100-100 gives 0.
  EXPECT_EQ(MixChunk(mixer, 5), Samples({32767, -32768, 32767, -32768, 0}));
}

TEST(SoundMixer, IgnoresEmptyAndUnknownSoundsAndStopsAll) {
  const Samples click = {7, 7, 7};
  SoundMixer mixer({Samples(), click});
  mixer.Start(0);
  // Index 0 names an empty sound and index 2 names no sound, so neither start makes the mixer
  // play.
  mixer.Start(2);
  EXPECT_FALSE(mixer.IsPlaying());
  mixer.Start(1);
  EXPECT_EQ(MixChunk(mixer, 1), Samples({7}));
  mixer.StopAll();
  EXPECT_FALSE(mixer.IsPlaying());
  EXPECT_EQ(MixChunk(mixer, 2), Samples({0, 0}));
}

TEST(CommonFormat, TakesTheFirstRateAndStereoWhenAnySoundIsStereo) {
  const PcmSound mono_22050{{1, 22050}, {0}};
  const PcmSound stereo_48000{{2, 48000}, {0, 0}};
  // The rate comes from the first sound that isn't null. Channels become 2 as soon as any sound is
  // stereo, and with no sounds the format is mono at 44100 Hz.
  EXPECT_EQ(CommonFormat({&mono_22050, &stereo_48000}), (SoundFormat{2, 22050}));
  EXPECT_EQ(CommonFormat({nullptr, &stereo_48000, &mono_22050}), (SoundFormat{2, 48000}));
  EXPECT_EQ(CommonFormat({&mono_22050, nullptr}), (SoundFormat{1, 22050}));
  EXPECT_EQ(CommonFormat({nullptr, nullptr}), (SoundFormat{1, 44100}));
}

struct ConversionCase {
  const char* name;
  PcmSound sound;
  SoundFormat format;
  Samples expected;
};

// gtest calls PrintTo to show a failing case, so it shows the case's name.
void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.name; }

// Doubling the rate gives each frame, then the midpoint to the next frame, and gives the last
// frame twice. So the last case first averages its stereo pairs to 50 and 100, then doubles them
// to 50, 75, 100, 100.
const ConversionCase ConversionCases[] = {
    {"same format unchanged", {{1, 44100}, {5, -5, 32767}}, {1, 44100}, {5, -5, 32767}},
    {"mono to both channels", {{1, 44100}, {5, -5}}, {2, 44100}, {5, 5, -5, -5}},
    {"stereo to the mean of its channels", {{2, 44100}, {10, 20, -32768, -32768}}, {1, 44100}, {15, -32768}},
    {"twice the rate halfway between frames", {{1, 22050}, {0, 100, -100}}, {1, 44100}, {0, 50, 100, 0, -100, -100}},
    {"half the rate every other frame", {{1, 44100}, {0, 10, 20, 30, 40}}, {1, 22050}, {0, 20, 40}},
    {"rate and channels at once", {{2, 22050}, {0, 100, 100, 100}}, {1, 44100}, {50, 75, 100, 100}},
};

class SoundConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(SoundConversion, GivesTheSamplesInTheFormat) {
  EXPECT_EQ(ConvertSound(GetParam().sound, GetParam().format), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(SoundMixing, SoundConversion, ::testing::ValuesIn(ConversionCases),
                         [](const auto& info) {
                           std::string name;
                           // Spaces become underscores, because gtest allows only letters, digits
                           // and underscores in parameter names.
                           for (char c : std::string(info.param.name)) name += c == ' ' ? '_' : c;
                           return name;
                         });

// A sound keeps its length when its rate changes: a 48 kHz file of one second is one second of
// 44.1 kHz frames.
TEST(SoundConversion, KeepsTheLengthOfTheSound) {
  const PcmSound second{{1, 48000}, Samples(48000, 1000)};
  const Samples converted = ConvertSound(second, {2, 44100});
  // 48000 frames at 48 kHz is one second, which is 44100 frames at 44.1 kHz, each frame two
  // samples in stereo.
  EXPECT_EQ(converted.size(), 2u * 44100u);
  EXPECT_EQ(converted.front(), 1000);
  EXPECT_EQ(converted.back(), 1000);
}

}  // namespace
}  // namespace pebron
