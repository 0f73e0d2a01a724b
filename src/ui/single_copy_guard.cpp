#include "ui/single_copy_guard.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <cstdlib>
#include <memory>

namespace pebron::ui {
namespace {

// The folder with every link and "." or ".." resolved, as the bytes the system uses; the path
// as given where it cannot be resolved.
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
