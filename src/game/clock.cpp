/*
 * The system clock reads the current time from the C library and formats today's local date as
 * yyyy-mm-dd.
 */
#include "game/clock.h"

#include <array>

namespace pebron {

std::time_t SystemClock::Now() const { return std::time(nullptr); }

std::string SystemClock::Today() const {
  const std::time_t now = Now();
  std::tm local{};
  localtime_r(&now, &local);
  // Sixteen characters hold the ten of yyyy-mm-dd and the terminator that strftime writes.
  std::array<char, 16> text{};
  std::strftime(text.data(), text.size(), "%Y-%m-%d", &local);
  return text.data();
}

}  // namespace pebron
