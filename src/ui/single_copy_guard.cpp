#include "ui/single_copy_guard.h"

#include <QSocketNotifier>
#include <QTimer>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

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

}  // namespace

std::vector<std::string> SingleCopyGuard::AddressesFor(const std::string& dataFolder) {
  struct stat status {};
  if (::stat(dataFolder.c_str(), &status) != 0) return {};
  char identity[64];
  std::snprintf(identity, sizeof identity, "%llx-%llx", static_cast<unsigned long long>(status.st_dev),
                static_cast<unsigned long long>(status.st_ino));
  std::vector<std::string> addresses;
  const std::string runtime = PrivateRuntimeFolder();
  const std::string path = runtime + "/jp.pebron.pebron-" + identity + ".socket";
  if (!runtime.empty() && path.size() < sizeof(sockaddr_un::sun_path)) addresses.push_back(path);
  addresses.push_back("@jp.pebron.pebron/" + std::to_string(::geteuid()) + "/" + identity);
  return addresses;
}

namespace {

bool SocketAddress(const std::string& address, sockaddr_un& socketAddress, socklen_t& length) {
  socketAddress = {};
  socketAddress.sun_family = AF_UNIX;
  if (address.size() >= sizeof socketAddress.sun_path) return false;
  std::memcpy(socketAddress.sun_path, address.data(), address.size());
  // An abstract name starts with a zero byte and has no ending one.
  if (address.starts_with('@')) socketAddress.sun_path[0] = '\0';
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + address.size() + (address.starts_with('@') ? 0 : 1));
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
      if (!SameUser(fd) || connections_.size() >= static_cast<size_t>(MaxConnections)) {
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
  }

  int fd_;
  std::string path_;  // the socket's file, removed at the end; empty for an abstract name
  std::function<void()> bringForward_;
  int spare_;
  QSocketNotifier notifier_;
  QTimer resume_;
  std::map<int, Connection> connections_;
  int nextId_ = 0;
};

SingleCopyGuard::SingleCopyGuard() = default;

SingleCopyGuard::~SingleCopyGuard() {
  listener_.reset();
  if (lock_ >= 0) ::close(lock_);
}

std::string SingleCopyGuard::LockFileOf(const std::string& dataFolder) {
  return dataFolder + (dataFolder.ends_with('/') ? "" : "/") + LockFileName;
}

std::string SingleCopyGuard::AddressFor(const std::string& dataFolder) {
  const std::vector<std::string> addresses = AddressesFor(dataFolder);
  return addresses.empty() ? std::string() : addresses.front();
}

SingleCopyGuard::Outcome SingleCopyGuard::Take(const std::string& dataFolder) {
  dataFolder_ = dataFolder;
  const std::string lockFile = LockFileOf(dataFolder);
  int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd < 0) {
    // A folder the game cannot write in at all: nothing of the game's can be written there
    // either, and the folder itself is what copies lock.
    const bool cannotWrite =
        errno == EROFS || (errno == EACCES && ::faccessat(AT_FDCWD, dataFolder.c_str(), W_OK, AT_EACCESS) != 0);
    if (!cannotWrite) return Outcome::Unavailable;
    fd = ::open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Outcome::Unavailable;
  } else {
    // Only a plain file of the player's own, that no one else may open to lock.
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
      ::close(fd);
      return Outcome::Unavailable;
    }
    if ((status.st_mode & 077) != 0) ::fchmod(fd, 0600);
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    lock_ = fd;
    return Outcome::Taken;
  }
  const int error = errno;
  ::close(fd);
  return error == EWOULDBLOCK ? Outcome::OtherCopyRuns : Outcome::Unavailable;
}

bool SingleCopyGuard::AnswerRequests(std::function<void()> bringForward) {
  if (lock_ < 0) return false;
  for (const std::string& address : AddressesFor(dataFolder_)) {
    sockaddr_un socketAddress{};
    socklen_t length = 0;
    if (!SocketAddress(address, socketAddress, length)) continue;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // Holding the lock, this copy owns the path: a socket file there was left by a copy that
    // was killed.
    const bool path = !address.starts_with('@');
    if (path) ::unlink(address.c_str());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&socketAddress), length) == 0 &&
        ::listen(fd, MaxConnections) == 0) {
      listener_ = std::make_unique<Listener>(fd, path ? address : std::string(), std::move(bringForward));
      return true;
    }
    ::close(fd);
  }
  return false;
}

bool SingleCopyGuard::AskToBringForward(const std::string& dataFolder, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (const std::string& address : AddressesFor(dataFolder)) {
    sockaddr_un socketAddress{};
    socklen_t length = 0;
    if (!SocketAddress(address, socketAddress, length)) continue;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool answered = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&socketAddress), length) == 0 ||
        ((errno == EAGAIN || errno == EINPROGRESS) && WaitFor(fd, POLLOUT, deadline))) {
      // Only a copy of this user's may say it brought the window forward.
      if (SameUser(fd) &&
          ::send(fd, BringForwardRequest.data(), BringForwardRequest.size(), MSG_NOSIGNAL) ==
              static_cast<ssize_t>(BringForwardRequest.size())) {
        std::string answer;
        char buffer[MaxRequestBytes];
        while (answer.find('\n') == std::string::npos && answer.size() < static_cast<size_t>(MaxRequestBytes) &&
               WaitFor(fd, POLLIN, deadline)) {
          const ssize_t n = ::read(fd, buffer, MaxRequestBytes - answer.size());
          if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
          if (n <= 0) break;
          answer.append(buffer, static_cast<size_t>(n));
        }
        answered = answer == BroughtForwardAnswer;
      }
    }
    ::close(fd);
    if (answered) return true;
  }
  return false;
}

}  // namespace pebron::ui
