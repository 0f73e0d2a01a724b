// Whole-file reading and all-or-nothing replacement of one data file.
//
// A write goes to a temporary file beside the target, is flushed to the disk, and is then
// renamed over the target. A crash, a full disk or a folder that cannot be written at any
// moment leaves either the old file or the new one, whole, and never a half-written one; a
// crash may leave the temporary file, which the next start removes.
//
// A data file may be a symbolic link, into a synced folder say: reading and writing follow
// it, the temporary file goes beside the file it ends at, and the rename replaces that file,
// so the link stays and the file behind it changes. A link whose file is missing is reported
// with where it points and is never written over. Other hard links to a data file keep the old
// bytes: the rename gives the name a new file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/store_error.h"

namespace pebron {

// Reads the whole file. A file that does not exist is not an error: `exists` becomes false
// and `content` empty. A link to a missing file is an error.
std::optional<StoreError> ReadDataFile(const std::string& path, std::string& content, bool& exists);

// Replaces the file with `content` (see above). On failure the old file is left as it was.
std::optional<StoreError> ReplaceDataFile(const std::string& path, std::string_view content);

// Makes the file with `content` only where nothing stands at `path`, not even a link:
// `created` says whether it did. Whatever was there, or came there meanwhile, is kept.
std::optional<StoreError> CreateDataFile(const std::string& path, std::string_view content, bool& created);

// The two halves of a replacement, for files that must change together: prepare every file
// (the slow part: writing and flushing), then commit them one right after the other, so that
// a crash can only fall in the moment between two renames.
struct PendingReplacement {
  std::string dataFile;       // as the game names it, for messages
  std::string path;           // the file replaced: `dataFile`, or the file its link ends at
  std::string temporaryPath;  // written and flushed, beside `path`
};
std::optional<StoreError> PrepareReplacement(const std::string& path, std::string_view content,
                                             PendingReplacement& pending);
std::optional<StoreError> CommitReplacement(const PendingReplacement& pending);
void AbandonReplacement(const PendingReplacement& pending);

// Renames `from` to `to` only if nothing stands at `to`, not even a link: 0, EEXIST when the
// name is taken, or the errno of another failure. `from` is left as it was on failure.
int RenameWithoutReplacing(const std::string& from, const std::string& to);

// Removes the temporary files that writes of the data file `path` left behind when they were
// killed: beside it, and beside the file its link ends at. Only names of the writes' own
// pattern (".MYDATA.txt.Xy3abc" for "MYDATA.txt") are touched, and only plain files. Call it
// only when no other copy of the game can be writing there.
void RemoveLeftoverTemporaryFiles(const std::string& path);

// For tests: a function called at each step of a write. Returning an errno value makes that
// step fail as if the system had failed it (a full disk, say; EINVAL from the rename without
// replacing makes it take its way for file systems that cannot); it may also end the process
// there, to show what a crash at that moment leaves behind. nullptr restores normal writing.
enum class ReplaceStep { Write, Flush, Rename, RenameWithoutReplacing };
using ReplaceFault = int (*)(ReplaceStep step);
void SetReplaceFaultForTesting(ReplaceFault fault);

}  // namespace pebron
