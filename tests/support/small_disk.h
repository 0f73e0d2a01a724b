// A tiny memory file system (64 KiB) mounted on a fresh folder for one test and unmounted
// afterwards: a real disk that fills up, or that can be made read-only. Mounting needs root;
// a test checks Mounted() and skips without it.
#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "support/temp_folder.h"

namespace pebron::testing {

class SmallDisk : public TempFolder {
 public:
  SmallDisk() {
    if (::mount("tmpfs", Path().c_str(), "tmpfs", 0, "size=64k") == 0) mounted_ = true;
    else error_ = std::strerror(errno);
  }
  ~SmallDisk() {
    if (mounted_) ::umount(Path().c_str());
  }

  bool Mounted() const { return mounted_; }
  // Why it could not be mounted.
  const std::string& Error() const { return error_; }

  // Makes the disk read-only; false when the system refuses.
  bool MakeReadOnly() const { return ::mount(nullptr, Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

 private:
  bool mounted_ = false;
  std::string error_;
};

}  // namespace pebron::testing
