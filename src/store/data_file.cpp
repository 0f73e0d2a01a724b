#include "store/data_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace pebron {
namespace {

ReplaceFault g_fault = nullptr;

int Injected(ReplaceStep step) { return InjectedFault(step); }

// As many links in a row as the system itself follows before it gives up.
constexpr int MaxLinksFollowed = 40;

StoreError LinkError(StoreError::Kind kind, const std::string& path, const LinkEnd& end) {
  StoreError error{kind, path, 0, {}, {}, false, end.error};
  if (end.dangling) {
    error.systemError = ENOENT;
    error.linkTarget = end.path;
  }
  return error;
}

// Called once the write has failed and been cleaned up: whatever stands at `path` now is the
// file as it was before.
StoreError WriteError(const std::string& path, int error) {
  struct stat previous {};
  const bool kept = ::stat(path.c_str(), &previous) == 0 && S_ISREG(previous.st_mode);
  return StoreError{StoreError::Kind::WriteFailed, path, 0, {}, {}, false, error, kept};
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The mark of the game's temporary files, after the data file's name and a dot, and the
// letters or digits that make each one's name its own (mkstemp's six).
constexpr std::string_view TemporaryMark = "pebron-";
constexpr std::string_view Unique = "XXXXXX";

bool LettersOrDigits(std::string_view text) {
  for (char c : text)
    if (!(('a' <= c && c <= 'z') || ('A' <= c && c <= 'Z') || ('0' <= c && c <= '9'))) return false;
  return true;
}

// Whether `name` is "." `dataFileName` "." `mark` and six letters or digits.
bool IsNameOfPattern(std::string_view name, std::string_view dataFileName, std::string_view mark) {
  const std::string start = "." + std::string(dataFileName) + "." + std::string(mark);
  return name.size() == start.size() + Unique.size() && name.starts_with(start) &&
         LettersOrDigits(name.substr(start.size()));
}

// Removes the file `name` in the open folder only when it is what a killed write left: a plain
// file of the player's own that no process holds. The lock taken here keeps a write that made
// the file a moment ago from going on with it (MakeTemporaryFile looks), and the name is checked
// to be the same file still just before it goes.
void RemoveIfLeftOver(int folder, const char* name) {
  const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat file {};
  struct stat named {};
  if (::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && file.st_uid == ::geteuid() &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
      named.st_dev == file.st_dev && named.st_ino == file.st_ino)
    ::unlinkat(folder, name, 0);
  ::close(fd);
}

// What stands in a data file's place when it is no plain file, in the player's words.
std::string KindOfFile(mode_t mode) {
  if (S_ISFIFO(mode)) return "名前付きパイプ";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "デバイス";
  if (S_ISSOCK(mode)) return "ソケット";
  return "普通のファイルでないもの";
}

}  // namespace

void SetReplaceFaultForTesting(ReplaceFault fault) { g_fault = fault; }

int InjectedFault(ReplaceStep step) { return g_fault ? g_fault(step) : 0; }

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

LinkEnd FollowLinks(const std::string& path) {
  std::string current = path;
  for (int followed = 0; followed <= MaxLinksFollowed; ++followed) {
    struct stat status {};
    if (::lstat(current.c_str(), &status) != 0) {
      if (errno == ENOENT) return {current, followed > 0, 0};
      return {current, false, errno};
    }
    if (!S_ISLNK(status.st_mode)) return {current, false, 0};
    std::vector<char> target(static_cast<size_t>(status.st_size > 0 ? status.st_size : 255) + 1);
    const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
    if (length < 0) return {current, false, errno};
    if (static_cast<size_t>(length) == target.size()) return {current, false, ENAMETOOLONG};
    const std::string text(target.data(), static_cast<size_t>(length));
    // A relative link is seen from the folder that holds it; the system resolves the joined
    // path the same way, ".." included.
    current = text.starts_with('/') ? text : FolderOf(current) + "/" + text;
  }
  return {current, false, ELOOP};
}

int FlushFolder(const std::string& folder) {
  if (const int injected = Injected(ReplaceStep::FlushFolder)) return injected;
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return errno;
  // Some file systems cannot flush a folder (EINVAL): their names are as durable as they get.
  const int result = ::fsync(dir) == 0 || errno == EINVAL ? 0 : errno;
  ::close(dir);
  return result;
}

std::string TemporaryNameStart(std::string_view dataFileName) {
  return "." + std::string(dataFileName) + "." + std::string(TemporaryMark);
}

bool IsTemporaryName(std::string_view name, std::string_view dataFileName) {
  return IsNameOfPattern(name, dataFileName, TemporaryMark);
}

bool IsUnmarkedTemporaryName(std::string_view name, std::string_view dataFileName) {
  return IsNameOfPattern(name, dataFileName, {});
}

TemporaryFileLock& TemporaryFileLock::operator=(TemporaryFileLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

TemporaryFileLock::~TemporaryFileLock() {
  if (fd_ >= 0) ::close(fd_);
}

int MakeTemporaryFile(const std::string& folder, const std::string& dataFileName, std::string& path,
                      TemporaryFileLock& lock) {
  for (int tries = 0; tries < 100; ++tries) {
    std::string pattern = folder + "/" + TemporaryNameStart(dataFileName) + std::string(Unique);
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      if (error == EWOULDBLOCK) {
        // A start's tidying took the file in the moment before the lock, and removes it.
        ::unlink(pattern.c_str());
        ::close(fd);
        continue;
      }
      // A disk without locks: no tidying can take one either, so none removes the file.
      path = pattern;
      lock = TemporaryFileLock();
      return fd;
    }
    struct stat status {};
    if (::fstat(fd, &status) == 0 && status.st_nlink == 0) {
      // Removed by a start's tidying before the lock: this file has no name any more.
      ::close(fd);
      continue;
    }
    // Its own descriptor, so that the file's is closed, and checked, as soon as it is written.
    const int held = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (held < 0) {
      const int error = errno;
      ::unlink(pattern.c_str());
      ::close(fd);
      errno = error;
      return -1;
    }
    path = pattern;
    lock = TemporaryFileLock(held);
    return fd;
  }
  errno = EEXIST;
  return -1;
}

std::optional<StoreError> ReadDataFile(const std::string& path, std::string& content, bool& exists) {
  content.clear();
  exists = false;
  // Without waiting: a named pipe in the file's place would otherwise hold the start for good.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) {
      const LinkEnd end = FollowLinks(path);
      if (end.dangling || end.error) return LinkError(StoreError::Kind::Unreadable, path, end);
      return std::nullopt;
    }
    return StoreError{StoreError::Kind::Unreadable, path, 0, {}, {}, false, error};
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    const int error = errno;
    ::close(fd);
    return StoreError{StoreError::Kind::Unreadable, path, 0, {}, {}, false, error};
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(fd);
    StoreError error{StoreError::Kind::Unreadable, path};
    if (S_ISDIR(status.st_mode)) error.systemError = EISDIR;
    else error.notPlainFile = KindOfFile(status.st_mode);
    return error;
  }
  const auto tooLarge = [&] {
    StoreError error{StoreError::Kind::Damaged, path};
    error.tooLarge = true;
    return error;
  };
  if (status.st_size > MaxDataFileBytes) {
    ::close(fd);
    return tooLarge();
  }
  exists = true;
  content.reserve(static_cast<size_t>(status.st_size));
  char buffer[1 << 16];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      content.clear();
      return StoreError{StoreError::Kind::Unreadable, path, 0, {}, {}, false, error};
    }
    content.append(buffer, static_cast<size_t>(n));
    // A file that grows while it is read is no more read than one that was large at first.
    if (static_cast<long long>(content.size()) > MaxDataFileBytes) {
      ::close(fd);
      content.clear();
      exists = false;
      return tooLarge();
    }
  }
  ::close(fd);
  return std::nullopt;
}

namespace {

// The new bytes of `path` written and flushed beside `target`, the file the rename will replace.
std::optional<StoreError> Prepare(const std::string& path, const std::string& target, std::string_view content,
                                  PendingReplacement& pending) {
  // Named after the game's own file, wherever its link leads, so that the next start knows it.
  std::string temporaryPath;
  TemporaryFileLock lock;
  const int fd = MakeTemporaryFile(FolderOf(target), NameOf(path), temporaryPath, lock);
  if (fd < 0) return WriteError(path, errno);

  // The new file keeps the old one's permissions; a first file gets the usual ones.
  struct stat old {};
  mode_t mode = 0;
  if (::stat(target.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);

  int injected = 0;
  if ((injected = Injected(ReplaceStep::Write)) != 0 || !WriteAll(fd, content) ||
      (injected = Injected(ReplaceStep::Flush)) != 0 || ::fsync(fd) != 0) {
    const int error = injected ? injected : errno;
    ::close(fd);
    ::unlink(temporaryPath.c_str());
    return WriteError(path, error);
  }
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporaryPath.c_str());
    return WriteError(path, error);
  }
  pending = {path, target, temporaryPath, std::move(lock)};
  return std::nullopt;
}

}  // namespace

std::optional<StoreError> PrepareReplacement(const std::string& path, std::string_view content,
                                             PendingReplacement& pending) {
  const LinkEnd end = FollowLinks(path);
  if (end.dangling || end.error) return LinkError(StoreError::Kind::WriteFailed, path, end);
  return Prepare(path, end.path, content, pending);
}

std::optional<StoreError> CommitReplacement(const PendingReplacement& pending) {
  int injected = 0;
  if ((injected = Injected(ReplaceStep::Rename)) != 0 ||
      ::rename(pending.temporaryPath.c_str(), pending.path.c_str()) != 0) {
    const int error = injected ? injected : errno;
    ::unlink(pending.temporaryPath.c_str());
    return WriteError(pending.dataFile, error);
  }
  // Make the rename itself durable; the file is already whole either way.
  FlushFolder(FolderOf(pending.path));
  return std::nullopt;
}

void AbandonReplacement(const PendingReplacement& pending) {
  ::unlink(pending.temporaryPath.c_str());
}

std::optional<StoreError> ReplaceDataFile(const std::string& path, std::string_view content) {
  PendingReplacement pending;
  if (auto error = PrepareReplacement(path, content, pending)) return error;
  return CommitReplacement(pending);
}

std::optional<StoreError> ReplaceFileInPlace(const std::string& path, std::string_view content) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
    StoreError error{StoreError::Kind::WriteFailed, path};
    error.notPlainFile = "シンボリックリンク";
    return error;
  }
  // Beside `path` itself: a link that comes there meanwhile is replaced, never written through.
  PendingReplacement pending;
  if (auto error = Prepare(path, path, content, pending)) return error;
  return CommitReplacement(pending);
}

int RenameWithoutReplacing(const std::string& from, const std::string& to) {
  int error = Injected(ReplaceStep::RenameWithoutReplacing);
  if (error == 0) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    error = errno;
  }
  if (error != EINVAL && error != ENOSYS && error != EOPNOTSUPP) return error;
  // A file system that cannot rename without replacing (some network ones): a second name,
  // which never replaces anything, then the first one taken away.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  if (::unlink(from.c_str()) != 0) {
    error = errno;
    ::unlink(to.c_str());
    return error;
  }
  return 0;
}

std::optional<StoreError> CreateDataFile(const std::string& path, std::string_view content, bool& created) {
  created = false;
  // Prepared beside `path` itself: whatever stands there, link or not, stays.
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0) return std::nullopt;
  PendingReplacement pending;
  if (auto error = PrepareReplacement(path, content, pending)) return error;
  const int error = RenameWithoutReplacing(pending.temporaryPath, path);
  if (error != 0) {
    AbandonReplacement(pending);
    if (error == EEXIST) return std::nullopt;
    return WriteError(path, error);
  }
  FlushFolder(FolderOf(path));
  created = true;
  return std::nullopt;
}

void RemoveLeftoverTemporaryFilesIn(const std::string& folder, const std::string& dataFileName,
                                    const std::vector<std::string>& keep) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryName(entry->d_name, dataFileName)) continue;
    if (std::find(keep.begin(), keep.end(), entry->d_name) != keep.end()) continue;
    RemoveIfLeftOver(::dirfd(dir), entry->d_name);
  }
  ::closedir(dir);
}

void RemoveLeftoverTemporaryFiles(const std::string& path, const std::vector<std::string>& keep) {
  const std::string name = NameOf(path);
  const std::string folder = FolderOf(path);
  RemoveLeftoverTemporaryFilesIn(folder, name, keep);
  const LinkEnd end = FollowLinks(path);
  if (!end.error && FolderOf(end.path) != folder) RemoveLeftoverTemporaryFilesIn(FolderOf(end.path), name, keep);
}

}  // namespace pebron
