// One running copy of the game per data folder.
//
// Two copies on one folder would each write their records over the other's. The running copy
// holds a lock on a file in the data folder itself, ".pebron-guard.lock": flock(2), which the
// system frees the moment the process ends, however it ends, and which belongs to the file, not
// to its name, so that the same folder reached through a link, a second name or a bind mount is
// one folder. The file's contents never matter and it is never removed, so nothing left behind
// can keep a player out; it is made readable and writable by its owner alone, so that no other
// user can take the lock. Taking it is one atomic step of the system's: of two copies started at
// the same moment exactly one gets it.
//
// A data file may be a symbolic link into another folder, and two data folders may link to the
// same pair: the copy then also locks the folder each link leads to, the same way, since two
// copies writing one pair through two data folders would mix it as surely as on one folder. A
// folder a link leads to that the player cannot write is left alone: nothing of the game's can
// be written there.
//
// Where the player cannot write the data folder at all (a read-only disk, or a game folder that
// root installed and the player runs in place), nothing of the game's can be written there
// either, and any lock there that the player could open another user could open too: the lock
// is then a file in the player's own state folder ($XDG_STATE_HOME/pebron/), named from the data
// folder's identity (device and inode). The guard holds on one computer: copies on two computers
// that share a folder over the network do not see each other.
//
// The running copy also listens on a local socket, so that a later start can ask it to bring
// its window forward: a path in a folder only the player can write in, named from the identity
// of each folder it locks: in $XDG_RUNTIME_DIR, or, where there is no such folder, in the
// player's state folder; never a name in Linux's abstract namespace, which any user can read in
// /proc/net/unix and take first. Either way each side checks that the other is the same user
// (SO_PEERCRED), a request is one short line read with a limit and a time-out, and the listening
// goes on after any error, running out of descriptors included. A later start waits for room in
// the socket's queue until its time is up, and gets no answer in time only from a copy that does
// not answer; it then tells the player.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pebron::ui {

class SingleCopyGuard {
 public:
  enum class Outcome {
    Taken,          // this copy is the only one on the folder, for as long as the guard lives
    OtherCopyRuns,  // another copy holds the folder
    Unavailable,    // the system refused the lock: whether another copy runs is unknown
  };

  SingleCopyGuard();
  ~SingleCopyGuard();
  SingleCopyGuard(const SingleCopyGuard&) = delete;
  SingleCopyGuard& operator=(const SingleCopyGuard&) = delete;

  // Takes the guard of `dataFolder`, and of the folders its data files' links lead to.
  Outcome Take(const std::string& dataFolder);

  // Once taken: each later start's request is answered by calling `bringForward`, and then
  // telling the later start it was done. False when no socket could be had for one of the
  // folders guarded: later starts on it are then told that the game runs, and the window stays
  // where it is.
  bool AnswerRequests(std::function<void()> bringForward);

  // From a later start: asks the copy that holds `dataFolder`, or a folder its data files' links
  // lead to, to bring its window forward. True when it said it has within `timeoutMs`.
  static bool AskToBringForward(const std::string& dataFolder, int timeoutMs);

  // The folders a copy on `dataFolder` guards: the data folder, then each other folder that a
  // link of a data file leads to, each ending in "/".
  static std::vector<std::string> FoldersGuarded(const std::string& dataFolder);
  // The lock file in `folder` (ending in "/").
  static std::string LockFileOf(const std::string& folder);
  // Where a running copy may listen for `folder`, where it tries first first: a path in the
  // private runtime folder, and one in the player's state folder; none when the folder cannot be
  // looked at or neither private folder is there. AddressFor is the first.
  static std::vector<std::string> AddressesFor(const std::string& folder);
  static std::string AddressFor(const std::string& folder);

  // The longest request read, and how long a connection may take to send it.
  static constexpr int MaxRequestBytes = 64;
  static constexpr int RequestTimeoutMs = 1000;
  // Requests answered at the same time; more wait in the socket's queue, and later starts that
  // find the queue full wait for room.
  static constexpr int MaxConnections = 8;

 private:
  class Listener;
  std::vector<int> locks_;
  std::vector<std::string> folders_;  // the folders locked, the data folder first
  std::vector<std::unique_ptr<Listener>> listeners_;
};

}  // namespace pebron::ui
