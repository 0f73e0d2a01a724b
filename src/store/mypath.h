// The program's folder, where the game keeps its two data files and its sounds.
#pragma once

#include <string>

namespace pebron {

// The folder of the running executable, ending in "/". Falls back to the current folder
// ("./") when the system cannot say where the executable is.
std::string Mypath();

}  // namespace pebron
