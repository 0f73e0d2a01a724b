// How the sounds are made: each is a sum of decaying sine partials (a struck object rings at a
// few frequencies, each fading at its own rate), shaped by a raised-cosine rise so that no
// sound starts with a hard edge. Then every sound is finished the same way: its DC offset is
// taken out by a smooth window (so the first and last samples stay at zero), its tail fades
// to silence, and it is scaled to a fixed peak well below full scale. All arithmetic is plain
// double precision and the only noise comes from a seeded generator, so every run writes the
// same bytes.
#include "sound_synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "wave_file.h"

namespace pebron::tools {
namespace {

constexpr double Pi = std::numbers::pi;

// One ringing frequency of a struck object.
struct Partial {
  double frequency_hz;
  double amplitude;
  double decay_seconds;  // time for the partial to fall to 1/e
};

std::size_t SamplesFor(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * WaveSampleRate));
}

double SecondsAt(std::size_t index) { return static_cast<double>(index) / WaveSampleRate; }

// Rises from 0 to 1 along half a cosine over `rise_seconds`, and stays at 1 after.
double SoftRise(double t, double rise_seconds) {
  if (t >= rise_seconds) return 1.0;
  return 0.5 - 0.5 * std::cos(Pi * t / rise_seconds);
}

// Adds a struck note starting at `start_seconds`. The partials start in cosine phase under
// the rise: the rise removes the step, and cosine phase keeps each partial's own DC small.
void Strike(std::vector<double>& sound, double start_seconds, double rise_seconds,
            const std::vector<Partial>& partials) {
  for (std::size_t i = SamplesFor(start_seconds); i < sound.size(); ++i) {
    const double t = SecondsAt(i) - start_seconds;
    double value = 0.0;
    for (const Partial& p : partials) {
      value += p.amplitude * std::exp(-t / p.decay_seconds) * std::cos(2.0 * Pi * p.frequency_hz * t);
    }
    sound[i] += SoftRise(t, rise_seconds) * value;
  }
}

// A reproducible white-noise source in [-1, 1).
class Noise {
 public:
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_ = 0x2545F491u;
};

// The brief scrape of stone on wood: a few milliseconds of noise, low-passed so that it
// reads as a touch rather than a hiss.
void AddContact(std::vector<double>& sound, double amplitude, double length_seconds,
                double cutoff_hz) {
  Noise noise;
  const double smoothing = 1.0 - std::exp(-2.0 * Pi * cutoff_hz / WaveSampleRate);
  double filtered = 0.0;
  const std::size_t length = std::min(SamplesFor(length_seconds), sound.size());
  for (std::size_t i = 0; i < length; ++i) {
    filtered += smoothing * (noise.Next() - filtered);
    const double t = SecondsAt(i);
    const double envelope = std::sin(Pi * t / length_seconds);  // up and back down to zero
    sound[i] += amplitude * envelope * filtered;
  }
}

// Takes out the DC offset without disturbing the ends: subtracts a Hann window scaled so
// that the sum of the samples becomes zero. The window is a single slow bump, far below
// anything a speaker plays for a sound this short.
void RemoveOffset(std::vector<double>& sound) {
  const std::size_t n = sound.size();
  std::vector<double> window(n);
  double window_sum = 0.0;
  double sound_sum = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    window[i] = 0.5 - 0.5 * std::cos(2.0 * Pi * static_cast<double>(i) / static_cast<double>(n - 1));
    window_sum += window[i];
    sound_sum += sound[i];
  }
  const double scale = sound_sum / window_sum;
  for (std::size_t i = 0; i < n; ++i) sound[i] -= scale * window[i];
}

// Brings the last `fade_seconds` down to silence along half a cosine, so that the sound never
// ends with a click however much of a partial is still ringing.
void FadeOut(std::vector<double>& sound, double fade_seconds) {
  const std::size_t fade = std::min(SamplesFor(fade_seconds), sound.size());
  const std::size_t start = sound.size() - fade;
  for (std::size_t i = start; i < sound.size(); ++i) {
    const double progress = static_cast<double>(i - start + 1) / static_cast<double>(fade);
    sound[i] *= 0.5 + 0.5 * std::cos(Pi * progress);
  }
}

// Scales the sound to `peak` (a fraction of full scale) and rounds to 16 bits.
std::vector<std::int16_t> ToSamples(const std::vector<double>& sound, double peak) {
  double loudest = 0.0;
  for (double value : sound) loudest = std::max(loudest, std::abs(value));
  const double scale = loudest > 0.0 ? peak * 32767.0 / loudest : 0.0;
  std::vector<std::int16_t> samples;
  samples.reserve(sound.size());
  for (double value : sound) samples.push_back(static_cast<std::int16_t>(std::lround(value * scale)));
  return samples;
}

std::vector<std::int16_t> Finish(std::vector<double> sound, double fade_seconds, double peak) {
  RemoveOffset(sound);
  FadeOut(sound, fade_seconds);
  return ToSamples(sound, peak);
}

}  // namespace

std::vector<std::int16_t> StoneClick() {
  std::vector<double> sound(SamplesFor(0.090));
  // A board's low thump and a handful of wooden resonances: inharmonic, so it knocks rather
  // than sings, and the higher ones die first, so it mellows as it fades.
  Strike(sound, 0.0, 0.0015,
         {
             {190.0, 0.30, 0.018},
             {760.0, 1.00, 0.014},
             {1330.0, 0.50, 0.009},
             {2290.0, 0.25, 0.005},
             {3550.0, 0.10, 0.003},
         });
  AddContact(sound, 0.35, 0.004, 3000.0);
  return Finish(std::move(sound), 0.020, 0.45);
}

std::vector<std::int16_t> ClearJingle() {
  std::vector<double> sound(SamplesFor(1.10));
  // C6, E6, G6, C7: a major chord climbing an octave. Each note is a small bell: the
  // fundamental, an octave, a twelfth and the bright inharmonic partial of a struck bar,
  // which dies away quickly and leaves a clean tone.
  const double notes_hz[] = {1046.50, 1318.51, 1567.98, 2093.00};
  const double note_gap_seconds = 0.095;
  for (int n = 0; n < 4; ++n) {
    const bool last = n == 3;
    const double f = notes_hz[n];
    const double ring = last ? 0.32 : 0.16;
    Strike(sound, n * note_gap_seconds, 0.004,
           {
               {f, 1.00, ring},
               {2.0 * f, 0.30, ring * 0.6},
               {3.0 * f, 0.10, ring * 0.4},
               {2.76 * f, 0.18, 0.030},
           });
  }
  return Finish(std::move(sound), 0.25, 0.50);
}

}  // namespace pebron::tools
