// The two commands of the option menu that throw data away, "記録の初期化" and
// "面データの初期化". Each names what will go and asks first, the answer that changes nothing
// being the default; on a yes it keeps the files it replaces beside themselves under dated
// names (store/set_aside.h) and says where they went. Installed, the stage data reset may
// also bring back the set the game came with, with the records of its puzzles that the player's
// set holds too. When a file cannot be kept or written, nothing is reset and the player is told
// why; where the files could be neither written nor put back, the box says where each one is,
// and the game writes nothing more until the next start has put them together.
#pragma once

#include <string>

#include "play/game_view.h"
#include "play/play_engine.h"
#include "store/store.h"

namespace pebron {

class DataResets {
 public:
  DataResets(Store& store, GameView& view, PlayEngine& engine) : store_(store), view_(view), engine_(engine) {}

  // Every puzzle uncleared. The board goes on showing what it showed until a puzzle is shown
  // again.
  void ResetRecords();
  // An empty set, or the bundled one where there is one and the player chooses it; the board
  // then shows the start puzzle as the next start would.
  void ResetStageData();

 private:
  // What was done, and where the files replaced went; then `after`, where it says anything.
  void TellDone(const std::string& done, const Store::KeptFiles& kept, const char* after = "");
  void TellFailed(const StoreError& error);

  Store& store_;
  GameView& view_;
  PlayEngine& engine_;
};

}  // namespace pebron
