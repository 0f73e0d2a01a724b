// One running copy of the game per data folder.
//
// Two copies on one folder would each write their records over the other's. The running copy
// listens on a local socket named after its data folder, and a second start finds the name
// taken. The name lives in Linux's abstract socket namespace, so it is no file: nothing is
// written for it, a full or read-only disk makes no difference, and the system frees it the
// moment the process ends, however it ends. Nothing can be left behind to keep a player out,
// and no leftover lock file of an older version means anything.
//
// The name is a hash of the folder's canonical path, taken as bytes: a folder reached through
// links is one folder, and a folder name that is not UTF-8 is as good as any other. Taking the
// name is one atomic step of the system's, so of two copies started at the same moment exactly
// one gets it. The guard holds on one computer: copies on two computers that share a folder
// over the network do not see each other.
//
// The socket stays open while the game runs, so that a later start reaches the running copy
// there: it asks the running copy to bring its window forward, and ends without a word when the
// running copy says it has. A running copy that does not answer in time leaves the later start
// to tell the player.
#pragma once

#include <QLocalServer>
#include <QString>
#include <functional>
#include <string>

namespace pebron::ui {

class SingleCopyGuard {
 public:
  enum class Outcome {
    Taken,          // this copy is the only one on the folder, for as long as the guard lives
    OtherCopyRuns,  // another copy holds the folder
    Unavailable,    // the system refused the socket: whether another copy runs is unknown
  };

  // Takes the guard of `dataFolder`.
  Outcome Take(const std::string& dataFolder);

  // Once taken: each later start's request is answered by calling `bringForward`, and then
  // telling the later start it was done.
  void AnswerRequests(std::function<void()> bringForward);

  // From a later start: asks the copy that holds `dataFolder` to bring its window forward.
  // True when it said it has within `timeoutMs`.
  static bool AskToBringForward(const std::string& dataFolder, int timeoutMs);

  // The socket's name for `dataFolder`, the same in every copy of the game.
  static QString NameFor(const std::string& dataFolder);

 private:
  QLocalServer server_;
  std::function<void()> bringForward_;
};

}  // namespace pebron::ui
