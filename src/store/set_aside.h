// Keeping a data file under another name beside itself.
//
// The name adds the local date and time to the file's own ("MYDATA.txt" becomes
// "MYDATA-20261213-180512.txt"), with "-2", "-3", … while that name is taken. The rename itself
// finds the free name: it never replaces anything, so nothing that stands there, or comes there
// meanwhile, is lost. The resets keep their old files under such names too, as part of a write
// of several files (file_commit.h).
#pragma once

#include <ctime>
#include <string>

namespace pebron {

// The `n`th dated name for `path` (1 is the plain one): "MYDATA-20261213-180512-2.txt".
std::string DatedName(const std::string& path, std::time_t when, int n);
// A bound only against a folder that answers "taken" to every name.
inline constexpr int MaxDatedNames = 10000;

// Renames `path` (itself: a link is renamed, not the file behind it) to its dated name beside
// it: 0, or the errno of the failure, with `path` as it was. `asidePath` receives the name, or
// is emptied on failure.
int SetAside(const std::string& path, std::time_t when, std::string& asidePath);

}  // namespace pebron
