#include "ui/single_copy_guard.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QLocalSocket>
#include <QDeadlineTimer>
#include <cstdlib>
#include <memory>
#include <utility>

namespace pebron::ui {
namespace {

// The folder with every link and "." or ".." resolved, as the bytes the system uses; the path
// as given where it cannot be resolved.
// What a later start sends, and what the running copy answers once its window is in front. A
// request is one line, so that a copy that reads more (or less) of it is never mistaken.
constexpr char BringForwardRequest[] = "bring-forward\n";
constexpr char BroughtForwardAnswer[] = "done\n";

std::string CanonicalFolder(const std::string& folder) {
  const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(folder.c_str(), nullptr), &std::free);
  return resolved ? std::string(resolved.get()) : folder;
}

}  // namespace

QString SingleCopyGuard::NameFor(const std::string& dataFolder) {
  const std::string canonical = CanonicalFolder(dataFolder);
  const QByteArray hash = QCryptographicHash::hash(
      QByteArray(canonical.data(), static_cast<qsizetype>(canonical.size())), QCryptographicHash::Sha256);
  // Absolute, so that Qt takes the name as it is, whatever the temporary folder.
  return QStringLiteral("/pebron/data-folder/") + QString::fromLatin1(hash.toHex());
}

SingleCopyGuard::Outcome SingleCopyGuard::Take(const std::string& dataFolder) {
  server_.setSocketOptions(QLocalServer::AbstractNamespaceOption);
  if (server_.listen(NameFor(dataFolder))) return Outcome::Taken;
  return server_.serverError() == QAbstractSocket::AddressInUseError ? Outcome::OtherCopyRuns
                                                                      : Outcome::Unavailable;
}

}  // namespace pebron::ui

namespace pebron::ui {

void SingleCopyGuard::AnswerRequests(std::function<void()> bringForward) {
  bringForward_ = std::move(bringForward);
  QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        if (!socket->canReadLine()) return;
        if (socket->readLine(64) == BringForwardRequest) {
          if (bringForward_) bringForward_();
          socket->write(BroughtForwardAnswer);
          socket->flush();
        }
        socket->disconnectFromServer();
      });
    }
  });
}

bool SingleCopyGuard::AskToBringForward(const std::string& dataFolder, int timeoutMs) {
  QLocalSocket socket;
  socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
  QDeadlineTimer deadline(timeoutMs);
  socket.connectToServer(NameFor(dataFolder));
  if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) return false;
  socket.write(BringForwardRequest);
  if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) return false;
  while (!socket.canReadLine()) {
    if (deadline.hasExpired() || !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) return false;
  }
  return socket.readLine(64) == BroughtForwardAnswer;
}

}  // namespace pebron::ui
