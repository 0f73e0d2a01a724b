#include "ui/game_main.h"

#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "game/game.h"
#include "store/game_folders.h"
#include "store/mypath.h"
#include "store/puzzle_in_progress_file.h"
#include "ui/design_fonts.h"
#include "ui/main_window.h"
#include "ui/main_window_layout.h"
#include "ui/single_copy_guard.h"

namespace pebron::ui {

namespace {

constexpr const char* kUsage = "usage: pebron [--help | --version]\n";

constexpr const char* kHelp =
    "\n"
    "A puzzle game: take every stone on the board along one path. It opens its window and reads\n"
    "no other options of its own; Qt's, such as -platform NAME, go to Qt. The puzzles and the\n"
    "records are kept in $XDG_DATA_HOME/pebron/ (~/.local/share/pebron/); see pebron(6).\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n";

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::cout << kUsage << kHelp;
    } else if (argument == "--version") {
      std::cout << "pebron " << PEBRON_VERSION << "\n";
    } else {
      continue;
    }
    return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  return std::nullopt;
}

void PrepareGameApplication() {
  // The layout is in pixels: scale the whole window by whole steps on a high-DPI screen.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

StartOutcome StartGame(MainWindow& window, const GameFolders& folders, SingleCopyGuard& guard) {
  if (auto error = PreparePlayerFolder(folders)) {
    window.LoadFailed(*error);
    return StartOutcome::Failed;
  }
  // Installed, the stage data reset may bring the bundled set back.
  window.Run([&folders](Game& game) { game.SetBundledSet(folders.bundledSet); });
  // One running copy per data folder: a second copy would write its records over the first
  // one's.
  switch (guard.Take(folders.data)) {
    case SingleCopyGuard::Outcome::Taken: {
      // A write of both files that a kill or a failure left half-way is finished, or undone,
      // before anything is read; only then are the leftovers of killed writes removed.
      std::optional<StoreError> unsettled;
      window.Run([&unsettled](Game& game) { unsettled = game.SettleInterruptedWrite(); });
      if (unsettled) {
        window.LoadFailed(*unsettled);
        return StartOutcome::Failed;
      }
      window.game().RemoveLeftoverTemporaryFiles();
      // Those of the puzzle in progress too, which a kill at the end of a run leaves in the
      // state folder.
      RemoveLeftoverPuzzleInProgressFiles(PuzzleInProgressPath(PlayerEnvironment::OfThisProcess()));
      guard.AnswerRequests([&window] { window.BringForward(); });
      break;
    }
    case SingleCopyGuard::Outcome::OtherCopyRuns:
      if (SingleCopyGuard::AskToBringForward(folders.data, BringForwardTimeoutMs)) return StartOutcome::BroughtForward;
      window.MessageBox(std::string(GameName) + OtherCopyRuns + "\n" + folders.data + "\n" + OtherCopyRunsWay);
      return StartOutcome::Failed;
    case SingleCopyGuard::Outcome::Unavailable:
      // Playing is still safe as long as nothing is written.
      window.MessageBox(std::string(GameName) + OtherCopyUnknown + "\n" + folders.data + "\n" +
                        OtherCopyUnknownWay);
      window.Run([](Game& game) { game.WriteNothing(); });
      break;
  }
  return window.StartUp() ? StartOutcome::Play : StartOutcome::Failed;
}

int RunGame(QApplication& app) {
  // The desktop matches the window to the game's desktop entry, and so to its icon, by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(PEBRON_APP_ID));
  RegisterFontSubstitutes();
  const GameFolders folders = ChooseGameFolders(Mypath(), PlayerEnvironment::OfThisProcess());
  MainWindow window(folders.data, folders.sounds);
  // The player's own game keeps the puzzle in progress from one start to the next.
  window.Run([](Game& game) {
    game.KeepPuzzleInProgressIn(PuzzleInProgressPath(PlayerEnvironment::OfThisProcess()));
  });
  SingleCopyGuard guard;
  switch (StartGame(window, folders, guard)) {
    case StartOutcome::Play:
      break;
    case StartOutcome::Failed:
      return EXIT_FAILURE;
    case StartOutcome::BroughtForward:
      return EXIT_SUCCESS;
  }
  window.PlaceOnScreen();
  window.show();
  return app.exec();
}

}  // namespace pebron::ui
