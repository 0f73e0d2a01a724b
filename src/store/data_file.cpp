#include "store/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace pebron {
namespace {

ReplaceFault g_fault = nullptr;

// 0 when the step may go ahead; otherwise the errno it fails with.
int Injected(ReplaceStep step) { return g_fault ? g_fault(step) : 0; }

// Called once the write has failed and been cleaned up: whatever stands at `path` now is the
// file as it was before.
StoreError WriteError(const std::string& path, int error) {
  struct stat previous {};
  const bool kept = ::stat(path.c_str(), &previous) == 0 && S_ISREG(previous.st_mode);
  return StoreError{StoreError::Kind::WriteFailed, path, 0, {}, {}, false, error, kept};
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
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

}  // namespace

void SetReplaceFaultForTesting(ReplaceFault fault) { g_fault = fault; }

std::optional<StoreError> ReadDataFile(const std::string& path, std::string& content, bool& exists) {
  content.clear();
  exists = false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    return StoreError{StoreError::Kind::Unreadable, path, 0, {}, {}, false, errno};
  }
  exists = true;
  char buffer[1 << 16];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      return StoreError{StoreError::Kind::Unreadable, path, 0, {}, {}, false, error};
    }
    content.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return std::nullopt;
}

std::optional<StoreError> PrepareReplacement(const std::string& path, std::string_view content,
                                             PendingReplacement& pending) {
  const std::string folder = FolderOf(path);
  const std::string name = path.substr(path.find_last_of('/') + 1);
  std::string temporaryPath = folder + "/." + name + ".XXXXXX";
  std::vector<char> pattern(temporaryPath.begin(), temporaryPath.end());
  pattern.push_back('\0');

  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return WriteError(path, errno);
  temporaryPath = pattern.data();

  // The new file keeps the old one's permissions; a first file gets the usual ones.
  struct stat old {};
  mode_t mode = 0;
  if (::stat(path.c_str(), &old) == 0) {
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
  pending = {path, temporaryPath};
  return std::nullopt;
}

std::optional<StoreError> CommitReplacement(const PendingReplacement& pending) {
  int injected = 0;
  if ((injected = Injected(ReplaceStep::Rename)) != 0 ||
      ::rename(pending.temporaryPath.c_str(), pending.path.c_str()) != 0) {
    const int error = injected ? injected : errno;
    ::unlink(pending.temporaryPath.c_str());
    return WriteError(pending.path, error);
  }
  // Make the rename itself durable; the file is already whole either way.
  const int dir = ::open(FolderOf(pending.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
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

}  // namespace pebron
