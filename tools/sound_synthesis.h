// The game's two sounds, made from nothing but sine partials, a little noise and soft
// envelopes, so that they belong to the game and come out the same on every run.
#pragma once

#include <cstdint>
#include <vector>

namespace pebron::tools {

// "PEBRON.wav": a soft wooden tock for every stone taken. About 90 ms: a gentle 1.5 ms rise,
// then a few board resonances dying away within a few tens of milliseconds.
std::vector<std::int16_t> StoneClick();

// "CLEAR.wav": a short bright jingle for a cleared puzzle. Four rising bell notes of a major
// chord, the last one left to ring, about one second in all.
std::vector<std::int16_t> ClearJingle();

}  // namespace pebron::tools
