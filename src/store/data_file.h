// Whole-file reading and all-or-nothing replacement of one data file.
//
// A write goes to a temporary file beside the target, is flushed to the disk, and is then
// renamed over the target. A crash, a full disk or a folder that cannot be written at any
// moment leaves either the old file or the new one, whole, and never a half-written one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/store_error.h"

namespace pebron {

// Reads the whole file. A file that does not exist is not an error: `exists` becomes false
// and `content` empty.
std::optional<StoreError> ReadDataFile(const std::string& path, std::string& content, bool& exists);

// Replaces the file with `content` (see above). On failure the old file is left as it was.
std::optional<StoreError> ReplaceDataFile(const std::string& path, std::string_view content);

}  // namespace pebron
