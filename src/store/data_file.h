// Whole-file reading and all-or-nothing replacement of one data file.
//
// A write goes to a temporary file beside the target, is flushed to the disk, and is then
// renamed over the target. A crash, a full disk or a folder that cannot be written at any
// moment leaves either the old file or the new one, whole, and never a half-written one; a
// crash may leave the temporary file, which the next start removes.
//
// A temporary file carries the game's mark in its name, ".MYDATA.txt.pebron-Xy3abc" for
// "MYDATA.txt", and the write that made it holds a lock on it (flock(2)) until it is renamed or
// removed. The next start removes only such a file that no process holds, of the player's own:
// what a killed write left. A file of the player's that merely looks like a temporary one
// (".MYDATA.txt.backup") never carries the mark, and a write under way elsewhere, of another copy
// of the game on another data folder into the same state folder say, still holds its lock.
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
#include <vector>

#include "store/store_error.h"

namespace pebron {

// The largest data file read: far above the largest the game writes (a full set is about 33 KB,
// its records about 70 KB) and anything written by hand; a larger file is damaged.
inline constexpr long long MaxDataFileBytes = 8 << 20;

// Reads the whole file. A file that does not exist is not an error: `exists` becomes false
// and `content` empty. A link to a missing file is an error. Only a plain file is read: a
// named pipe, a device or a folder in its place is reported at once, without waiting for
// anything to come through it; a file larger than MaxDataFileBytes is reported as damaged and
// not read.
std::optional<StoreError> ReadDataFile(const std::string& path, std::string& content, bool& exists);

// Replaces the file with `content` (see above). On failure the old file is left as it was.
std::optional<StoreError> ReplaceDataFile(const std::string& path, std::string_view content);

// Makes the file with `content` only where nothing stands at `path`, not even a link:
// `created` says whether it did. Whatever was there, or came there meanwhile, is kept.
std::optional<StoreError> CreateDataFile(const std::string& path, std::string_view content, bool& created);

// Replaces the file at `path` itself, never what a symbolic link there leads to: a link in its
// place is left as it is, and reported. For the game's own files outside the data folder, which
// the player has no reason to link anywhere.
std::optional<StoreError> ReplaceFileInPlace(const std::string& path, std::string_view content);

// A lock on a temporary file, held for as long as this lives: moved, never copied.
class TemporaryFileLock {
 public:
  TemporaryFileLock() = default;
  explicit TemporaryFileLock(int fd) : fd_(fd) {}
  TemporaryFileLock(TemporaryFileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  TemporaryFileLock& operator=(TemporaryFileLock&& other) noexcept;
  TemporaryFileLock(const TemporaryFileLock&) = delete;
  TemporaryFileLock& operator=(const TemporaryFileLock&) = delete;
  ~TemporaryFileLock();

 private:
  int fd_ = -1;
};

// The two halves of a replacement, for files that must change together: prepare every file
// (the slow part: writing and flushing), then commit them one right after the other, so that
// a crash can only fall in the moment between two renames. The temporary file stays locked
// until the pending replacement goes.
struct PendingReplacement {
  std::string dataFile;       // as the game names it, for messages
  std::string path;           // the file replaced: `dataFile`, or the file its link ends at
  std::string temporaryPath;  // written and flushed, beside `path`
  TemporaryFileLock lock;     // held on the temporary file
};
std::optional<StoreError> PrepareReplacement(const std::string& path, std::string_view content,
                                             PendingReplacement& pending);
std::optional<StoreError> CommitReplacement(const PendingReplacement& pending);
void AbandonReplacement(const PendingReplacement& pending);

// Renames `from` to `to` only if nothing stands at `to`, not even a link: 0, EEXIST when the
// name is taken, or the errno of another failure. `from` is left as it was on failure.
int RenameWithoutReplacing(const std::string& from, const std::string& to);

// Removes the temporary files that writes of the data file `path` left behind when they were
// killed: beside it, and beside the file its link ends at. Only names that carry the game's mark
// (".MYDATA.txt.pebron-Xy3abc" for "MYDATA.txt") are touched, only plain files of the player's
// own, and only those that no process holds a lock on. Names in `keep` stay: files that a write
// of several files that has not been settled yet still needs (file_commit.h).
void RemoveLeftoverTemporaryFiles(const std::string& path, const std::vector<std::string>& keep = {});
// The same in `folder` alone, for the temporary files of `dataFileName`.
void RemoveLeftoverTemporaryFilesIn(const std::string& folder, const std::string& dataFileName,
                                    const std::vector<std::string>& keep = {});

// --- the steps that writes of several files share (file_commit.h) ---

// Where a chain of symbolic links starting at `path` ends.
struct LinkEnd {
  std::string path;       // the file reached: `path` itself when it is no link
  bool dangling = false;  // `path` is a link, and nothing stands where the chain ends
  int error = 0;          // the chain could not be followed (ELOOP, EACCES, …)
};
LinkEnd FollowLinks(const std::string& path);
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);
// Makes the names in `folder` durable: 0, or the errno of the failure.
int FlushFolder(const std::string& folder);
// How the temporary names of writes of `dataFileName` begin, with the game's mark:
// ".MYDATA.txt.pebron-"; six letters or digits follow.
std::string TemporaryNameStart(std::string_view dataFileName);
// Whether `name` is one of the temporary names of writes of `dataFileName`:
// ".MYDATA.txt.pebron-Xy3abc".
bool IsTemporaryName(std::string_view name, std::string_view dataFileName);
// Whether it is a temporary name as earlier versions of the game wrote them in a journal,
// without the mark: ".MYDATA.txt.Xy3abc". Only a journal's word makes such a file the game's.
bool IsUnmarkedTemporaryName(std::string_view name, std::string_view dataFileName);
// A new temporary file of `dataFileName`'s in `folder`, made only where nothing stands and
// locked before anything is written to it: its descriptor (open for writing) and, in `path`
// and `lock`, its name and the lock; or -1 with errno set.
int MakeTemporaryFile(const std::string& folder, const std::string& dataFileName, std::string& path,
                      TemporaryFileLock& lock);

// For tests: a function called at each step of a write. Returning an errno value makes that
// step fail as if the system had failed it (a full disk, say; EINVAL from the rename without
// replacing makes it take its way for file systems that cannot); it may also end the process
// there, to show what a crash at that moment leaves behind. nullptr restores normal writing.
enum class ReplaceStep {
  Write,                   // a new file's bytes
  Flush,                   // a new file's bytes made durable
  FlushFolder,             // the names in a folder made durable
  Rename,                  // a new file put in place of the old one
  RenameWithoutReplacing,  // a file renamed to a name that must be free (set aside, first copy)
  KeepAside,               // an old file given its second name before the new one takes its place
  Remove,                  // a file of the write's own removed (the journal, an old file not kept)
};
using ReplaceFault = int (*)(ReplaceStep step);
void SetReplaceFaultForTesting(ReplaceFault fault);
// The errno the test's function gives the step, 0 when it may go ahead.
int InjectedFault(ReplaceStep step);

}  // namespace pebron
