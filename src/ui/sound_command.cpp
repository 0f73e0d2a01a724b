// The sound command's two words, split on blanks, and the case-blind name comparison.
#include "ui/sound_command.h"

#include <algorithm>
#include <vector>

namespace pebron {
namespace {

// Lowers only A to Z, so bytes of other letters, including UTF-8 ones, pass unchanged and the
// result does not depend on the locale.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Runs of blanks, and leading or trailing ones, give no empty words: " play\t\tX.wav " gives
// "play" and "X.wav".
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

}  // namespace

bool SameFileName(const std::string& a, const std::string& b) {
  // With both ends given, names of different lengths never match, so "play" is not "player".
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::optional<std::string> FileToPlay(const std::string& command) {
  const std::vector<std::string> words = Words(command);
  // A file name containing a blank makes three words and so is no play command.
  if (words.size() != 2 || !SameFileName(words[0], "play")) return std::nullopt;
  return words[1];
}

}  // namespace pebron
