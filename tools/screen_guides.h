// The two pictures of the help windows: the real main window, rendered offscreen once in play
// (puzzle 1, level 1, seven stones, cleared before, three stones taken) and once in the stage
// editor (stage 21, level 2, ten stones placed), reduced to 771 × 461 with Japanese notes and
// arrows pointing at its parts.
#pragma once

#include <QImage>

namespace pebron::pictures {

inline constexpr int GuideWidth = 771;
inline constexpr int GuideHeight = 461;

// Each builds its game in a temporary folder of its own, which it removes again.
QImage DrawPlayGuide();
QImage DrawEditorGuide();

}  // namespace pebron::pictures
