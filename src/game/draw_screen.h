// The screen drawn from the game's state and the stored data: one pure function, the only place
// that says what the board, the side panel, the path cells and the coordinates show. Which
// commands may be given the game adds from its command table (Game::ScreenState).
#pragma once

#include "game/game_state.h"
#include "game/screen.h"
#include "store/store.h"

namespace pebron {

Screen DrawScreen(const GameState& state, const StoredData& data);

}  // namespace pebron
