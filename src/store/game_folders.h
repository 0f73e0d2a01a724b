// Where the game keeps its files: beside the program, or, once installed, in the player's own
// data folder.
//
// Run from a folder of its own (the build folder, or a copy unpacked anywhere), the program keeps
// the puzzle set and the records beside it and reads its sounds from there too. An installed
// program's folder belongs to the system, not to the player. An install is known by its shared
// folder, which the install rules put at a fixed place from the program (InstalledFilesFromProgram:
// "../share/pebron/" from ".../games/"): the sounds are read from there, and the two data files
// live in the player's data folder, "$XDG_DATA_HOME/pebron/" or else "~/.local/share/pebron/",
// where the installed set is copied on the first start. The install is recognised by its shared
// folder rather than by a set beside the program, so an installed game never writes beside
// itself, whoever runs it.
#pragma once

#include <optional>
#include <string>

#include "store/store_error.h"

namespace pebron {

struct GameFolders {
  std::string data;        // the two data files, read and written; ends in "/"; empty when the
                           // player has no data folder (no HOME)
  std::string sounds;      // the wave files, only read; ends in "/"
  std::string bundledSet;  // installed: the set copied into `data` on the first start; else empty
  std::string ignoredDataHome = {};  // a relative $XDG_DATA_HOME, which the rule ignores

  bool Installed() const { return !bundledSet.empty(); }
  bool operator==(const GameFolders&) const = default;
};

// What the rule reads of the environment; null stands for a variable that is not set.
struct PlayerEnvironment {
  const char* xdgDataHome = nullptr;
  const char* home = nullptr;
  const char* xdgStateHome = nullptr;

  static PlayerEnvironment OfThisProcess();
};

// Where the install rules put the shared files, seen from the program's folder; ends in "/".
const char* InstalledFilesFromProgram();

// The folders for a program in `programFolder` (ending in "/", as Mypath() gives it). Only looks:
// nothing is made or written.
GameFolders ChooseGameFolders(const std::string& programFolder, const PlayerEnvironment& environment);

// Readies the player's data folder of an installed game: makes it (0700, as the XDG rules ask),
// and copies the installed set into it when it holds none, so that a player's stages are never
// overwritten: not even a link to a set that is missing, nor a set another copy of the game
// makes at the same moment. Does nothing for a game run from its own folder. On failure the
// game must not start: the error names the folder or file and the system's reason.
std::optional<StoreError> PreparePlayerFolder(const GameFolders& folders);

// The player's state folder of the game, "$XDG_STATE_HOME/pebron/" or else
// "~/.local/state/pebron/", built or installed alike; empty when the player has no such folder
// (no HOME). Only looks.
std::string PlayerStateFolder(const PlayerEnvironment& environment);

// Where the puzzle in progress is kept (puzzle_in_progress_file.h): in the player's state folder;
// empty when the player has none.
std::string PuzzleInProgressPath(const PlayerEnvironment& environment);

// Makes `folder` (ending in "/") and the folders above it that are missing, each readable by the
// player alone, as the XDG rules ask.
std::optional<StoreError> MakePlayerFolder(const std::string& folder);

// The puzzle set a look at the game's set should read: the player's own once there is one,
// else the installed set it will be copied from.
std::string PuzzleSetToRead(const GameFolders& folders);

}  // namespace pebron
