#include "play/side_panel.h"

#include "play/game_texts.h"
#include "store/number_text.h"
#include "store/puzzle.h"

namespace pebron {

void ShowPuzzleNumber(Screen& screen, int number) { screen.SetText(PanelText::PuzzleNumber, PanelNumber(number)); }

void ShowLevel(Screen& screen, int level) {
  // The board of an empty set shows a puzzle that is not there, and so has no level.
  screen.SetText(PanelText::Level, level < 1 ? std::string() : level == MaxLevel ? ClassicLevelCaption : PanelNumber(level));
}

void ShowStoneCount(Screen& screen, int stones) { screen.SetText(PanelText::StoneCount, PanelNumber(stones)); }

}  // namespace pebron
