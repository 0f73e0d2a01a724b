// The game's start-up, shared by the program and by the start-up benchmark, so that what is
// measured is exactly what the player starts.
#pragma once

class QApplication;

namespace pebron::ui {

// Settings that must be made before the application object exists: the scaling.
void PrepareGameApplication();

// Registers the fonts, builds the main window over the data files in the program's folder,
// runs its load, shows it and runs the event loop. A data file that cannot be read has been
// reported by the window; the program then ends at once, without showing the window and
// without writing anything.
int RunGame(QApplication& app);

}  // namespace pebron::ui
