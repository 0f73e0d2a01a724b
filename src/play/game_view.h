// The effects the game core asks of the window: sounds, the beep, message boxes and questions,
// the modal stage selection dialog and the system date. Everything the window merely shows is in
// Screen; this interface carries only what happens at once. The Qt main window implements it;
// tests use a fake that records the calls.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/store_error.h"

namespace pebron {

// The two filters of the stage selection: LevelFilter (0 any, 1..5) and ClearFilter (0 any,
// 1 not cleared, 2 cleared).
struct StageFilters {
  int level = 0;
  int clear = 0;
  bool operator==(const StageFilters&) const = default;
};

// The sounds the game makes: a stone taken, and a puzzle cleared. Which file plays which sound
// is the window's business.
enum class GameSound { StoneTaken, Cleared };

// What the player chose for a damaged puzzle set at start: to end, the game's choice when
// nothing is chosen, or to keep it aside and start with the bundled set or an empty one.
enum class DamagedSetChoice { End, StartWithBundledSet, StartWithEmptySet };

class GameView {
 public:
  virtual ~GameView() = default;

  // The system beep: the only answer to a refused click.
  virtual void Beep() = 0;
  // Starts the sound and returns at once; a sound that cannot play is not heard, and nothing
  // is reported.
  virtual void PlaySound(GameSound sound) = 0;
  // A modal message box with an OK button only and no icon; returns when it is closed.
  virtual void MessageBox(const std::string& text) = 0;
  // A question before something that cannot be undone: a modal box showing `text`, with one
  // button for each of `answers`, in that order. The last answer is the one that changes
  // nothing: the default button, and what Escape and the close box give. Returns the index of
  // the answer chosen.
  virtual size_t Ask(const std::string& text, const std::vector<std::string>& answers) = 0;
  // Opens the stage selection dialog modally, showing `current`; returns when it has closed:
  // the filters chosen with OK, or nothing when it was closed with its close box.
  virtual std::optional<StageFilters> ShowStageSelection(const StageFilters& current) = 0;
  // Today's date from the system clock, as yyyy-mm-dd.
  virtual std::string SystemDate() = 0;

  // A data file could not be read: shown in a modal message box, after which the game ends
  // without writing anything, so the player can mend or remove the file.
  virtual void LoadFailed(const StoreError& error) = 0;
  // The record file is damaged, or belongs to another set: a modal box names it and its line
  // and offers to start without records. With `cannotSetAside` empty the file is then set
  // aside (renamed beside itself under a name with the date and time, every byte kept, the
  // name told afterwards); otherwise the box says why it cannot be, and that the game will
  // then write nothing at all. True when the player takes that way on; false when the game is
  // to end, writing nothing.
  virtual bool AskToSetRecordsAside(const StoreError& error, const std::optional<StoreError>& cannotSetAside) = 0;
  // The puzzle set is damaged: a modal box names it and its line and offers to keep it (and the
  // records that go with it) aside under dated names and start with the bundled set, where
  // `bundledSet` says there is one, or with an empty set; or to end, the default, which leaves
  // the file as it is. With `cannotSetAside` the box says why it cannot be kept aside and offers
  // only the end. At the end the game writes nothing.
  virtual DamagedSetChoice AskAboutDamagedSet(const StoreError& error, const std::optional<StoreError>& cannotSetAside,
                                              bool bundledSet) = 0;
  // A data file could not be written: shown in a modal message box; the game goes on.
  virtual void SaveFailed(const StoreError& error) = 0;
};

}  // namespace pebron
