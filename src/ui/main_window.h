// The main window: the board, the side panel, the coordinate labels, the recorded path
// cells and the menu bar, over one game.
//
// The window holds no rules. A click on a board point goes to the game; a click on a label or a
// menu item, or a key, gives the command its row of the command table names (command_table.h),
// which Execute hands to the game or carries out itself (the secondary windows, the hint's mark,
// the end of the program, the sound effects switch, the keyboard cursor). After each the window
// draws what the game's screen state says changed, and greys each menu item whose command the
// game says may not be given now; it carries out the effects the game asks for (beep, sounds,
// message boxes, the stage selection dialog, the date) as the game's GameView. Whether the
// sounds are heard is the player's setting of the window's own (オプション > 効果音), which the
// game never sees. The keyboard cursor and the hint's mark are the window's own too
// (board_marks.h).
#pragma once

#include <QDeadlineTimer>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "play/game_view.h"
#include "game/command.h"

class QAction;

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

class MainWindow : public QMainWindow, public GameView {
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

  // Carries out a command, as a click on its label or its menu item does, when the game says it
  // may be given now.
  void Execute(Command command);
  // A click on a board point, by its index 0..255.
  void ClickPoint(int point);
  // Runs anything on the game core, then draws what it changed: the commands go through here,
  // and tools that set the game up without a pointer use it too.
  void Run(const std::function<void(Game&)>& handler);
  // Puts the window in front of the others and gives it the keyboard, as asked by a second
  // start of the game.
  void BringForward();
  // Hears every step of a making of a new puzzle, on the making's thread: a test holds the
  // making with it, as a slow machine would.
  void HearMaking(std::function<void(const maker::MakingProgress&)> listener) { hearMaking_ = std::move(listener); }
  // How long a making goes on before its box with キャンセル shows.
  static constexpr int MakingQuietTimeMs = 500;

  // --- GameView ---
  void Beep() override;
  void PlaySound(GameSound sound) override;
  void MessageBox(const std::string& text) override;
  size_t Ask(const std::string& text, const std::vector<std::string>& answers) override;
  std::optional<StageFilters> ShowStageSelection(const StageFilters& current) override;
  std::string SystemDate() override;
  void LoadFailed(const StoreError& error) override;
  bool AskToSetRecordsAside(const StoreError& error, const std::optional<StoreError>& cannotSetAside) override;
  DamagedSetChoice AskAboutDamagedSet(const StoreError& error, const std::optional<StoreError>& cannotSetAside,
                                      bool bundledSet) override;
  void SaveFailed(const StoreError& error) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The keys of the commands that have no menu item (the keyboard cursor's).
  void keyPressEvent(QKeyEvent* event) override;
  // A key of a command without a menu item that may be given now comes to keyPressEvent even
  // where a greyed item has the same key (Ctrl+O in the editor): Qt would give it to the item.
  bool event(QEvent* event) override;
  // Watches the client area for the window's first frame.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Each builds its controls from the layout tables and connects those that give a command.
  void BuildLabels();
  void BuildMenus();
  void SwitchSoundEffects();
  // Once the frame is known: shrinks and moves the window as far as it takes to keep it whole on
  // the screen's available area.
  void KeepOnScreen();
  // Marks the stone to take next, or tells the player why there is none.
  void ShowHint();
  void ClearHint();
  // 新しい問題: asks the level, makes the puzzle off the window's thread and plays it.
  void MakeNewPuzzle();
  // コードから開く, in play and in the editor: asks for the code, preset with the clipboard's
  // text where that is a code, until the player gives a code or cancels.
  void OpenCode();
  void CopyCode();

  // Repaints exactly what the screen state reports as changed since the last drawing, and
  // greys the menu items of the commands that may not be given now.
  void DrawChanges();
  void EnableCommands();
  void MoveCursorBy(int dx, int dy);

  // The labels and menu items that show the screen state, found by what they show.
  struct ScreenControls;

  std::unique_ptr<Game> game_;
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
};

}  // namespace pebron::ui
