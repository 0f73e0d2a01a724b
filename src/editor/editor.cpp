#include "editor/editor.h"

#include <cstdint>
#include <string>

#include "play/game_texts.h"
#include "solver/hint.h"
#include "solver/solver.h"
#include "store/board.h"

namespace pebron {
namespace {

// The labels the editor hides, in this order, and play shows again: the number, level, count
// and status come back in the editor with new captions; the play buttons do not.
const PanelLabel kPlayPanel[] = {PanelLabel::PuzzleNumber,   PanelLabel::Level,          PanelLabel::UndoButton,
                                 PanelLabel::RestartButton,  PanelLabel::PreviousButton, PanelLabel::NextButton,
                                 PanelLabel::StoneCount,     PanelLabel::Status};

// Positions the check before a save may visit: the hint's budget, for the same reason (the
// figures are with the hint's in docs/measurements.md). The question "can it be cleared at
// all" is the hint's cheapest, and the author waits at most a moment on the largest stage.
constexpr uint64_t kSaveCheckBudget = solver::kHintBudget;

// The game's puzzles from this level on have a single clearing path.
constexpr int SinglePathLevel = 3;

}  // namespace

Editor::Editor(GameData& data, Store& store, Screen& screen, GameView& view, Play& play)
    : d_(data), store_(store), screen_(screen), view_(view), play_(play) {
  play_.SetEditor(this);
}

Editor::~Editor() { play_.SetEditor(nullptr); }

// ---------------------------------------------------------------- entering and leaving

void Editor::EnterEditor() {
  if (!RoomForAStage()) return;
  SetEditorMenus(true);
  d_.EditorMode = 1;
  ShowEmptyStage();
}

void Editor::LeaveEditor() {
  if (d_.EditorMode != 1 || !MayDropUnsavedStones(LeaveEditorQuestion)) return;
  ShowPlayPanel();
  SetEditorMenus(false);
  // A full reload: whatever was not saved is dropped.
  play_.StartUp();
}

bool Editor::MayEndGame() { return d_.EditorMode != 1 || MayDropUnsavedStones(QuitWithUnsavedQuestion); }

bool Editor::HasUnsavedStones() const { return changedSinceSave_ && stoneCount_ > 0; }

bool Editor::MayDropUnsavedStones(const char* then) {
  if (!HasUnsavedStones()) return true;
  const std::string question = UnsavedStageBefore + std::to_string(d_.CurrentPuzzle) + UnsavedStageAfter + then;
  return view_.Ask(question, {YesAnswer, NoAnswer}) == 0;
}

bool Editor::RoomForAStage() {
  if (d_.PuzzleCount != MaxPuzzles) return true;
  view_.MessageBox(NoMorePuzzlesMessage);
  return false;
}

void Editor::ShowEmptyStage() {
  ShowEditorPanel();
  StartNewStage();
  ClearEditorBoard();
  changedSinceSave_ = false;
}

void Editor::SetEditorMenus(bool inEditor) {
  for (Menu menu : {Menu::PuzzleMenu, Menu::HelpMenu, Menu::EditorItem, Menu::ShowRecordsItem,
                    Menu::ResetRecordsItem, Menu::ResetStageDataItem})
    screen_.SetMenuEnabled(menu, !inEditor);
}

void Editor::ShowEditorPanel() {
  screen_.SetVisible(PanelLabel::ClearStageButton, true);
  screen_.SetVisible(PanelLabel::SaveStageButton, true);
  for (PanelLabel label : kPlayPanel) screen_.SetVisible(label, false);
}

void Editor::ShowPlayPanel() {
  screen_.SetVisible(PanelLabel::ClearStageButton, false);
  screen_.SetVisible(PanelLabel::SaveStageButton, false);
  for (PanelLabel label : kPlayPanel) screen_.SetVisible(label, true);
}

void Editor::StartNewStage() {
  d_.CurrentPuzzle = d_.PuzzleCount + 1;
  play_.ShowNumber();
  d_.PuzzleLevel[d_.CurrentPuzzle] = 1;
  play_.ShowLevel();
  d_.StoneTotal[d_.CurrentPuzzle] = 0;
  play_.ShowStoneCount();
  screen_.SetCaption(PanelLabel::Status, EditorStatus);
  screen_.SetVisible(PanelLabel::Status, true);
}

void Editor::ClearEditorBoard() {
  for (int i = 0; i < PointCount; ++i) {
    screen_.SetPathMark(i, "");
    screen_.SetCircle(i, CircleLook::Ring);
  }
  for (int x = 1; x <= BoardSize; ++x)
    for (int y = 1; y <= BoardSize; ++y) d_.PuzzleCells[d_.CurrentPuzzle][x][y] = 0;
  stoneCount_ = 0;
}

// ---------------------------------------------------------------- editing the stage

void Editor::ToggleStone(int point) {
  Cell& cell = d_.PuzzleCells[d_.CurrentPuzzle][PointColumn(point)][PointRow(point)];
  if (cell == 0 && stoneCount_ == MaxStones) {
    view_.MessageBox(NoMoreStonesMessage);
    return;
  }
  screen_.SetCircle(point, screen_.Circle(point) == CircleLook::Stone ? CircleLook::Ring : CircleLook::Stone);
  cell = 1 - cell;
  changedSinceSave_ = true;
  CountEditorStones();
  play_.ShowStoneCount();
}

void Editor::CountEditorStones() {
  // Counted from the board itself, all 256 points.
  stoneCount_ = 0;
  for (int i = 0; i < PointCount; ++i)
    if (screen_.Circle(i) == CircleLook::Stone) ++stoneCount_;
  d_.StoneTotal[d_.CurrentPuzzle] = stoneCount_;
}

void Editor::StoreStageRows() {
  const int p = d_.CurrentPuzzle;
  for (int y = 1; y <= BoardSize; ++y) d_.PuzzleRows[p][y] = RowText(d_.PuzzleCells[p], y);
  d_.PuzzleCount = p;
}

void Editor::RaiseLevel() {
  if (d_.EditorMode != 1) return;
  // The editor cycles 1..5; level 6 only ever comes from the set file.
  int& level = d_.PuzzleLevel[d_.CurrentPuzzle];
  ++level;
  if (level > MaxEditorLevel) level = 1;
  changedSinceSave_ = true;
  play_.ShowLevel();
}

void Editor::StartEmptyStage() {
  if (d_.EditorMode != 1 || !RoomForAStage()) return;
  // An unsaved stage starts again empty; a saved one that was changed is left for the next.
  if (!MayDropUnsavedStones(d_.CurrentPuzzle > d_.PuzzleCount ? EraseStageQuestion : NextStageQuestion)) return;
  ForgetUnsavedChangesOfSavedStage();
  ShowEmptyStage();
}

void Editor::SaveStage() {
  if (d_.EditorMode != 1 || stoneCount_ == 0) return;
  // A stage the solver cannot decide within its budget is saved without a question: the
  // question says why, and there would be no why to say.
  const StageCheck check = CheckStage();
  if (check.provenUnclearable &&
      view_.Ask(UnclearableStageQuestion, {SaveAnywayAnswer, DoNotSaveAnswer}) != 0)
    return;
  const int p = d_.CurrentPuzzle;
  const int countBefore = d_.PuzzleCount;
  const PerLine<std::string> rowsBefore = d_.PuzzleRows[p];
  StoreStageRows();
  if (auto error = store_.SavePuzzleSetAndRecords()) {
    // Neither file changed: the stage stays as it was before this save.
    d_.PuzzleCount = countBefore;
    d_.PuzzleRows[p] = rowsBefore;
    view_.SaveFailed(*error);
    return;
  }
  savedLevel_ = d_.PuzzleLevel[p];
  changedSinceSave_ = false;
  std::string saved = StageSavedBefore + std::to_string(p) + StageSavedAfter;
  // Saved all the same: the author may mean it, or change the stage and save it again.
  if (check.severalPaths) saved += std::string("\n") + SeveralPathsNote;
  view_.MessageBox(saved);
}

// One search answers both: whether no path clears the stage, and, for the levels whose puzzles
// have a single clearing path, whether a second one was found.
Editor::StageCheck Editor::CheckStage() const {
  const int p = d_.CurrentPuzzle;
  solver::SolveOptions options;
  options.nodeBudget = kSaveCheckBudget;
  options.pathCap = d_.PuzzleLevel[p] >= SinglePathLevel ? 2 : 1;
  options.findLongest = false;
  const solver::Solution solution = solver::Solve(solver::StoneBoard::FromCells(d_.PuzzleCells[p]), options);
  // A count is a lower bound even when the budget ran out: two paths found are two paths.
  return {solution.clearable == solver::Clearable::No, solution.pathCount >= 2};
}

// Moving on from a saved stage that was changed afterwards: its stones, count and level go back
// to what was saved, so that a later save of another stage, which writes the whole set, never
// writes what the player did not save.
void Editor::ForgetUnsavedChangesOfSavedStage() {
  const int p = d_.CurrentPuzzle;
  if (p < 1 || p != d_.PuzzleCount) return;
  int stones = 0;
  for (int y = 1; y <= BoardSize; ++y) {
    SetRowCells(d_.PuzzleCells[p], y, d_.PuzzleRows[p][y]);
    for (int x = 1; x <= BoardSize; ++x) stones += d_.PuzzleCells[p][x][y] == 1;
  }
  d_.StoneTotal[p] = stones;
  d_.PuzzleLevel[p] = savedLevel_;
}

}  // namespace pebron
