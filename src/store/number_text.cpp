/*
 * Builds the game's number texts from std::to_string, with a leading blank or without it.
 */
#include "store/number_text.h"

namespace pebron {

std::string NumberText(int n) { return " " + std::to_string(n); }

std::string LastOfNumberText(int n, std::size_t width) {
  const std::string text = NumberText(n);
  // For 100 and width 3, " 100" keeps "100"; with width 5 all of " 100" stays.
  return text.size() <= width ? text : text.substr(text.size() - width);
}

std::string PanelNumber(int n) { return std::to_string(n).substr(0, 3); }

}  // namespace pebron
