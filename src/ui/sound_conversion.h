// Brings the game's sounds to one format, so that one stream to the audio device can carry
// them all: the device is opened once, in one format, and every sound is mixed into it.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/pcm_wave.h"

namespace pebron {

// The format the sounds are played in: the sample rate of the first of them, and stereo when
// any of them is stereo, so that no sound loses a channel. Nothing to go by gives CD quality
// mono.
SoundFormat CommonFormat(const std::vector<const PcmSound*>& sounds);

// `sound`'s samples in `format`: a mono sound goes to both channels, a stereo one to mono as
// the mean of its two, and a different rate is met by linear interpolation between frames
// (ample for short effects, and cheap enough to do once when the game starts).
std::vector<std::int16_t> ConvertSound(const PcmSound& sound, SoundFormat format);

}  // namespace pebron
