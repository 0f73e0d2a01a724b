/*
 * Builds dated names for a file and renames the file to the first such name that is free. The
 * rename, which refuses to replace, decides which name is free.
 */
#include "store/set_aside.h"

#include <cerrno>

#include "store/data_file.h"

namespace pebron {

std::string DatedName(const std::string& path, std::time_t when, int n) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  // A dot starts an extension only after the last slash and not right after it, so "a.b/file"
  // becomes "a.b/file-20261213-180512", and ".hidden" gets the stamp at the end too.
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  const std::string stem = (hasExtension ? path.substr(0, dot) : path) + "-" + stamp;
  const std::string extension = hasExtension ? path.substr(dot) : std::string();
  return n == 1 ? stem + extension : stem + "-" + std::to_string(n) + extension;
}

int SetAside(const std::string& path, std::time_t when, std::string& asidePath) {
  int result = EEXIST;
  // Only EEXIST moves on to the next number; any other error stops the loop at once.
  for (int n = 1; n <= MaxDatedNames && result == EEXIST; ++n) {
    asidePath = DatedName(path, when, n);
    result = RenameWithoutReplacing(path, asidePath);
  }
  if (result != 0) asidePath.clear();
  return result;
}

}  // namespace pebron
