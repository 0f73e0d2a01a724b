#include "game/draw_screen.h"

#include <string>

#include "play/game_texts.h"
#include "store/number_text.h"

namespace pebron {
namespace {

// The level's digits, or "古典" for level 6; none for the board of an empty set, which shows a
// puzzle that is not there.
std::string LevelCaption(int level) {
  if (level < 1) return {};
  return level == MaxLevel ? ClassicLevelCaption : PanelNumber(level);
}

// A taken stone shows as a ring, with an arrow in the direction of the move that reached it.
const char* ArrowOf(const rules::Step& move) {
  if (move.dx == 0 && move.dy > 0) return MarkDown;
  if (move.dx == 0 && move.dy < 0) return MarkUp;
  if (move.dx > 0 && move.dy == 0) return MarkRight;
  if (move.dx < 0 && move.dy == 0) return MarkLeft;
  return "";
}

void DrawPlay(const Play& play, Screen& screen) {
  const Puzzle& puzzle = play.PuzzlePlayed();
  for (int i = 0; i < PointCount; ++i) {
    const Point p = PointOfIndex(i);
    screen.circles[i] = !puzzle.HasStone(p) ? CircleLook::Hidden : play.StoneLeft(p) ? CircleLook::Stone : CircleLook::Ring;
  }
  const std::vector<Point>& path = play.Path();
  for (std::size_t step = 1; step < path.size(); ++step)
    screen.pathMarks[PointIndex(path[step])] = ArrowOf(*play.MoveInto(step));
}

void DrawStage(const EditorStage& stage, Screen& screen) {
  for (int i = 0; i < PointCount; ++i)
    screen.circles[i] = stage.puzzle.HasStone(PointOfIndex(i)) ? CircleLook::Stone : CircleLook::Ring;
  screen.panel[static_cast<int>(PanelText::PuzzleNumber)] = PanelNumber(stage.number);
  screen.panel[static_cast<int>(PanelText::Level)] = LevelCaption(stage.puzzle.level);
  screen.panel[static_cast<int>(PanelText::StoneCount)] = PanelNumber(stage.puzzle.stoneTotal);
  screen.panel[static_cast<int>(PanelText::Status)] = EditorStatus;
  screen.buttons = PanelButtons::Editor;
}

std::string SetPuzzleStatus(const GameState& state, const SetPuzzleOnBoard& shown) {
  if (state.play.Cleared() && state.clearNews != ClearNews::None)
    return state.clearNews == ClearNews::NewRecord ? NewRecordStatus : ClearStatus;
  return shown.clearedOn ? *shown.clearedOn + ClearedStatusSuffix : NotClearedStatus;
}

// The recorded path, stone by stone, in as many cells as the puzzle has stones, and its length.
void DrawRecordPath(const ListedRecord& listed, Screen& screen) {
  const Record& record = listed.record;
  const int shown = listed.stones <= PathCellCount ? listed.stones : PathCellCount;
  for (int k = 0; k < shown; ++k) {
    // A column that was never set shows as an empty text.
    const RecordedStep step = k < static_cast<int>(record.path.size()) ? record.path[k] : RecordedStep{};
    const std::string column = step.column ? LastOfNumberText(*step.column, 2) : std::string();
    screen.pathCells[k] = {column + "," + LastOfNumberText(step.row, 2), true};
  }
  // Lengths of 1000 and more are shown whole rather than cut to their last three digits.
  screen.panel[static_cast<int>(PanelText::RecordLength)] =
      record.length >= 1000 ? std::to_string(record.length) : LastOfNumberText(record.length, 3);
}

}  // namespace

Screen DrawScreen(const GameState& state, const StoredData& data) {
  if (!state.started) return DesignScreen();
  Screen screen;
  // Labels 0..15 and 16..31 are the two copies on opposite sides of the board.
  for (int i = 0; i < CoordinateLabelCount; ++i) {
    const LabelState number{CoordinateCaptions[i % BoardSize], true};
    screen.columnNumbers[i] = number;
    screen.rowNumbers[i] = number;
  }
  if (state.listedRecord) DrawRecordPath(*state.listedRecord, screen);
  if (const auto* stage = std::get_if<EditorStage>(&state.board)) {
    DrawStage(*stage, screen);
    return screen;
  }
  DrawPlay(state.play, screen);
  if (state.hint) screen.hint = PointIndex(state.hint->stone);
  const Puzzle* puzzle = nullptr;
  std::string& status = screen.panel[static_cast<int>(PanelText::Status)];
  if (std::holds_alternative<OutsidePuzzleOnBoard>(state.board)) {
    puzzle = &state.play.PuzzlePlayed();
    screen.panel[static_cast<int>(PanelText::PuzzleNumber)] = OutsideSetNumber;
    status = state.play.Cleared() && !state.play.SolutionShown() ? ClearStatus : UnsavedPuzzleStatus;
  } else {
    const auto& shown = std::get<SetPuzzleOnBoard>(state.board);
    puzzle = data.set.Numbered(shown.number);
    screen.panel[static_cast<int>(PanelText::PuzzleNumber)] = PanelNumber(shown.number);
    status = SetPuzzleStatus(state, shown);
  }
  screen.panel[static_cast<int>(PanelText::Level)] = LevelCaption(puzzle ? puzzle->level : 0);
  screen.panel[static_cast<int>(PanelText::StoneCount)] = PanelNumber(puzzle ? puzzle->stoneTotal : 0);
  return screen;
}

}  // namespace pebron
