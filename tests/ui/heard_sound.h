// What a stretch of a recording, or a wave file, sounds like: how loud, and from when to when
// it is audible. Shared by the tests that hear the game through a sound server of their own
// (sound_server.h).
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "assets/wave_reader.h"

namespace pebron::testing {

// Anything played shows samples of thousands; silence is exactly 0. A sound is heard from its
// first to its last sample at least this loud.
inline constexpr int Audible = 300;

struct Heard {
  int peak = 0;
  // In seconds from the start: the stretches in which it is audible, apart by more than 10 ms.
  std::vector<std::pair<double, double>> stretches;

  double From() const { return stretches.empty() ? 0.0 : stretches.front().first; }
  double To() const { return stretches.empty() ? 0.0 : stretches.back().second; }
  double Length() const { return To() - From(); }
  QString Stretches() const {
    QStringList list;
    for (const auto& [from, to] : stretches) list << QStringLiteral("%1-%2 s").arg(from, 0, 'f', 3).arg(to, 0, 'f', 3);
    return list.join(QStringLiteral(", "));
  }
};

// `loudness` holds one value a frame: the louder channel.
inline Heard Listen(const std::vector<int>& loudness, int rate) {
  Heard heard;
  long long first = -1;
  long long last = -1;
  const auto endStretch = [&] {
    if (first >= 0) heard.stretches.emplace_back(double(first) / rate, double(last) / rate);
  };
  for (long long i = 0; i < static_cast<long long>(loudness.size()); ++i) {
    heard.peak = std::max(heard.peak, loudness[i]);
    if (loudness[i] < Audible) continue;
    if (first < 0 || i - last > rate / 100) {
      endStretch();
      first = i;
    }
    last = i;
  }
  endStretch();
  return heard;
}

// Where sounds start in a recording of sounds that overlap, in seconds from its start: the
// milliseconds at least 5,000 louder than the loudest of the ten before them, once in 5 ms. A
// take's click rises that sharply, and has fallen to a fiftieth of its peak within 60 ms.
inline std::vector<double> SharpRises(const std::vector<int>& loudness, int rate) {
  const std::size_t block = static_cast<std::size_t>(rate / 1000);
  std::vector<int> loudest;
  for (std::size_t i = 0; i < loudness.size(); i += block)
    loudest.push_back(*std::max_element(loudness.begin() + i, loudness.begin() + std::min(loudness.size(), i + block)));
  std::vector<double> rises;
  for (std::size_t b = 0; b < loudest.size(); ++b) {
    int before = 0;
    for (std::size_t p = b >= 10 ? b - 10 : 0; p < b; ++p) before = std::max(before, loudest[p]);
    const double at = double(b * block) / rate;
    if (loudest[b] >= before + 5000 && (rises.empty() || at - rises.back() >= 0.005)) rises.push_back(at);
  }
  return rises;
}

// The sound in a wave file, as it should be heard.
inline Heard InFile(const std::string& path) {
  const WaveFile wave = ReadWave(path);
  std::vector<int> loudness;
  for (std::int16_t sample : wave.samples) loudness.push_back(std::abs(int(sample)));
  return Listen(loudness, wave.sample_rate);
}

}  // namespace pebron::testing
