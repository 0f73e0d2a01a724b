#include "editor/editor.h"

#include <cstdint>
#include <string>

#include "play/game_texts.h"
#include "play/side_panel.h"
#include "solver/hint.h"
#include "solver/solver.h"

namespace pebron {
namespace {

// Positions the check before a save may visit: the hint's budget, for the same reason (the
// figures are with the hint's in docs/measurements.md). The question "can it be cleared at
// all" is the hint's cheapest, and the author waits at most a moment on the largest stage.
constexpr uint64_t kSaveCheckBudget = solver::kHintBudget;

// The game's puzzles from this level on have a single clearing path.
constexpr int SinglePathLevel = 3;

}  // namespace

Editor::Editor(Store& store, Screen& screen, GameView& view) : store_(store), screen_(screen), view_(view) {}

// ---------------------------------------------------------------- entering and leaving

void Editor::EnterEditor() {
  if (Active() || !RoomForAStage()) return;
  ShowEmptyStage();
}

bool Editor::LeaveEditor() {
  if (!Active() || !MayDropUnsavedStones(LeaveEditorQuestion)) return false;
  screen_.SetButtons(PanelButtons::Play);
  stage_.reset();
  return true;
}

bool Editor::MayEndGame() { return !Active() || MayDropUnsavedStones(QuitWithUnsavedQuestion); }

bool Editor::HasUnsavedStones() const { return stage_->changedSinceSave && stage_->puzzle.stoneTotal > 0; }

bool Editor::MayDropUnsavedStones(const char* then) {
  if (!HasUnsavedStones()) return true;
  const std::string question = UnsavedStageBefore + std::to_string(stage_->number) + UnsavedStageAfter + then;
  return view_.Ask(question, {YesAnswer, NoAnswer}) == 0;
}

bool Editor::RoomForAStage() {
  if (store_.Set().Count() != MaxPuzzles) return true;
  view_.MessageBox(NoMorePuzzlesMessage);
  return false;
}

void Editor::ShowEmptyStage() {
  stage_ = EditorStage{store_.Set().Count() + 1, Puzzle{}, false};
  screen_.SetButtons(PanelButtons::Editor);
  ShowPuzzleNumber(screen_, stage_->number);
  ShowLevel(screen_, stage_->puzzle.level);
  ShowStoneCount(screen_, 0);
  screen_.SetText(PanelText::Status, EditorStatus);
  for (int i = 0; i < PointCount; ++i) {
    screen_.SetPathMark(i, "");
    screen_.SetCircle(i, CircleLook::Ring);
  }
}

// ---------------------------------------------------------------- editing the stage

void Editor::ToggleStone(Point p) {
  if (!Active() || !OnBoard(p)) return;
  Puzzle& puzzle = stage_->puzzle;
  const bool stone = puzzle.HasStone(p);
  if (!stone && puzzle.stoneTotal == MaxStones) {
    view_.MessageBox(NoMoreStonesMessage);
    return;
  }
  puzzle.SetStone(p, !stone);
  puzzle.stoneTotal = puzzle.CountStones();
  stage_->changedSinceSave = true;
  screen_.SetCircle(PointIndex(p), stone ? CircleLook::Ring : CircleLook::Stone);
  ShowStoneCount(screen_, puzzle.stoneTotal);
}

void Editor::RaiseLevel() {
  if (!Active()) return;
  // The editor cycles 1..5; level 6 only ever comes from the set file.
  int& level = stage_->puzzle.level;
  level = level >= MaxEditorLevel ? 1 : level + 1;
  stage_->changedSinceSave = true;
  ShowLevel(screen_, level);
}

void Editor::StartEmptyStage() {
  if (!Active() || !RoomForAStage()) return;
  // An unsaved stage starts again empty; a saved one that was changed is left for the next.
  if (!MayDropUnsavedStones(stage_->number > store_.Set().Count() ? EraseStageQuestion : NextStageQuestion)) return;
  ShowEmptyStage();
}

void Editor::SaveStage() {
  if (!Active() || stage_->puzzle.stoneTotal == 0) return;
  // A stage the solver cannot decide within its budget is saved without a question: the
  // question says why, and there would be no why to say.
  const StageCheck check = CheckStage();
  if (check.provenUnclearable && view_.Ask(UnclearableStageQuestion, {SaveAnywayAnswer, DoNotSaveAnswer}) != 0)
    return;
  // Neither file changes when the save fails: the stage stays as it was before this save.
  if (auto error = store_.SaveStage(stage_->number - 1, stage_->puzzle)) {
    view_.SaveFailed(*error);
    return;
  }
  stage_->changedSinceSave = false;
  std::string saved = StageSavedBefore + std::to_string(stage_->number) + StageSavedAfter;
  // Saved all the same: the author may mean it, or change the stage and save it again.
  if (check.severalPaths) saved += std::string("\n") + SeveralPathsNote;
  view_.MessageBox(saved);
}

void Editor::OpenStage(const Puzzle& stage) {
  if (!Active() || !MayDropUnsavedStones(OpenCodeInEditorQuestion) || !RoomForAStage()) return;
  ShowEmptyStage();
  stage_->puzzle = stage;
  stage_->changedSinceSave = true;
  ShowLevel(screen_, stage.level);
  ShowStoneCount(screen_, stage.stoneTotal);
  for (const Point p : stage.Stones()) screen_.SetCircle(PointIndex(p), CircleLook::Stone);
}

// One search answers both: whether no path clears the stage, and, for the levels whose puzzles
// have a single clearing path, whether a second one was found.
Editor::StageCheck Editor::CheckStage() const {
  solver::SolveOptions options;
  options.nodeBudget = kSaveCheckBudget;
  options.pathCap = stage_->puzzle.level >= SinglePathLevel ? 2 : 1;
  options.findLongest = false;
  const solver::Solution solution = solver::Solve(solver::StoneBoard::FromPuzzle(stage_->puzzle), options);
  // A count is a lower bound even when the budget ran out: two paths found are two paths.
  return {solution.clearable == solver::Clearable::No, solution.pathCount >= 2};
}

}  // namespace pebron
