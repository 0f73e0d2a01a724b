// The game's clock: today's date, which a clear records, and the time, which dates the names of
// the files a reset or a damaged file sets aside. The game reads the time only through the clock
// it is given, so that tests and front ends choose it.
#pragma once

#include <ctime>
#include <string>

namespace pebron {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::time_t Now() const = 0;
  // Today's date as yyyy-mm-dd.
  virtual std::string Today() const = 0;
};

// The system's clock, the date in the local time zone.
class SystemClock : public Clock {
 public:
  std::time_t Now() const override;
  std::string Today() const override;
};

}  // namespace pebron
