#include "store/game_folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "store/data_file.h"
#include "store/file_commit.h"
#include "store/puzzle_in_progress_file.h"
#include "store/store.h"

// Set by the build from the install rules' folders.
#ifndef PEBRON_INSTALLED_FILES_FROM_PROGRAM
#error "PEBRON_INSTALLED_FILES_FROM_PROGRAM must name the shared folder as seen from the program"
#endif

namespace pebron {
namespace {

constexpr const char* GameFolderName = "pebron/";

bool IsFolder(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool IsSet(const char* variable) { return variable != nullptr && *variable != '\0'; }

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// `relative` seen from `folder`, each leading "../" taken off an absolute `folder` itself so
// that messages name the shared files plainly. The program's folder comes from the system's own
// link to the program, free of symbolic links, so going up a name is the same as going up a
// folder.
std::string FolderFrom(std::string folder, std::string_view relative) {
  while (relative.starts_with("../") && folder.starts_with('/') && folder.size() > 1) {
    folder.pop_back();
    folder.erase(folder.rfind('/') + 1);
    relative.remove_prefix(3);
  }
  return folder + std::string(relative);
}

// The XDG rule: $XDG_DATA_HOME when it is an absolute path (a relative one is to be ignored),
// else ~/.local/share.
std::string PlayerDataHome(const PlayerEnvironment& environment) {
  if (IsSet(environment.xdgDataHome) && environment.xdgDataHome[0] == '/')
    return WithSlash(environment.xdgDataHome);
  if (IsSet(environment.home)) return WithSlash(environment.home) + ".local/share/";
  return {};
}

// The XDG rule for state: $XDG_STATE_HOME when it is an absolute path, else ~/.local/state.
std::string PlayerStateHome(const PlayerEnvironment& environment) {
  if (IsSet(environment.xdgStateHome) && environment.xdgStateHome[0] == '/')
    return WithSlash(environment.xdgStateHome);
  if (IsSet(environment.home)) return WithSlash(environment.home) + ".local/state/";
  return {};
}

// systemError 0: there is no home folder to make it in.
StoreError FolderError(const std::string& folder, int systemError) {
  StoreError error;
  error.kind = StoreError::Kind::FolderFailed;
  error.path = folder;
  error.systemError = systemError;
  return error;
}

}  // namespace

std::optional<StoreError> MakePlayerFolder(const std::string& folder) {
  for (size_t end = folder.find('/', 1); end != std::string::npos; end = folder.find('/', end + 1)) {
    const std::string step = folder.substr(0, end);
    // A folder that is already there may still refuse mkdir with another reason than EEXIST
    // (on a read-only disk, say): what counts is that it is there.
    if (::mkdir(step.c_str(), 0700) != 0) {
      const int error = errno;
      if (!IsFolder(step)) return FolderError(folder, error == EEXIST ? ENOTDIR : error);
    }
  }
  return std::nullopt;
}

PlayerEnvironment PlayerEnvironment::OfThisProcess() {
  return {std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), std::getenv("XDG_STATE_HOME")};
}

std::string PlayerStateFolder(const PlayerEnvironment& environment) {
  const std::string stateHome = PlayerStateHome(environment);
  return stateHome.empty() ? std::string() : stateHome + GameFolderName;
}

std::string PuzzleInProgressPath(const PlayerEnvironment& environment) {
  const std::string folder = PlayerStateFolder(environment);
  return folder.empty() ? std::string() : folder + PuzzleInProgressFileName;
}

const char* InstalledFilesFromProgram() { return PEBRON_INSTALLED_FILES_FROM_PROGRAM; }

GameFolders ChooseGameFolders(const std::string& programFolder, const PlayerEnvironment& environment) {
  const std::string installed = FolderFrom(programFolder, InstalledFilesFromProgram());
  if (!IsFolder(installed)) return {programFolder, programFolder, {}};
  const std::string dataHome = PlayerDataHome(environment);
  const bool relative = IsSet(environment.xdgDataHome) && environment.xdgDataHome[0] != '/';
  return {dataHome.empty() ? std::string() : dataHome + GameFolderName, installed,
          installed + PuzzleSetFileName, relative ? environment.xdgDataHome : ""};
}

std::optional<StoreError> PreparePlayerFolder(const GameFolders& folders) {
  if (!folders.Installed()) return std::nullopt;
  if (folders.data.empty()) {
    StoreError error = FolderError("~/.local/share/" + std::string(GameFolderName), 0);
    error.found = folders.ignoredDataHome;
    return error;
  }
  if (auto error = MakePlayerFolder(folders.data)) return error;

  // Whatever already stands at the player's set is theirs, a link whose file is missing
  // included: the loading reports that one.
  const std::string playerSet = folders.data + PuzzleSetFileName;
  struct stat status {};
  if (::lstat(playerSet.c_str(), &status) == 0) return std::nullopt;
  // Nor is a set made while a write of both files is still to be settled (file_commit.h): the
  // player's set may be under its other name for a moment.
  if (::lstat((folders.data + JournalFileName).c_str(), &status) == 0) return std::nullopt;

  std::string set;
  bool exists = false;
  if (auto error = ReadDataFile(folders.bundledSet, set, exists)) return error;
  if (!exists) {
    StoreError error;
    error.kind = StoreError::Kind::Missing;
    error.path = folders.bundledSet;
    return error;
  }
  bool created = false;
  if (auto error = CreateDataFile(playerSet, set, created)) {
    error->kind = StoreError::Kind::CreateFailed;
    return error;
  }
  return std::nullopt;
}

std::string PuzzleSetToRead(const GameFolders& folders) {
  const std::string playerSet = folders.data + PuzzleSetFileName;
  struct stat status {};
  if (folders.Installed() && ::lstat(playerSet.c_str(), &status) != 0) return folders.bundledSet;
  return playerSet;
}

}  // namespace pebron
