// The game's start-up, shared by the program and by the start-up benchmark, so that what is
// measured is exactly what the player starts.
#pragma once

class QApplication;

namespace pebron::ui {

// Settings that must be made before the application object exists: the scaling.
void PrepareGameApplication();

// Registers the fonts, finds the game's folders (game_folders.h: beside the program, or the
// player's data folder once installed), readies the player's folder, makes sure no other copy
// of the game runs on it, builds the main window over them, runs its load, shows it and runs
// the event loop. A data folder that cannot be made or a data file that cannot be read has been
// reported by the window; the program then ends at once, without showing the window and
// without writing anything.
int RunGame(QApplication& app);

}  // namespace pebron::ui
