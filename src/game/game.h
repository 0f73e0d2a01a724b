// The whole game core in one object: the data, its files, the screen state, the play engine,
// the resets and the stage editor, wired to one view. The Qt window owns one; tests and tools build one
// over a folder of their own.
#pragma once

#include <memory>
#include <string>

#include "editor/editor.h"
#include "play/data_resets.h"
#include "play/game_view.h"
#include "play/play.h"
#include "play/screen.h"
#include "store/game_data.h"
#include "store/store.h"

namespace pebron {

struct Game {
  Game(std::string folder, GameView& view)
      : dataOnHeap(std::make_unique<GameData>()),
        data(*dataOnHeap),
        store(data, std::move(folder)),
        play(data, store, screen, view),
        resets(data, store, view, play),
        editor(data, store, screen, view, play) {}

  std::unique_ptr<GameData> dataOnHeap;  // a few hundred kilobytes: too much for a stack
  GameData& data;
  Store store;
  Screen screen;
  Play play;
  DataResets resets;
  Editor editor;
};

}  // namespace pebron
