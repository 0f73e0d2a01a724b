// The generator's dice: a fixed, fully specified random sequence, so that a seed given on the
// command line makes the same puzzle set on every machine and every standard library.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace pebron::maker {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) : engine_(seed) {}

  // A number in 0..n−1, n ≥ 1, every value equally likely.
  int Below(int n) {
    const uint64_t range = static_cast<uint64_t>(n);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % range;  // drop the uneven top
    uint64_t value = engine_();
    while (value >= limit) value = engine_();
    return static_cast<int>(value % range);
  }
  // A number in lo..hi.
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  // True with probability numerator / denominator.
  bool Chance(int numerator, int denominator) { return Below(denominator) < numerator; }
  // The values in a random order, every order equally likely (Fisher and Yates).
  template <class T>
  void Shuffle(std::vector<T>& values) {
    for (size_t i = values.size(); i > 1; --i)
      std::swap(values[i - 1], values[Below(static_cast<int>(i))]);
  }

 private:
  std::mt19937_64 engine_;  // the standard fixes its output sequence for a seed
};

}  // namespace pebron::maker
