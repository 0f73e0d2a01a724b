/*
 * Answers questions about a Puzzle's stones by scanning its digits by point index, where only the
 * digit 1 is a stone.
 */
#include "store/puzzle.h"

namespace pebron {

int Puzzle::CountStones() const {
  int count = 0;
  for (std::int8_t digit : digits) count += digit == 1;
  return count;
}

std::vector<Point> Puzzle::Stones() const {
  std::vector<Point> stones;
  for (int i = 0; i < PointCount; ++i)
    if (digits[i] == 1) stones.push_back(PointOfIndex(i));
  return stones;
}

bool Puzzle::SameStones(const Puzzle& other) const {
  // The stated total is compared too, so equal stones with different stated counts differ; a 0 and
  // any other non-1 digit compare alike.
  if (stoneTotal != other.stoneTotal) return false;
  for (int i = 0; i < PointCount; ++i)
    if ((digits[i] == 1) != (other.digits[i] == 1)) return false;
  return true;
}

}  // namespace pebron
