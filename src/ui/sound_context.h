// The program's one libcanberra context, through which the game's sounds and the desktop's bell
// play: one connection to the sound server, which names the game by its name with its
// application id, so that a desktop's volume controls list it as the game.
//
// It is made on first use, which is never before the window's first frame: opening it loads
// libcanberra's backend and connects to the sound server, which the first picture need not
// wait for. libcanberra serialises calls on one context, so any thread may use it.
#pragma once

struct ca_context;

namespace pebron::ui {

// Null when libcanberra could not make one; then nothing plays.
ca_context* SoundContext();

}  // namespace pebron::ui
