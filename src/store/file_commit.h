// Writing several data files as one: after a kill, a power cut or a failed system call at any
// step, the next start finds every file old or every file new, never a mix, and no file that
// either of them needs is ever deleted.
//
// The way (a multi-file commit, as SQLite's): every new file is first written and flushed beside
// the file it replaces, under a temporary name (data_file.h). A journal in the game's data
// folder, ".pebron.journal", then names for each data file its new file and the second name its
// old file will have; it is written, flushed and renamed into place before any data file
// changes, and from then on the write can be finished, or undone, from the files on disk alone.
// Each old file is given its second name by a hard link, so that the data file's name is never
// missing for a moment (on a file system without hard links, by a rename that never replaces),
// and the new file is renamed over the data file's name. Once those names are durable the
// journal is removed, and after it the old files that are not to be kept.
//
// A start that finds the journal settles the write before anything is read: it finishes it
// where every new file is still there (in place or under its temporary name), and otherwise
// undoes it where every old file is. A failure in the middle of a write undoes it at once; only
// where even that fails does the journal stay for the next start, and the error then says where
// every file is.
//
// A data file that is a symbolic link stays one: the journal names the data file, and its new
// and old files lie beside the file the link leads to, which is the file renamed. The journal
// holds names only, so a folder moved between the kill and the next start is settled as well.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "store/store_error.h"

namespace pebron {

inline constexpr const char* JournalFileName = ".pebron.journal";

// One data file of a write.
struct CommittedFile {
  std::string path;     // the data file, as the game names it, in the write's folder
  std::string content;  // its new bytes
  // Whether the old file is kept beside it under its dated name (set_aside.h); otherwise it goes
  // once the write is done.
  bool keepOld = false;
  std::string keptPath = {};  // filled in: where the old file was kept; empty when there was none
};

// Replaces every file of `files` as one (see above); `folder` holds them and the journal, and
// `when` dates the names of the files kept. On failure every file is as it was, and the error
// names the file and the reason; or, where the write could be neither done nor undone, the
// error is of kind Unsettled: it lists where each file is now, and the next start settles it.
std::optional<StoreError> CommitFiles(const std::string& folder, std::vector<CommittedFile>& files,
                                      std::time_t when);

// Finishes or undoes a write that a kill or a failure left in `folder`, as the journal there
// says; nothing when there is no journal. Call it before reading the data files, and only when
// no other copy of the game can be writing there. An error (a damaged journal, or files that
// cannot be put together) leaves every file as it stands.
std::optional<StoreError> SettleInterruptedCommit(const std::string& folder);

// The names of the files that the journal in `folder` still needs, to be kept by the removal of
// leftover temporary files; empty without a journal.
std::vector<std::string> NamesInJournal(const std::string& folder);

// Removes a journal that a kill left half-written under its temporary name.
void RemoveLeftoverJournal(const std::string& folder);

}  // namespace pebron
