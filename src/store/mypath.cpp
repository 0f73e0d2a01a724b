#include "store/mypath.h"

#include <unistd.h>

#include <array>

namespace pebron {

// Read with readlink itself: std::filesystem would do the same, but its code is needed nowhere
// else before the window shows, and bringing it in cost more than the call.
std::string Mypath() {
  std::array<char, 4096> buffer;
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (length <= 0 || static_cast<size_t>(length) >= buffer.size()) return "./";
  const std::string exe(buffer.data(), static_cast<size_t>(length));
  const size_t slash = exe.rfind('/');
  if (slash == std::string::npos) return "./";
  return exe.substr(0, slash + 1);
}

}  // namespace pebron
