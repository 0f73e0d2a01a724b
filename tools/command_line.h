// What the puzzle tools share in reading their command lines.
#pragma once

#include <cstdlib>

namespace pebron::tools {

// A whole decimal number within lo..hi, or false.
inline bool ParseNumber(const char* text, long long lo, long long hi, long long& out) {
  char* end = nullptr;
  out = std::strtoll(text, &end, 10);
  return *text != '\0' && *end == '\0' && out >= lo && out <= hi;
}

}  // namespace pebron::tools
