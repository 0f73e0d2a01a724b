// A fresh folder under the system's temporary folder for one test, removed afterwards, with
// helpers to put files in it and read them back byte for byte.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

namespace pebron::testing {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pebron-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, ending in "/", as the store takes it.
  std::string Path() const { return path_.string() + "/"; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(File(name), std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

  // Everything in the folder, by path within it: a file's bytes, a link's target, a folder's
  // mark. Two snapshots are equal when not a byte, a link or a name has changed.
  std::map<std::string, std::string> Snapshot() const { return SnapshotOf(path_); }
  static std::map<std::string, std::string> SnapshotOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> entries;
    for (auto it = std::filesystem::recursive_directory_iterator(folder); it != std::filesystem::recursive_directory_iterator(); ++it) {
      const std::string name = it->path().lexically_relative(folder).string();
      if (it->is_symlink()) {
        entries[name] = "link to " + std::filesystem::read_symlink(it->path()).string();
      } else if (it->is_directory()) {
        entries[name] = "folder";
      } else {
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        entries[name] = "file " + bytes.str();
      }
    }
    return entries;
  }

 private:
  std::filesystem::path path_;
};

// Test texts are written with "\n"; the game's files end every line in CR LF.
inline std::string Crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace pebron::testing
