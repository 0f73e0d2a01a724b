// The game's start-up, shared by the program and by the start-up benchmark, so that what is
// measured is exactly what the player starts.
#pragma once

#include <optional>

class QApplication;

namespace pebron {
struct GameFolders;
}

namespace pebron::ui {

class MainWindow;
class SingleCopyGuard;

// Answers --help and --version on standard output, before anything needs a display: the exit
// status, or nothing when the game is to start. Every other argument is left to Qt, whose own
// options (-platform NAME and the like) a player may give.
std::optional<int> AnswerCommandLine(int argc, char** argv);

// Settings that must be made before the application object exists: the scaling.
void PrepareGameApplication();

enum class StartOutcome {
  Play,            // the window is to show
  Failed,          // the game is to end: the player has been told why in a box
  BroughtForward,  // another copy runs on the folder and has brought its window forward
};

// How long a later start waits for the running copy to say its window is in front.
inline constexpr int BringForwardTimeoutMs = 1000;

// Everything before the window shows, over the game's folders (game_folders.h): readies the
// player's folder, takes `guard` so that no other copy of the game runs on it, settles a write
// of both data files that a kill left half-way (store/file_commit.h), removes what killed
// writes left there, and runs the window's load. Unless the window is to show, nothing
// has been written. When another copy holds the folder, it is asked to bring its window forward;
// only when it does not answer is the player told. When the system refuses the guard itself,
// the player is told and the game plays on, writing nothing.
StartOutcome StartGame(MainWindow& window, const GameFolders& folders, SingleCopyGuard& guard);

// Registers the fonts, finds the game's folders (beside the program, or the player's data
// folder once installed), builds the main window over them, starts the game (StartGame),
// shows the window and runs the event loop; or ends at once when the start-up says so.
int RunGame(QApplication& app);

}  // namespace pebron::ui
