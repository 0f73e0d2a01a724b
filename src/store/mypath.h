// The program's folder: where a game run from its own folder keeps its two data files and its
// sounds, and from where an installed game finds its shared files (game_folders.h).
#pragma once

#include <string>

namespace pebron {

// The folder of the running executable, ending in "/". Falls back to the current folder
// ("./") when the system cannot say where the executable is.
std::string Mypath();

}  // namespace pebron
