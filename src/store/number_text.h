// How the game writes a number on screen. The number text of n ≥ 0 is one blank followed by its
// decimal digits; the side panel shows the digits alone, and fixed-width fields keep the last
// characters of the number text.
#pragma once

#include <cstddef>
#include <string>

namespace pebron {

// " 7", " 42", " 100".
std::string NumberText(int n);
// The last `width` characters of the number text, or all of it when it is shorter.
std::string LastOfNumberText(int n, std::size_t width);
// The side panel's number labels: the digits without the blank, cut to three characters.
std::string PanelNumber(int n);

}  // namespace pebron
