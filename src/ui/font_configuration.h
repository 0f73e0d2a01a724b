// The font configuration the game starts with.
//
// Every caption of the game is drawn in one of its design faces or their substitutes, at sizes
// fixed in pixels, so the game has no use for the desktop's font rules (its aliases, its
// language preferences, its per-family tweaks). Loading them is still the dearest part of
// opening the window: fontconfig parses some forty XML files, and every face Qt looks up then
// goes through all of their rules. The game therefore gives fontconfig a configuration of its
// own, made in memory: the usual font and cache folders, so the desktop's fonts and caches are
// found as always, and the rendering the desktop uses by default (greyscale antialiasing,
// slight hinting).
#pragma once

namespace pebron::ui {

// Makes the game's configuration fontconfig's current one. Call it before anything looks a
// font up. Returns false and changes nothing when the player has chosen a configuration
// (FONTCONFIG_FILE or FONTCONFIG_PATH is set) or when fontconfig refuses the configuration:
// fontconfig then loads the desktop's configuration as usual.
bool UseGameFontConfiguration();

}  // namespace pebron::ui
