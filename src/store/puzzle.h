// One puzzle: its level and its stones, as the puzzle set keeps it.
//
// Only the digit 1 is a stone. The set file may hold other digits in a row, which the game
// counts as empty points and writes back as they were; and it states the number of stones of
// each puzzle, which the game trusts rather than counting: a play is cleared once it has taken
// that many stones.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "store/point.h"

namespace pebron {

inline constexpr int MaxStones = 100;    // stones in one puzzle, and stones in one path
inline constexpr int MaxLevel = 6;       // 6 ("古典") only ever comes from the set file
inline constexpr int MaxEditorLevel = 5; // the editor cycles 1..5

struct Puzzle {
  int level = 1;       // 1..MaxLevel
  int stoneTotal = 0;  // 0..MaxStones, as the set file states it
  // The digit of every point, by its index: 1 a stone, 0 none, any other digit kept as stored.
  std::array<std::int8_t, PointCount> digits{};

  bool HasStone(Point p) const { return digits[PointIndex(p)] == 1; }
  void SetStone(Point p, bool stone) { digits[PointIndex(p)] = stone ? 1 : 0; }
  int CountStones() const;
  std::vector<Point> Stones() const;  // row by row from the top-left, as the index counts
  // The same stones and the same stated count: a play of one is a play of the other.
  bool SameStones(const Puzzle& other) const;

  bool operator==(const Puzzle&) const = default;
};

}  // namespace pebron
