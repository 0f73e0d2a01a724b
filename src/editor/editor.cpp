#include "editor/editor.h"

#include "play/game_texts.h"
#include "store/board.h"

namespace pebron {
namespace {

// The labels the editor hides, in this order, and play shows again: the number, level, count
// and status come back in the editor with new captions; the play buttons do not.
const PanelLabel kPlayPanel[] = {PanelLabel::Label7,   PanelLabel::Label9,   PanelLabel::Label10,
                                 PanelLabel::Label11,  PanelLabel::Label12_0, PanelLabel::Label12_1,
                                 PanelLabel::Label14,  PanelLabel::Label16};

}  // namespace

Editor::Editor(GameData& data, Store& store, Screen& screen, GameView& view, Play& play)
    : d_(data), store_(store), screen_(screen), view_(view), play_(play) {
  play_.SetEditor(this);
}

Editor::~Editor() { play_.SetEditor(nullptr); }

// ---------------------------------------------------------------- entering and leaving

void Editor::メニューエディタ_Click() {
  if (d_.PuzzleCount == MaxPuzzles) {
    view_.MessageBox(NoMorePuzzlesMessage);
    return;
  }
  SetEditorMenus(true);
  d_.EditorMode = 1;
  ShowEditorPanel();
  StartNewStage();
  ClearEditorBoard();
}

void Editor::Label16_Click() {
  if (d_.EditorMode != 1) return;
  ShowPlayPanel();
  SetEditorMenus(false);
  // A full reload: whatever was not saved is dropped.
  play_.Form_Load();
}

void Editor::SetEditorMenus(bool inEditor) {
  for (Menu menu : {Menu::パズル, Menu::ヘルプ, Menu::エディタ, Menu::記録表示, Menu::記録初期化,
                    Menu::面データ初期化})
    screen_.SetMenuEnabled(menu, !inEditor);
}

void Editor::ShowEditorPanel() {
  screen_.SetVisible(PanelLabel::Label5_0, true);
  screen_.SetVisible(PanelLabel::Label5_1, true);
  for (PanelLabel label : kPlayPanel) screen_.SetVisible(label, false);
}

void Editor::ShowPlayPanel() {
  screen_.SetVisible(PanelLabel::Label5_0, false);
  screen_.SetVisible(PanelLabel::Label5_1, false);
  for (PanelLabel label : kPlayPanel) screen_.SetVisible(label, true);
}

void Editor::StartNewStage() {
  d_.CurrentPuzzle = d_.PuzzleCount + 1;
  play_.ShowNumber();
  d_.PuzzleLevel[d_.CurrentPuzzle] = 1;
  play_.ShowLevel();
  d_.StoneTotal[d_.CurrentPuzzle] = 0;
  play_.ShowStoneCount();
  screen_.SetCaption(PanelLabel::Label16, EditorStatus);
  screen_.SetVisible(PanelLabel::Label16, true);
}

void Editor::ClearEditorBoard() {
  for (int i = 0; i < PointCount; ++i) {
    screen_.SetLabel15(i, "");
    screen_.SetShape1(i, CircleLook::Ring);
  }
  for (int x = 1; x <= BoardSize; ++x)
    for (int y = 1; y <= BoardSize; ++y) d_.PuzzleCells[d_.CurrentPuzzle][x][y] = 0;
  EditorStoneCount = 0;
}

// ---------------------------------------------------------------- editing the stage

void Editor::ToggleStone() {
  const int x = play_.ClickX;
  const int y = play_.ClickY;
  Cell& cell = d_.PuzzleCells[d_.CurrentPuzzle][x][y];
  if (cell == 0 && EditorStoneCount == MaxStones) {
    view_.MessageBox(NoMoreStonesMessage);
    return;
  }
  const int i = play_.ClickIndex;
  screen_.SetShape1(i, screen_.Shape1(i) == CircleLook::Stone ? CircleLook::Ring : CircleLook::Stone);
  cell = 1 - cell;
  CountEditorStones();
  play_.ShowStoneCount();
}

void Editor::CountEditorStones() {
  // Counted from the board itself, all 256 points.
  EditorStoneCount = 0;
  for (int i = 0; i < PointCount; ++i)
    if (screen_.Shape1(i) == CircleLook::Stone) ++EditorStoneCount;
  d_.StoneTotal[d_.CurrentPuzzle] = EditorStoneCount;
}

void Editor::StoreStageRows() {
  const int p = d_.CurrentPuzzle;
  for (int y = 1; y <= BoardSize; ++y) d_.PuzzleRows[p][y] = RowText(d_.PuzzleCells[p], y);
  d_.PuzzleCount = p;
}

void Editor::Label9_Click() {
  if (d_.EditorMode != 1) return;
  // The editor cycles 1..5; level 6 only ever comes from the set file.
  int& level = d_.PuzzleLevel[d_.CurrentPuzzle];
  ++level;
  if (level > MaxEditorLevel) level = 1;
  play_.ShowLevel();
}

void Editor::Label7_Click() {
  if (d_.EditorMode != 1) return;
  if (d_.PuzzleCount == MaxPuzzles) {
    view_.MessageBox(NoMorePuzzlesMessage);
    return;
  }
  ForgetUnsavedChangesOfSavedStage();
  ShowEditorPanel();
  StartNewStage();
  ClearEditorBoard();
}

void Editor::Label5_Click(int index) {
  if (d_.EditorMode != 1) return;
  if (index == 0) {
    if (d_.PuzzleCount == MaxPuzzles) {
      view_.MessageBox(NoMorePuzzlesMessage);
      return;
    }
    ForgetUnsavedChangesOfSavedStage();
    StartNewStage();
    ClearEditorBoard();
  } else if (index == 1) {
    SaveStage();
  }
}

void Editor::SaveStage() {
  if (EditorStoneCount == 0) return;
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
