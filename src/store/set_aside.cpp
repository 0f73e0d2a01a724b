#include "store/set_aside.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "store/data_file.h"

namespace pebron {
namespace {

bool IsPlainFile(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

StoreError SetAsideError(const std::string& path, int systemError) {
  StoreError error;
  error.kind = StoreError::Kind::SetAsideFailed;
  error.path = path;
  error.systemError = systemError;
  return error;
}

}  // namespace

int SetAside(const std::string& path, std::time_t when, std::string& asidePath) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  const std::string stem = (hasExtension ? path.substr(0, dot) : path) + "-" + stamp;
  const std::string extension = hasExtension ? path.substr(dot) : std::string();
  // A bound only against a folder that answers "taken" to every name.
  constexpr int MaxTries = 10000;
  int result = EEXIST;
  for (int n = 1; n <= MaxTries && result == EEXIST; ++n) {
    asidePath = n == 1 ? stem + extension : stem + "-" + std::to_string(n) + extension;
    result = RenameWithoutReplacing(path, asidePath);
  }
  if (result != 0) asidePath.clear();
  return result;
}

std::optional<StoreError> ReplaceKeepingOld(std::vector<KeptReplacement>& files, std::time_t when) {
  // The slow part first, which fails on a full or read-only disk: every new file written and
  // flushed beside the one it replaces, before anything is renamed.
  std::vector<PendingReplacement> pending(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    files[i].asidePath.clear();
    if (auto error = PrepareReplacement(files[i].path, files[i].content, pending[i])) {
      for (size_t j = 0; j < i; ++j) AbandonReplacement(pending[j]);
      return error;
    }
  }
  // Puts file j back as it was: its old file under its name again, over the new one when that
  // was put in place already (it holds nothing but what this replacement wrote).
  const auto putBack = [&](size_t j, bool newFileInPlace) {
    if (!files[j].asidePath.empty()) {
      std::rename(files[j].asidePath.c_str(), pending[j].path.c_str());
      files[j].asidePath.clear();
    } else if (newFileInPlace) {
      std::remove(pending[j].path.c_str());
    }
  };

  for (size_t i = 0; i < files.size(); ++i) {
    if (!IsPlainFile(pending[i].path)) continue;
    if (const int error = SetAside(pending[i].path, when, files[i].asidePath)) {
      for (size_t j = 0; j < i; ++j) putBack(j, false);
      for (PendingReplacement& replacement : pending) AbandonReplacement(replacement);
      return SetAsideError(files[i].path, error);
    }
  }
  for (size_t i = 0; i < files.size(); ++i) {
    if (auto error = CommitReplacement(pending[i])) {
      for (size_t j = 0; j < files.size(); ++j) {
        if (j > i) AbandonReplacement(pending[j]);
        putBack(j, j < i);
      }
      struct stat status {};
      error->previousKept = ::stat(files[i].path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
      return error;
    }
  }
  return std::nullopt;
}

}  // namespace pebron
