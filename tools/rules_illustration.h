// The rules illustration of the rules window: a piece of the yellow board with its black grid
// lines and seven black stones, and the moves from one taken stone. Red arrows with a red ring
// are the moves the rules allow: straight on, and turning. Blue arrows with a blue cross are
// the moves they forbid: diagonally, onto a point without a stone, over a stone, and back.
#pragma once

#include <QImage>

namespace pebron::pictures {

inline constexpr int RulesIllustrationWidth = 161;
inline constexpr int RulesIllustrationHeight = 196;

QImage DrawRulesIllustration();

}  // namespace pebron::pictures
