// Keeping a data file under another name beside itself, and replacing data files only after
// the old ones are kept so.
//
// The name adds the local date and time to the file's own ("MYDATA.txt" becomes
// "MYDATA-20261213-180512.txt"), with "-2", "-3", … while that name is taken. The rename itself
// finds the free name: it never replaces anything, so nothing that stands there, or comes there
// meanwhile, is lost.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "store/store_error.h"

namespace pebron {

// Renames `path` (itself: a link is renamed, not the file behind it) to its dated name beside
// it: 0, or the errno of the failure, with `path` as it was. `asidePath` receives the name, or
// is emptied on failure.
int SetAside(const std::string& path, std::time_t when, std::string& asidePath);

// One data file to be replaced with `content`, and where its old bytes went.
struct KeptReplacement {
  std::string path;     // the data file as the game names it
  std::string content;
  std::string asidePath = {};  // filled in: the old file's new name; empty when there was none
};

// Replaces every file of `files` whole, each old one first set aside under its dated name (all
// with the same `when`): the file itself, or for a link the file it points to, beside that file,
// so that the link stays and leads to the new file. Nothing but a plain file is set aside. All
// or nothing: on failure every file stands as before under its own name, and the error says
// which could not be kept or written.
std::optional<StoreError> ReplaceKeepingOld(std::vector<KeptReplacement>& files, std::time_t when);

}  // namespace pebron
