#include "store/data_file.h"

#include <dirent.h>
#include <fcntl.h>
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

void RemoveTemporaryFilesIn(const std::string& folder, const std::string& dataFileName,
                            const std::vector<std::string>& keep) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryName(entry->d_name, dataFileName)) continue;
    if (std::find(keep.begin(), keep.end(), entry->d_name) != keep.end()) continue;
    struct stat status {};
    if (::fstatat(::dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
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

// mkstemp's six characters: letters and digits.
bool IsTemporaryName(std::string_view name, std::string_view dataFileName) {
  constexpr std::string_view Unique = "XXXXXX";
  if (name.size() != 1 + dataFileName.size() + 1 + Unique.size()) return false;
  if (name[0] != '.' || name.substr(1, dataFileName.size()) != dataFileName ||
      name[1 + dataFileName.size()] != '.')
    return false;
  for (char c : name.substr(name.size() - Unique.size()))
    if (!(('a' <= c && c <= 'z') || ('A' <= c && c <= 'Z') || ('0' <= c && c <= '9'))) return false;
  return true;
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

std::optional<StoreError> PrepareReplacement(const std::string& path, std::string_view content,
                                             PendingReplacement& pending) {
  const LinkEnd end = FollowLinks(path);
  if (end.dangling || end.error) return LinkError(StoreError::Kind::WriteFailed, path, end);
  // Named after the game's own file, wherever its link leads, so that the next start knows it.
  std::string temporaryPath = FolderOf(end.path) + "/." + NameOf(path) + ".XXXXXX";
  std::vector<char> pattern(temporaryPath.begin(), temporaryPath.end());
  pattern.push_back('\0');

  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return WriteError(path, errno);
  temporaryPath = pattern.data();

  // The new file keeps the old one's permissions; a first file gets the usual ones.
  struct stat old {};
  mode_t mode = 0;
  if (::stat(end.path.c_str(), &old) == 0) {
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
  pending = {path, end.path, temporaryPath};
  return std::nullopt;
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

void RemoveLeftoverTemporaryFiles(const std::string& path, const std::vector<std::string>& keep) {
  const std::string name = NameOf(path);
  const std::string folder = FolderOf(path);
  RemoveTemporaryFilesIn(folder, name, keep);
  const LinkEnd end = FollowLinks(path);
  if (!end.error && FolderOf(end.path) != folder) RemoveTemporaryFilesIn(FolderOf(end.path), name, keep);
}

}  // namespace pebron
