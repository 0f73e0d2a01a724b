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

// The two halves of a replacement, for files that must change together: prepare every file
// (the slow part: writing and flushing), then commit them one right after the other, so that
// a crash can only fall in the moment between two renames.
struct PendingReplacement {
  std::string path;
  std::string temporaryPath;  // written and flushed, beside `path`
};
std::optional<StoreError> PrepareReplacement(const std::string& path, std::string_view content,
                                             PendingReplacement& pending);
std::optional<StoreError> CommitReplacement(const PendingReplacement& pending);
void AbandonReplacement(const PendingReplacement& pending);

// For tests: a function called at each step of a replacement. Returning an errno value makes
// that step fail as if the system had failed it (a full disk, say); it may also end the process
// there, to show what a crash at that moment leaves behind. nullptr restores normal writing.
enum class ReplaceStep { Write, Flush, Rename };
using ReplaceFault = int (*)(ReplaceStep step);
void SetReplaceFaultForTesting(ReplaceFault fault);

}  // namespace pebron
