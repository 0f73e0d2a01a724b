#include "ui/single_copy_guard.h"

#include <QSocketNotifier>
#include <QTimer>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "store/data_file.h"
#include "store/game_folders.h"
#include "store/store.h"

namespace pebron::ui {
namespace {

constexpr char LockFileName[] = ".pebron-guard.lock";
// What a later start sends, and what the running copy answers once its window is in front. A
// request is one line, so that a copy that reads more (or less) of it is never mistaken.
constexpr std::string_view BringForwardRequest = "bring-forward\n";
constexpr std::string_view BroughtForwardAnswer = "done\n";

// Whether the process at the other end of a local socket is this user's.
bool SameUser(int fd) {
  ucred peer{};
  socklen_t length = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::geteuid();
}

// $XDG_RUNTIME_DIR where it is what the rules say: an absolute folder of this user's that no one
// else may enter. Empty otherwise.
std::string PrivateRuntimeFolder() {
  const char* folder = std::getenv("XDG_RUNTIME_DIR");
  if (folder == nullptr || folder[0] != '/') return {};
  struct stat status {};
  if (::stat(folder, &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() ||
      (status.st_mode & 077) != 0)
    return {};
  return folder;
}

// The player's state folder of the game, made where it is missing, where it is this user's and
// no one else may make or rename a name in it; ends in "/". Empty otherwise.
std::string PrivateStateFolder() {
  const std::string folder = PlayerStateFolder(PlayerEnvironment::OfThisProcess());
  if (folder.empty() || MakePlayerFolder(folder)) return {};
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() ||
      (status.st_mode & 022) != 0)
    return {};
  return folder;
}

// A folder's identity, the same however the folder is reached: its device and inode. Empty when
// the folder cannot be looked at.
std::string IdentityOf(const std::string& folder) {
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0) return {};
  char identity[64];
  std::snprintf(identity, sizeof identity, "%llx-%llx", static_cast<unsigned long long>(status.st_dev),
                static_cast<unsigned long long>(status.st_ino));
  return identity;
}

std::string WithSlash(std::string folder) {
  if (!folder.ends_with('/')) folder += '/';
  return folder;
}

// Opens a lock file for the guard: a plain file of this user's, which no one else may open.
int OpenLockFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
    ::close(fd);
    errno = EPERM;
    return -1;
  }
  if ((status.st_mode & 077) != 0) ::fchmod(fd, 0600);
  return fd;
}

// What came of locking one folder of the guard's.
enum class FolderLock {
  Taken,
  Held,       // another copy holds it
  Refused,    // the system refused the lock
  NotNeeded,  // a folder a link leads to that the player cannot write: nothing is written there
};

FolderLock LockFolder(const std::string& folder, bool dataFolder, int& lock) {
  int fd = OpenLockFile(SingleCopyGuard::LockFileOf(folder));
  if (fd < 0) {
    const bool cannotWrite =
        errno == EROFS || (errno == EACCES && ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0);
    if (!cannotWrite) return FolderLock::Refused;
    if (!dataFolder) return FolderLock::NotNeeded;
    // A data folder the player cannot write: the lock lies where only the player reaches, named
    // by the folder's identity, so that every name of the folder is one folder there too.
    const std::string state = PrivateStateFolder();
    const std::string identity = IdentityOf(folder);
    if (!state.empty() && !identity.empty()) fd = OpenLockFile(state + "guard-" + identity + ".lock");
    // Without a state folder of the player's, the folder itself, as good a lock as there is.
    if (fd < 0) fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return FolderLock::Refused;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    lock = fd;
    return FolderLock::Taken;
  }
  const int error = errno;
  ::close(fd);
  return error == EWOULDBLOCK ? FolderLock::Held : FolderLock::Refused;
}

}  // namespace

std::vector<std::string> SingleCopyGuard::FoldersGuarded(const std::string& dataFolder) {
  std::vector<std::string> folders = {WithSlash(dataFolder)};
  std::vector<std::string> identities = {IdentityOf(dataFolder)};
  for (const char* name : {PuzzleSetFileName, RecordFileName}) {
    // A link to a file that is missing is never written through: nothing to guard there.
    const LinkEnd end = FollowLinks(folders.front() + name);
    if (end.error != 0 || end.dangling) continue;
    const std::string folder = WithSlash(FolderOf(end.path));
    const std::string identity = IdentityOf(folder);
    if (identity.empty() || std::find(identities.begin(), identities.end(), identity) != identities.end()) continue;
    folders.push_back(folder);
    identities.push_back(identity);
  }
  return folders;
}

std::vector<std::string> SingleCopyGuard::AddressesFor(const std::string& folder) {
  const std::string identity = IdentityOf(folder);
  if (identity.empty()) return {};
  std::vector<std::string> addresses;
  const auto add = [&addresses](const std::string& path) {
    if (path.size() < sizeof(sockaddr_un::sun_path)) addresses.push_back(path);
  };
  if (const std::string runtime = PrivateRuntimeFolder(); !runtime.empty())
    add(runtime + "/jp.pebron.pebron-" + identity + ".socket");
  if (const std::string state = PrivateStateFolder(); !state.empty()) add(state + "guard-" + identity + ".socket");
  return addresses;
}

namespace {

bool SocketAddress(const std::string& address, sockaddr_un& socketAddress, socklen_t& length) {
  socketAddress = {};
  socketAddress.sun_family = AF_UNIX;
  if (address.size() >= sizeof socketAddress.sun_path) return false;
  std::memcpy(socketAddress.sun_path, address.data(), address.size());
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + address.size() + 1);
  return true;
}

// Waits for `events` on `fd` until `deadline`; false when the time is up.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd wait{fd, events, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

// One later start's request, from this user: `fd` and what it has sent so far.
struct Connection {
  int fd = -1;
  std::string received;
  QSocketNotifier* readable = nullptr;
  QTimer* timeOut = nullptr;
};

}  // namespace

// The listening socket and the requests under way. Every descriptor it takes is closed again
// within the time-out, and it never stops listening: when the system has no descriptor left
// for a connection, a spare one is given up for a moment to take it and close it at once.
class SingleCopyGuard::Listener {
 public:
  Listener(int fd, std::string path, std::function<void()> bringForward)
      : fd_(fd), path_(std::move(path)), bringForward_(std::move(bringForward)),
        spare_(::open("/dev/null", O_RDONLY | O_CLOEXEC)), notifier_(fd, QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { Accept(); });
    resume_.setSingleShot(true);
    QObject::connect(&resume_, &QTimer::timeout, [this] { notifier_.setEnabled(true); });
  }
  ~Listener() {
    // Not called from any of their signals: they go at once.
    for (auto& [id, connection] : connections_) {
      delete connection.readable;
      delete connection.timeOut;
      ::close(connection.fd);
    }
    notifier_.setEnabled(false);
    ::close(fd_);
    if (spare_ >= 0) ::close(spare_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }

 private:
  void Accept() {
    // A bounded number at a time, so that a flood of connections cannot hold the window.
    for (int round = 0; round < 64; ++round) {
      if (connections_.size() >= static_cast<size_t>(MaxConnections)) {
        // The rest wait in the socket's queue, and later starts for room in it, until one of
        // these is answered or dropped.
        notifier_.setEnabled(false);
        full_ = true;
        return;
      }
      const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        if (errno == EMFILE || errno == ENFILE) {
          if (spare_ >= 0) {
            ::close(spare_);
            const int waiting = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (waiting >= 0) ::close(waiting);
            spare_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            continue;
          }
          // No spare either: listen again in a moment rather than spin.
          notifier_.setEnabled(false);
          resume_.start(100);
        }
        return;
      }
      if (!SameUser(fd)) {
        ::close(fd);
        continue;
      }
      const int id = nextId_++;
      Connection& connection = connections_[id];
      connection.fd = fd;
      connection.readable = new QSocketNotifier(fd, QSocketNotifier::Read);
      connection.timeOut = new QTimer;
      connection.timeOut->setSingleShot(true);
      QObject::connect(connection.readable, &QSocketNotifier::activated, [this, id] { Read(id); });
      QObject::connect(connection.timeOut, &QTimer::timeout, [this, id] { Close(id); });
      connection.timeOut->start(RequestTimeoutMs);
    }
  }

  void Read(int id) {
    const auto found = connections_.find(id);
    if (found == connections_.end()) return;
    Connection& connection = found->second;
    char buffer[MaxRequestBytes];
    const ssize_t n = ::read(connection.fd, buffer, MaxRequestBytes - connection.received.size());
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n <= 0) {
      Close(id);
      return;
    }
    connection.received.append(buffer, static_cast<size_t>(n));
    const size_t end = connection.received.find('\n');
    if (end == std::string::npos) {
      if (connection.received.size() >= static_cast<size_t>(MaxRequestBytes)) Close(id);
      return;
    }
    const bool asked = connection.received.substr(0, end + 1) == BringForwardRequest;
    const int fd = connection.fd;
    if (asked) {
      if (bringForward_) bringForward_();
      // Small enough for any socket's buffer: never waits.
      ::send(fd, BroughtForwardAnswer.data(), BroughtForwardAnswer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    Close(id);
  }

  void Close(int id) {
    const auto found = connections_.find(id);
    if (found == connections_.end()) return;
    Connection& connection = found->second;
    // The notifier or the timer may be the one calling: they go once it has returned.
    connection.readable->setEnabled(false);
    QObject::disconnect(connection.readable, nullptr, nullptr, nullptr);
    connection.readable->deleteLater();
    connection.timeOut->stop();
    QObject::disconnect(connection.timeOut, nullptr, nullptr, nullptr);
    connection.timeOut->deleteLater();
    ::close(connection.fd);
    connections_.erase(found);
    if (full_) {
      full_ = false;
      notifier_.setEnabled(true);
    }
  }

  int fd_;
  std::string path_;  // the socket's file, removed at the end; empty for an abstract name
  std::function<void()> bringForward_;
  int spare_;
  QSocketNotifier notifier_;
  QTimer resume_;
  std::map<int, Connection> connections_;
  int nextId_ = 0;
  bool full_ = false;  // not accepting: MaxConnections are under way
};

SingleCopyGuard::SingleCopyGuard() = default;

SingleCopyGuard::~SingleCopyGuard() {
  listeners_.clear();
  for (int lock : locks_) ::close(lock);
}

std::string SingleCopyGuard::LockFileOf(const std::string& folder) { return WithSlash(folder) + LockFileName; }

std::string SingleCopyGuard::AddressFor(const std::string& folder) {
  const std::vector<std::string> addresses = AddressesFor(folder);
  return addresses.empty() ? std::string() : addresses.front();
}

SingleCopyGuard::Outcome SingleCopyGuard::Take(const std::string& dataFolder) {
  const std::vector<std::string> folders = FoldersGuarded(dataFolder);
  for (const std::string& folder : folders) {
    int fd = -1;
    const FolderLock lock = LockFolder(folder, folder == folders.front(), fd);
    if (lock == FolderLock::NotNeeded) continue;
    if (lock == FolderLock::Taken) {
      locks_.push_back(fd);
      folders_.push_back(folder);
      continue;
    }
    for (int taken : locks_) ::close(taken);
    locks_.clear();
    folders_.clear();
    return lock == FolderLock::Held ? Outcome::OtherCopyRuns : Outcome::Unavailable;
  }
  return Outcome::Taken;
}

bool SingleCopyGuard::AnswerRequests(std::function<void()> bringForward) {
  if (locks_.empty()) return false;
  bool everyFolder = true;
  for (const std::string& folder : folders_) {
    bool listening = false;
    for (const std::string& address : AddressesFor(folder)) {
      sockaddr_un socketAddress{};
      socklen_t length = 0;
      if (!SocketAddress(address, socketAddress, length)) continue;
      const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      if (fd < 0) return false;
      // Holding the lock, this copy owns the path: a socket file there was left by a copy that
      // was killed.
      ::unlink(address.c_str());
      if (::bind(fd, reinterpret_cast<const sockaddr*>(&socketAddress), length) == 0 &&
          ::listen(fd, MaxConnections) == 0) {
        listeners_.push_back(std::make_unique<Listener>(fd, address, bringForward));
        listening = true;
        break;
      }
      ::close(fd);
    }
    everyFolder = everyFolder && listening;
  }
  return everyFolder;
}

namespace {

// Connects `fd` to the running copy at `address`, waiting for room in its socket's queue, which a
// flood of requests or a busy window fills, until `deadline`.
bool ConnectBy(int fd, const sockaddr_un& address, socklen_t length, std::chrono::steady_clock::time_point deadline) {
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    // How long connect may wait: the socket's time-out for sending, which a local socket's
    // connect keeps to.
    const timeval wait{static_cast<time_t>(left.count() / 1000), static_cast<suseconds_t>(left.count() % 1000 * 1000)};
    if (::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait) != 0) return false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) return true;
    if (errno != EINTR && errno != EAGAIN) return false;
  }
}

// Asks the copy listening at `address`; true when it said it brought its window forward.
bool AskAt(const std::string& address, std::chrono::steady_clock::time_point deadline) {
  sockaddr_un socketAddress{};
  socklen_t length = 0;
  if (!SocketAddress(address, socketAddress, length)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool answered = false;
  // Only a copy of this user's may say it brought the window forward.
  if (ConnectBy(fd, socketAddress, length, deadline) && ::fcntl(fd, F_SETFL, O_NONBLOCK) == 0 && SameUser(fd) &&
      ::send(fd, BringForwardRequest.data(), BringForwardRequest.size(), MSG_NOSIGNAL) ==
          static_cast<ssize_t>(BringForwardRequest.size())) {
    std::string answer;
    char buffer[SingleCopyGuard::MaxRequestBytes];
    while (answer.find('\n') == std::string::npos && answer.size() < sizeof buffer && WaitFor(fd, POLLIN, deadline)) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer - answer.size());
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      if (n <= 0) break;
      answer.append(buffer, static_cast<size_t>(n));
    }
    answered = answer == BroughtForwardAnswer;
  }
  ::close(fd);
  return answered;
}

}  // namespace

bool SingleCopyGuard::AskToBringForward(const std::string& dataFolder, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (const std::string& folder : FoldersGuarded(dataFolder))
    for (const std::string& address : AddressesFor(folder))
      if (AskAt(address, deadline)) return true;
  return false;
}

}  // namespace pebron::ui
