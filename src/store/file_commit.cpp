#include "store/file_commit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>

#include "store/data_file.h"
#include "store/set_aside.h"

namespace pebron {
namespace {

// A journal is a few hundred bytes; anything much larger is no journal of the game's.
constexpr long long MaxJournalBytes = 64 * 1024;
constexpr const char* JournalHeader = "pebron journal 1";

// One data file of a write, with the names of its new and old files beside the file its link
// leads to.
struct Entry {
  std::string dataFile;  // the data file as the game names it
  std::string target;    // the file replaced: `dataFile`, or where its link leads
  std::string fresh;     // the new file under its temporary name
  std::string old;       // the old file's second name; empty when there was no old file
  bool keep = false;     // the old file stays once the write is done
};

// What stands where, at one moment.
struct Presence {
  bool target = false;
  bool fresh = false;
  bool old = false;
  bool oldIsTarget = false;  // the old file's second name and the data file's name are one file
  int error = 0;             // a name that could not be looked at: nothing can be told
};

Presence Look(const Entry& e) {
  Presence p;
  struct stat target {};
  struct stat old {};
  struct stat fresh {};
  const auto stands = [&p](const std::string& path, struct stat& status) {
    if (::lstat(path.c_str(), &status) == 0) return true;
    if (errno != ENOENT) p.error = errno;
    return false;
  };
  p.target = stands(e.target, target);
  p.fresh = stands(e.fresh, fresh);
  p.old = !e.old.empty() && stands(e.old, old);
  p.oldIsTarget = p.target && p.old && target.st_dev == old.st_dev && target.st_ino == old.st_ino;
  return p;
}

// Whether the write can be finished for this file, and whether it can be undone.
bool CanFinish(const Entry& e, const Presence& p) {
  if (e.old.empty()) return p.fresh ? !p.target : p.target;
  if (p.fresh) return p.target ? !p.old || p.oldIsTarget : p.old;
  return p.target && p.old && !p.oldIsTarget;  // done already
}
bool CanUndo(const Entry& e, const Presence& p) {
  if (e.old.empty()) return true;
  if (p.target) return !p.old || p.oldIsTarget || !p.fresh;
  return p.old;
}
// The new file stands under the data file's name.
bool NewInPlace(const Entry& e, const Presence& p) {
  return p.target && !p.fresh && (e.old.empty() || (p.old && !p.oldIsTarget));
}

int Remove(const std::string& path) {
  if (const int injected = InjectedFault(ReplaceStep::Remove)) return injected;
  return ::unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

int Rename(const std::string& from, const std::string& to) {
  if (const int injected = InjectedFault(ReplaceStep::Rename)) return injected;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// The old file's second name: a hard link, or where the file system has none, a rename that
// never replaces.
int KeepAside(const std::string& from, const std::string& to) {
  int error = InjectedFault(ReplaceStep::KeepAside);
  if (error == 0) error = ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
  if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK)
    return RenameWithoutReplacing(from, to);
  return error;
}

// Each step brings the file one state closer to its new (or old) file in place.
// A state that no step of the game's leads to: something else stands at one of the names.
bool Foreign(const Entry& e, const Presence& p) {
  return !e.old.empty() && p.target && p.fresh && p.old && !p.oldIsTarget;
}

int Finish(const Entry& e) {
  Presence p = Look(e);
  if (Foreign(e, p)) return EEXIST;
  if (!e.old.empty() && p.target && p.fresh && !p.old) {
    if (const int error = KeepAside(e.target, e.old)) return error;
    p = Look(e);
  }
  if (p.fresh) return Rename(e.fresh, e.target);
  return 0;
}

int Undo(const Entry& e) {
  const Presence p = Look(e);
  if (Foreign(e, p)) return EEXIST;
  if (e.old.empty()) return NewInPlace(e, p) ? Rename(e.target, e.fresh) : 0;
  if (p.oldIsTarget) return Remove(e.old);
  if (p.old) return Rename(e.old, e.target);  // over the new file, when it is in place
  return 0;
}

std::vector<std::string> FoldersOf(const std::vector<Entry>& entries) {
  std::vector<std::string> folders;
  for (const Entry& e : entries)
    if (std::find(folders.begin(), folders.end(), FolderOf(e.target)) == folders.end())
      folders.push_back(FolderOf(e.target));
  return folders;
}

int FlushFolders(const std::vector<Entry>& entries) {
  for (const std::string& folder : FoldersOf(entries))
    if (const int error = FlushFolder(folder)) return error;
  return 0;
}

// --- the journal: a line per field, names escaped so that any byte but "/" may stand in them ---

std::string Escaped(const std::string& name) {
  static const char Hex[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char c : name) {
    if (c <= ' ' || c == '%' || c == 0x7F) {
      text += '%';
      text += Hex[c >> 4];
      text += Hex[c & 15];
    } else {
      text += static_cast<char>(c);
    }
  }
  return text;
}

std::optional<std::string> Unescaped(std::string_view text) {
  const auto digit = [](char c) -> int {
    if ('0' <= c && c <= '9') return c - '0';
    if ('A' <= c && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string name;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      name += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = digit(text[i + 1]);
    const int low = digit(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    name += static_cast<char>(high * 16 + low);
    i += 2;
  }
  // A plain name in a folder, nothing that leads out of it.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\0') != std::string::npos)
    return std::nullopt;
  return name;
}

std::string JournalText(const std::string& folder, const std::vector<Entry>& entries) {
  std::string text = std::string(JournalHeader) + "\n";
  for (const Entry& e : entries) {
    text += "file " + Escaped(e.dataFile.substr(folder.size())) + "\n";
    text += "new " + Escaped(NameOf(e.fresh)) + "\n";
    text += "old " + (e.old.empty() ? std::string("-") : Escaped(NameOf(e.old))) + "\n";
    text += std::string("keep ") + (e.keep ? "yes" : "no") + "\n";
  }
  return text + "end\n";
}

std::string JournalPath(const std::string& folder) { return folder + JournalFileName; }

// Reads the journal of `folder` into entries whose files are found anew from the data files'
// links. `exists` says whether there is one.
std::optional<StoreError> ReadJournal(const std::string& folder, std::vector<Entry>& entries, bool& exists) {
  entries.clear();
  const std::string path = JournalPath(folder);
  std::string text;
  if (auto error = ReadDataFile(path, text, exists)) return error;
  if (!exists) return std::nullopt;
  int lineNumber = 0;
  size_t at = 0;
  const auto damaged = [&](const char* expected, std::string_view found) {
    StoreError error{StoreError::Kind::Damaged, path, lineNumber, expected, std::string(found.substr(0, 80))};
    error.endOfFile = at >= text.size() && found.empty();
    return error;
  };
  if (static_cast<long long>(text.size()) > MaxJournalBytes) {
    StoreError error{StoreError::Kind::Damaged, path};
    error.tooLarge = true;
    return error;
  }
  const auto nextLine = [&]() -> std::string_view {
    ++lineNumber;
    if (at >= text.size()) return {};
    const size_t end = text.find('\n', at);
    const size_t stop = end == std::string::npos ? text.size() : end;
    std::string_view line(text.data() + at, stop - at);
    at = end == std::string::npos ? text.size() : end + 1;
    return line;
  };
  const auto field = [&](std::string_view key, const char* expected, std::string& value) -> std::optional<StoreError> {
    const std::string_view line = nextLine();
    if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ' ')
      return damaged(expected, line);
    value = std::string(line.substr(key.size() + 1));
    return std::nullopt;
  };
  if (nextLine() != JournalHeader) return damaged(JournalHeader, text.substr(0, text.find('\n')));
  while (true) {
    const size_t lineStart = at;
    const int startNumber = lineNumber;
    if (nextLine() == "end") {
      if (at < text.size()) return damaged("ファイルの終わり", nextLine());
      return std::nullopt;
    }
    at = lineStart;
    lineNumber = startNumber;
    if (entries.size() >= 2) return damaged("end", nextLine());
    std::string file, fresh, old, keep;
    if (auto error = field("file", "file と、データファイルの名前", file)) return error;
    const auto fileName = Unescaped(file);
    if (!fileName) return damaged("データファイルの名前", file);
    if (auto error = field("new", "new と、新しいファイルの名前", fresh)) return error;
    const auto freshName = Unescaped(fresh);
    // A journal of an earlier version names its files without the mark; its word is enough.
    const auto temporary = [&fileName](const std::string& name) {
      return IsTemporaryName(name, *fileName) || IsUnmarkedTemporaryName(name, *fileName);
    };
    if (!freshName || !temporary(*freshName)) return damaged("新しいファイルの名前", fresh);
    if (auto error = field("old", "old と、元のファイルの名前か -", old)) return error;
    const int oldLine = lineNumber;
    const auto oldName = old == "-" ? std::optional<std::string>(std::string()) : Unescaped(old);
    if (!oldName) return damaged("元のファイルの名前", old);
    if (auto error = field("keep", "keep yes か keep no", keep)) return error;
    if (keep != "yes" && keep != "no") return damaged("yes か no", keep);
    // An old file not kept has a temporary name, which nothing else of the player's can have.
    if (keep == "no" && !oldName->empty() && !temporary(*oldName)) {
      lineNumber = oldLine;
      return damaged("元のファイルの一時的な名前", old);
    }

    Entry e;
    e.dataFile = folder + *fileName;
    const LinkEnd end = FollowLinks(e.dataFile);
    if (end.error) {
      StoreError error{StoreError::Kind::Unreadable, e.dataFile, 0, {}, {}, false, end.error};
      return error;
    }
    e.target = end.path;
    e.fresh = FolderOf(e.target) + "/" + *freshName;
    e.old = oldName->empty() ? std::string() : FolderOf(e.target) + "/" + *oldName;
    e.keep = keep == "yes";
    entries.push_back(e);
  }
}

// The journal's temporary files are named as a data file's are, after the journal's name
// without its dot: ".pebron.journal.pebron-Xy3abc".
std::string JournalStem() { return std::string(JournalFileName).substr(1); }

int WriteJournal(const std::string& folder, const std::string& text) {
  std::string temporary;
  TemporaryFileLock lock;
  const int fd = MakeTemporaryFile(FolderOf(JournalPath(folder)), JournalStem(), temporary, lock);
  if (fd < 0) return errno;
  int error = InjectedFault(ReplaceStep::Write);
  for (size_t done = 0; error == 0 && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno != EINTR) error = errno;
    if (n > 0) done += static_cast<size_t>(n);
  }
  if (error == 0) error = InjectedFault(ReplaceStep::Flush);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) error = Rename(temporary, JournalPath(folder));
  if (error != 0) ::unlink(temporary.c_str());
  return error;
}

// Where each file is, a line each, for a box.
std::vector<std::string> FilesNow(const std::vector<Entry>& entries) {
  std::vector<std::string> lines;
  for (const Entry& e : entries) {
    const Presence p = Look(e);
    const std::string name = NameOf(e.dataFile);
    if (p.target)
      lines.push_back(name + (NewInPlace(e, p) ? "（新しいもの）: " : "（元のもの）: ") + e.target);
    else
      lines.push_back(name + ": ありません（" + e.target + "）");
    if (p.fresh) lines.push_back("新しい " + name + ": " + e.fresh);
    if (p.old && !p.oldIsTarget) lines.push_back("元の " + name + ": " + e.old);
  }
  return lines;
}

StoreError Unsettled(const std::string& folder, const std::vector<Entry>& entries, int systemError) {
  StoreError error{StoreError::Kind::Unsettled, JournalPath(folder)};
  error.systemError = systemError;
  error.filesNow = FilesNow(entries);
  return error;
}

// Settles the write one way: every file's step, then the names made durable, the journal
// removed, and the files no longer needed removed after it. 0, or the errno of the step that
// failed, with the journal still in place.
int SettleForward(const std::string& folder, const std::vector<Entry>& entries) {
  for (const Entry& e : entries)
    if (const int error = Finish(e)) return error;
  if (const int error = FlushFolders(entries)) return error;
  if (const int error = Remove(JournalPath(folder))) return error;
  FlushFolder(folder);
  for (const Entry& e : entries)
    if (!e.keep && !e.old.empty()) Remove(e.old);
  return 0;
}

// The new files are removed before the journal, so that a journal that outlives them can no
// longer finish the write.
int SettleBackward(const std::string& folder, const std::vector<Entry>& entries) {
  for (auto e = entries.rbegin(); e != entries.rend(); ++e)
    if (const int error = Undo(*e)) return error;
  for (const Entry& e : entries)
    if (const int error = Remove(e.fresh)) return error;
  if (const int error = FlushFolders(entries)) return error;
  if (const int error = Remove(JournalPath(folder))) return error;
  FlushFolder(folder);
  return 0;
}

bool Exists(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

bool Free(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

// A temporary name of the data file's, with the game's mark, free now, beside `target`; empty
// where none is found (a folder that cannot be looked into).
std::string FreeTemporaryName(const std::string& dataFile, const std::string& target) {
  static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device device;
  std::uniform_int_distribution<int> pick(0, sizeof Letters - 2);
  for (int tries = 0; tries < 100; ++tries) {
    std::string name = FolderOf(target) + "/" + TemporaryNameStart(NameOf(dataFile));
    for (int i = 0; i < 6; ++i) name += Letters[pick(device)];
    if (Free(name)) return name;
  }
  return {};
}

}  // namespace

std::optional<StoreError> CommitFiles(const std::string& folder, std::vector<CommittedFile>& files,
                                      std::time_t when) {
  // The slow part first, which fails on a full or read-only disk: every new file written and
  // flushed beside the one it replaces, before anything is renamed.
  std::vector<PendingReplacement> pending(files.size());
  std::vector<Entry> entries(files.size());
  const auto abandon = [&](size_t prepared) {
    for (size_t j = 0; j < prepared; ++j) AbandonReplacement(pending[j]);
  };
  for (size_t i = 0; i < files.size(); ++i) {
    files[i].keptPath.clear();
    if (auto error = PrepareReplacement(files[i].path, files[i].content, pending[i])) {
      abandon(i);
      return error;
    }
    Entry& e = entries[i];
    e.dataFile = files[i].path;
    e.target = pending[i].path;
    e.fresh = pending[i].temporaryPath;
    e.keep = files[i].keepOld;
    struct stat old {};
    if (::lstat(e.target.c_str(), &old) != 0) continue;
    if (!S_ISREG(old.st_mode)) {
      abandon(i + 1);
      StoreError error{StoreError::Kind::WriteFailed, files[i].path, 0, {}, {}, false,
                       S_ISDIR(old.st_mode) ? EISDIR : EEXIST, true};
      return error;
    }
    if (!e.keep) {
      e.old = FreeTemporaryName(e.dataFile, e.target);
      if (e.old.empty()) {
        abandon(i + 1);
        return StoreError{StoreError::Kind::WriteFailed, files[i].path, 0, {}, {}, false, EEXIST, true};
      }
      continue;
    }
    for (int n = 1; n <= MaxDatedNames && e.old.empty(); ++n) {
      const std::string name = DatedName(e.target, when, n);
      const bool chosen = std::any_of(entries.begin(), entries.begin() + i, [&](const Entry& o) { return o.old == name; });
      if (!chosen && Free(name)) e.old = name;
    }
    if (e.old.empty()) {
      abandon(i + 1);
      return StoreError{StoreError::Kind::SetAsideFailed, files[i].path, 0, {}, {}, false, EEXIST};
    }
  }
  // The new files' names durable, then the journal that names them.
  int error = FlushFolders(entries);
  if (error == 0) error = WriteJournal(folder, JournalText(folder, entries));
  // A file that had no old file has none now either: only a file that was there is said to be
  // kept.
  const auto hadOld = [&entries](size_t i) { return !entries[i].old.empty(); };
  if (error != 0) {
    abandon(files.size());
    return StoreError{StoreError::Kind::WriteFailed, files.front().path, 0, {}, {}, false, error, hadOld(0)};
  }
  // From here on the journal holds the write; whatever fails, the files go back as they were.
  size_t failed = 0;
  bool asideFailed = false;
  error = FlushFolder(folder);
  for (size_t i = 0; error == 0 && i < entries.size(); ++i) {
    const Presence before = Look(entries[i]);
    error = Finish(entries[i]);
    if (error != 0) {
      failed = i;
      asideFailed = !entries[i].old.empty() && before.target && before.fresh && !before.old && !Look(entries[i]).old;
    }
  }
  if (error == 0) error = FlushFolders(entries);
  if (error == 0) {
    // Done: a journal that cannot be removed only leaves the next start nothing to do.
    if (Remove(JournalPath(folder)) == 0) {
      FlushFolder(folder);
      for (const Entry& e : entries)
        if (!e.keep && !e.old.empty()) Remove(e.old);
    }
    for (size_t i = 0; i < files.size(); ++i)
      if (entries[i].keep) files[i].keptPath = entries[i].old;
    return std::nullopt;
  }
  const int cause = error;
  StoreError failure{asideFailed ? StoreError::Kind::SetAsideFailed : StoreError::Kind::WriteFailed,
                     files[failed].path, 0, {}, {}, false, cause, hadOld(failed)};
  if (SettleBackward(folder, entries) == 0 || !Exists(JournalPath(folder))) return failure;
  // The journal is still there: the old files may all be in place nonetheless, and the next
  // start then has nothing to put back.
  bool oldInPlace = true;
  for (const Entry& e : entries) {
    const Presence p = Look(e);
    oldInPlace = oldInPlace && !p.fresh && (e.old.empty() ? !p.target : p.target && !p.old);
  }
  if (oldInPlace) return failure;
  StoreError unsettled = Unsettled(folder, entries, cause);
  unsettled.settledAtNextStart = true;
  return unsettled;
}

std::optional<StoreError> SettleInterruptedCommit(const std::string& folder) {
  std::vector<Entry> entries;
  bool exists = false;
  if (auto error = ReadJournal(folder, entries, exists)) return error;
  if (!exists) return std::nullopt;
  bool finish = true;
  bool undo = true;
  for (const Entry& e : entries) {
    const Presence p = Look(e);
    if (p.error) return Unsettled(folder, entries, p.error);
    finish = finish && CanFinish(e, p);
    undo = undo && CanUndo(e, p);
  }
  if (!finish && !undo) return Unsettled(folder, entries, 0);
  if (const int error = finish ? SettleForward(folder, entries) : SettleBackward(folder, entries))
    return Unsettled(folder, entries, error);
  return std::nullopt;
}

std::vector<std::string> NamesInJournal(const std::string& folder) {
  std::vector<Entry> entries;
  bool exists = false;
  std::vector<std::string> names;
  if (ReadJournal(folder, entries, exists) || !exists) return names;
  for (const Entry& e : entries) {
    names.push_back(NameOf(e.fresh));
    if (!e.old.empty()) names.push_back(NameOf(e.old));
  }
  return names;
}

void RemoveLeftoverJournal(const std::string& folder) {
  RemoveLeftoverTemporaryFilesIn(FolderOf(JournalPath(folder)), JournalStem());
}

}  // namespace pebron
