// Reads the game's sound commands. The game core asks for a sound with a command string in
// the form "play PEBRON.wav": a verb and a file name in the program's folder.
#pragma once

#include <optional>
#include <string>

namespace pebron {

// The file a "play" command names, or nothing when the text is not a play command with
// exactly one file name. The verb is matched without regard to case, and the words may be
// separated by any run of spaces or tabs.
std::optional<std::string> FileToPlay(const std::string& command);

// Whether two file names name the same file in the program's folder. The game's files have
// always been looked up without regard to the case of ASCII letters.
bool SameFileName(const std::string& a, const std::string& b);

}  // namespace pebron
