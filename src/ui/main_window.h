// The main window: the board, the side panel, the coordinate labels, the recorded path
// cells and the menu bar, over one game: the game's Qt front end.
//
// The window holds no rules and no state of the game. A click on a board point goes to the game;
// a click on a label or a menu item, or a key, gives the command its row of the command table
// names (command_table.h). Each returns an outcome (game/outcome.h), which the window follows:
// it draws what differs between the screen it last drew and the game's screen now, rings the
// bell, plays the sounds, shows the messages, and shows a question as a message box or a request
// as a box or window of its own, giving the chosen answer or the box's reply back to the game.
// Whether the sounds are heard is the player's setting of the window's own (オプション > 効果音),
// which the game never sees; so is the keyboard cursor (board_marks.h). While the game shows a
// solution the window keeps its time: a tick gives the next stone, and the player's next key or
// click stops it and does nothing else.
#pragma once

#include <QDeadlineTimer>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/clock.h"
#include "game/command.h"
#include "game/outcome.h"
#include "game/screen.h"
#include "store/store_error.h"

class QAction;
class QKeyEvent;

namespace pebron {
class Game;
class SoundPlayer;
}  // namespace pebron

namespace pebron::maker {
struct MakingProgress;
}  // namespace pebron::maker

namespace pebron::ui {

class BoardWidget;
class ClientArea;
class DesktopBell;
class LabelWidget;
class SoundEffectsSetting;
class WindowSizeSetting;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // `dataFolder` holds the game's two data files, `soundFolder` its wave files; both end in "/".
  // The program passes the folders of game_folders.h, tests one folder of their own for both.
  MainWindow(const std::string& dataFolder, const std::string& soundFolder, QWidget* parent = nullptr);
  ~MainWindow() override;

  // To run before the window is first shown: the start-up sequence of the game, then the
  // drawing of its result. False when a data file could not be read: the
  // player has been told, nothing has been written, and the program is to end.
  bool StartUp();

  // Sizes the window for the screen (window_fit.h), at the size the player left it at where that
  // still fits, and moves it so that its client area's top-left corner lies at its place on the
  // screen, where the platform lets a window choose its place, or as near as keeps the window
  // on the screen. Call it before show().
  void PlaceOnScreen();

  const Game& game() const { return *game_; }

  // Gives a command, as a click on its label or its menu item does, and follows what it
  // returns; a command that may not be given now does nothing.
  void Execute(Command command);
  // A click on a board point, by its index 0..255.
  void ClickPoint(int point);
  // Runs anything on the game core, then draws what it changed: tools that set the game up
  // without a pointer use it.
  void Run(const std::function<void(Game&)>& handler);
  // Puts the window in front of the others and gives it the keyboard, as asked by a second
  // start of the game.
  void BringForward();
  // Hears every step of a making of a new puzzle, on the making's thread: a test holds the
  // making with it, as a slow machine would.
  void HearMaking(std::function<void(const maker::MakingProgress&)> listener) { hearMaking_ = std::move(listener); }
  // How long a making goes on before its box with キャンセル shows.
  static constexpr int MakingQuietTimeMs = 500;

  // --- what the window does for the game, which tests count instead ---
  // The desktop's bell: the only answer to a refused take.
  virtual void Beep();
  // Starts the sound and returns at once, unless the player switched the sounds off.
  virtual void PlaySound(GameSound sound);
  // Today's date, yyyy-mm-dd, which the game's clock gives it.
  virtual std::string SystemDate();
  // A modal message box with an OK button only and no icon; returns when it is closed.
  void MessageBox(const std::string& text);
  // A data file could not be read or put together at the start: told in a message box, after
  // which the program ends without writing anything.
  void LoadFailed(const StoreError& error);

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The keys of the commands that have no menu item (the keyboard cursor's).
  void keyPressEvent(QKeyEvent* event) override;
  // A key of a command without a menu item that may be given now comes to keyPressEvent even
  // where a greyed item has the same key (Ctrl+O in the editor): Qt would give it to the item.
  bool event(QEvent* event) override;
  // Watches the client area for the window's first frame, and, while a solution is shown, every
  // key and click of the player's in the window.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Each builds its controls from the layout tables and connects those that give a command.
  void BuildLabels();
  void BuildMenus();
  void SwitchSoundEffects();
  // Once the frame is known: shrinks and moves the window as far as it takes to keep it whole on
  // the screen's available area.
  void KeepOnScreen();
  // Follows what the game returned, and what the answers and replies given back lead to.
  void Follow(Outcome outcome);
  // A question in a message box: the action of the answer chosen, or nothing.
  std::optional<Action> AskQuestion(const Question& question);
  // A request carried out: what the game returns to the reply it gives back, or nothing.
  std::optional<Outcome> CarryOut(const Request& request);
  std::optional<Action> MakeNewPuzzle(const AskNewPuzzle& ask);
  // The code box, preset with the text refused or else with the clipboard's code.
  std::optional<Action> AskForCode(const pebron::AskPuzzleCode& ask);
  void ShowWindow(GameWindow window);
  // The game ends: quit, or failed with a file that cannot be read.
  void EndGame(GameEnd end);

  // Repaints exactly what differs between the screen last drawn and the game's screen now, and
  // greys the menu items of the commands that may not be given now.
  void DrawChanges();
  void EnableCommands();
  void MoveCursorBy(int dx, int dy);
  // The solution shown: the next stone waited for, given at the tick, or stopped instead.
  void AwaitSolutionStone(const NextSolutionStone& next);
  void GiveSolutionStone();
  void StopSolution();
  // A key or a click of the player's in this window while a solution is shown: it stops the
  // showing and goes no further, with the button's release, or the key's, and the keys pressed
  // with it held (Ctrl stops it, and Ctrl+Z then undoes nothing).
  bool StopsSolution(QObject* watched, QEvent* event);
  bool PartOfStoppingKey(const QKeyEvent& key) const;

  // The labels and menu items that show the screen state, found by what they show.
  struct ScreenControls;

  // The game's clock: the system's time, and the date this window says it is.
  class WindowClock : public SystemClock {
   public:
    explicit WindowClock(MainWindow& window) : window_(window) {}
    std::string Today() const override { return window_.SystemDate(); }

   private:
    MainWindow& window_;
  };
  WindowClock clock_{*this};
  std::unique_ptr<Game> game_;
  Screen drawn_ = DesignScreen();  // what the window shows: the board paints from it
  bool drawnOnce_ = false;
  std::unique_ptr<SoundPlayer> sounds_;
  std::unique_ptr<DesktopBell> bell_;
  std::unique_ptr<SoundEffectsSetting> soundEffects_;
  std::unique_ptr<WindowSizeSetting> windowSize_;
  std::unique_ptr<ScreenControls> controls_;
  ClientArea* client_ = nullptr;
  BoardWidget* board_ = nullptr;
  QAction* soundEffectsItem_ = nullptr;
  bool placedOnce_ = false;
  QPoint clientPlace_;       // where the client area's top-left corner goes on the screen
  bool fitToScreen_ = false;  // sized for the screen by PlaceOnScreen
  bool frameKnown_ = false;   // the window manager told its frame before the window showed
  QDeadlineTimer lateFrame_{0};  // until when a frame that comes late may still move the window
  bool shownOnce_ = false;  // the first frame has been drawn
  std::function<void(const maker::MakingProgress&)> hearMaking_;
  std::optional<NextSolutionStone> solutionStone_;  // waited for while a solution is shown
  QTimer solutionTick_;
  bool watchingInput_ = false;        // the application's events pass eventFilter
  bool swallowingRelease_ = false;    // a click stopped the showing: its release goes no further
  std::optional<int> stoppingKey_;    // the key that stopped it, while it is held
  bool ending_ = false;   // the game has ended: the window closes without another question
  bool closing_ = false;  // in closeEvent
  bool failed_ = false;   // the game ended at a file it could not read
};

}  // namespace pebron::ui
