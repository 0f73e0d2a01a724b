#include "play/play.h"

#include <ctime>
#include <optional>
#include <string>

#include "play/game_texts.h"
#include "play/move_rules.h"
#include "store/board.h"
#include "store/number_text.h"

namespace pebron {

Play::Play(GameData& data, Store& store, Screen& screen, GameView& view)
    : d_(data), store_(store), screen_(screen), view_(view) {}

// ---------------------------------------------------------------- start-up and the start puzzle

bool Play::StartUp() {
  // Start with the first puzzle not yet cleared.
  d_.ClearFilter = 1;
  d_.LevelFilter = 0;
  d_.CurrentPuzzle = 1;
  d_.EditorMode = 0;
  for (int n = 1; n <= BoardSize; ++n) d_.CoordCaption[n] = CoordinateCaptions[n];
  for (int i = 0; i < PointCount; ++i) screen_.SetCircle(i, CircleLook::Hidden);
  for (int i = 0; i < PathCellCount; ++i) screen_.SetPathCell(i, screen_.PathCell(i).caption, false);
  ShowCoordinates();
  std::optional<StoreError> error = store_.LoadData();
  // A damaged set need not stop the game for good either: the player may keep it aside, with
  // the records that belong to it, and start with the bundled set or an empty one.
  if (error && error->kind == StoreError::Kind::Damaged && error->path == store_.PuzzleSetPath()) {
    if (!StartWithAnotherSet(*error)) return false;
    error = store_.LoadData();
  }
  // A damaged record file need not stop the game for good: the player may set it aside and
  // start without records, or, where it cannot be set aside, play without records and without
  // writing anything, so that the file stays as it is.
  if (error && error->kind == StoreError::Kind::Damaged && error->path == store_.RecordPath()) {
    std::optional<StoreError> cannotSetAside = store_.CheckRecordFileCanBeSetAside();
    if (!view_.AskToSetRecordsAside(*error, cannotSetAside)) return false;
    if (!cannotSetAside) {
      // The name is found only now, by the rename: the box may have stood open for long.
      std::string asidePath;
      cannotSetAside = store_.SetRecordFileAside(std::time(nullptr), asidePath);
      if (cannotSetAside) {
        view_.MessageBox(cannotSetAside->Problem() + "\n" + WritingNothingMessage);
      } else {
        view_.MessageBox(RecordsSetAsideBefore + asidePath.substr(asidePath.rfind('/') + 1) +
                         RecordsSetAsideAfter);
      }
    }
    if (cannotSetAside) store_.StartWithoutRecords();
    error = store_.LoadData();
  }
  if (error) {
    view_.LoadFailed(*error);
    return false;
  }
  ChooseStartPuzzle();
  ShowPuzzle();
  return true;
}

bool Play::StartWithAnotherSet(const StoreError& damaged) {
  const std::optional<StoreError> cannotSetAside = store_.CheckPuzzleSetCanBeSetAside();
  const DamagedSetChoice choice = view_.AskAboutDamagedSet(damaged, cannotSetAside, store_.HasBundledSet());
  if (cannotSetAside || choice == DamagedSetChoice::End) return false;
  const bool bundled = choice == DamagedSetChoice::StartWithBundledSet && store_.HasBundledSet();
  Store::KeptFiles kept;
  const std::time_t now = std::time(nullptr);
  if (auto error = bundled ? store_.RestoreBundledSet(now, kept) : store_.ResetStageData(now, kept)) {
    view_.LoadFailed(*error);
    return false;
  }
  const auto name = [](const std::string& path) { return path.substr(path.rfind('/') + 1); };
  std::string text = PuzzleSetSetAsideBefore + name(kept.puzzleSet) + SetAsideNameAfter;
  if (!kept.records.empty()) text += std::string("\n") + RecordsAlsoSetAsideBefore + name(kept.records) + SetAsideNameAfter;
  text += std::string("\n") + (bundled ? StartingWithBundledSet : StartingWithEmptySet);
  view_.MessageBox(text);
  return true;
}

void Play::ShowCoordinates() {
  // Labels 0..15 and 16..31 are the two copies on opposite sides of the board.
  for (int i = 0; i < CoordinateLabelCount; ++i) {
    const std::string& caption = d_.CoordCaption[i % BoardSize + 1];
    screen_.SetColumnNumber(i, caption, true);
    screen_.SetRowNumber(i, caption, true);
  }
}

void Play::ChooseStartPuzzle() {
  // Each test reads the filters as they are then: a failed search leaves both at 0, so the
  // last test applies as well, with the same result.
  if (d_.LevelFilter == 0 && d_.ClearFilter != 0) FindByClear();
  if (d_.LevelFilter != 0 && d_.ClearFilter == 0) FindByLevel();
  if (d_.LevelFilter != 0 && d_.ClearFilter != 0) FindByLevelAndClear();
  if (d_.LevelFilter == 0 && d_.ClearFilter == 0) d_.CurrentPuzzle = 1;
}

namespace {

// The shape shared by the three searches: the lowest puzzle that matches, or, when none does,
// puzzle 1 with both filters reset.
template <class Matches>
void FindFirst(GameData& d, Matches matches) {
  for (int p = 1; p <= d.PuzzleCount; ++p) {
    if (matches(p)) {
      d.CurrentPuzzle = p;
      return;
    }
  }
  d.LevelFilter = 0;
  d.ClearFilter = 0;
  d.CurrentPuzzle = 1;
}

}  // namespace

void Play::FindByClear() {
  FindFirst(d_, [&](int p) { return d_.ClearFlag[p] == d_.ClearFilter - 1; });
}

void Play::FindByLevel() {
  FindFirst(d_, [&](int p) { return d_.PuzzleLevel[p] == d_.LevelFilter; });
}

void Play::FindByLevelAndClear() {
  FindFirst(d_, [&](int p) {
    return d_.ClearFlag[p] == d_.ClearFilter - 1 && d_.PuzzleLevel[p] == d_.LevelFilter;
  });
}

// ---------------------------------------------------------------- the puzzle on the board

void Play::ShowPuzzle() {
  ClearRecordPath();
  ShowNumber();
  ShowLevel();
  ShowStoneCount();
  ShowClearStatus();
  ResetPlay();
  // The board comes from the stored puzzle, so every stone is back whatever was taken.
  for (int i = 0; i < PointCount; ++i)
    screen_.SetCircle(i, d_.PuzzleCells[d_.CurrentPuzzle][PointColumn(i)][PointRow(i)] == 1
                             ? CircleLook::Stone
                             : CircleLook::Hidden);
}

void Play::ResetPlay() {
  d_.TakenCount = 1;
  moveRefused_ = false;
  cleared_ = false;
  pathLength_ = 0;
  move_ = {};
  for (int k = 1; k <= MaxStones; ++k) {
    d_.PathX[k] = 0;
    d_.PathY[k] = 0;
  }
  d_.PlayCells[d_.CurrentPuzzle] = d_.PuzzleCells[d_.CurrentPuzzle];
  for (int i = 0; i < PointCount; ++i) screen_.SetPathMark(i, "");
}

void Play::ClearRecordPath() {
  for (int i = 0; i < PathCellCount; ++i) screen_.SetPathCell(i, "", false);
  // With its empty caption the record length shows only the window's own green.
  screen_.SetCaption(PanelLabel::RecordLength, "");
  screen_.SetVisible(PanelLabel::RecordLength, true);
}

void Play::ShowNumber() {
  screen_.SetCaption(PanelLabel::PuzzleNumber, PanelNumber(d_.CurrentPuzzle));
  screen_.SetVisible(PanelLabel::PuzzleNumber, true);
}

void Play::ShowLevel() {
  const int level = d_.PuzzleLevel[d_.CurrentPuzzle];
  // The board of an empty set shows a puzzle that is not there, and so has no level.
  const std::string caption = level < 1 ? std::string() : level == MaxLevel ? ClassicLevelCaption : PanelNumber(level);
  screen_.SetCaption(PanelLabel::Level, caption);
  screen_.SetVisible(PanelLabel::Level, true);
}

void Play::ShowStoneCount() {
  screen_.SetCaption(PanelLabel::StoneCount, PanelNumber(d_.StoneTotal[d_.CurrentPuzzle]));
  screen_.SetVisible(PanelLabel::StoneCount, true);
}

void Play::ShowClearStatus() {
  const int p = d_.CurrentPuzzle;
  screen_.SetCaption(PanelLabel::Status,
                     d_.ClearFlag[p] == 1 ? d_.ClearDate[p] + ClearedStatusSuffix : NotClearedStatus);
  screen_.SetVisible(PanelLabel::Status, true);
}

// ---------------------------------------------------------------- taking stones

void Play::ClickPoint(int point) {
  if (point < 0 || point >= PointCount) return;
  if (d_.EditorMode == 1) {
    if (editor_) editor_->ToggleStone(point);
    return;
  }
  clickIndex_ = point;
  clickX_ = PointColumn(point);
  clickY_ = PointRow(point);
  // Once cleared, the play is over until the puzzle is shown again. Normally no stone is left
  // then; a set file that states fewer stones than its rows hold leaves some, and taking them
  // would walk the path past its end.
  if (cleared_ || d_.PlayCells[d_.CurrentPuzzle][clickX_][clickY_] != 1 ||
      d_.TakenCount > MaxStones) {
    view_.Beep();
    return;
  }
  TakeStone();
  if (d_.TakenCount > d_.StoneTotal[d_.CurrentPuzzle]) FinishPuzzle();
}

void Play::TakeStone() {
  const int k = d_.TakenCount;
  // The clicked point is written before it is judged; a refusal leaves it for the next click
  // to overwrite.
  d_.PathX[k] = clickX_;
  d_.PathY[k] = clickY_;
  CheckMove();
  if (moveRefused_) {
    view_.Beep();
    return;
  }
  view_.PlaySound(GameSound::StoneTaken);
  screen_.SetCircle(clickIndex_, CircleLook::Ring);
  d_.PlayCells[d_.CurrentPuzzle][clickX_][clickY_] = 0;
  if (k >= 2) {
    pathLength_ += rules::MoveLength(move_);
    MarkPath();
  }
  d_.TakenCount = k + 1;
}

// The rules judge the move (play/move_rules.h); the differences are kept, as the arrow mark and
// the path length read them.
void Play::CheckMove() {
  const int k = d_.TakenCount;
  moveRefused_ = false;
  if (k == 1) return;  // the first stone may be any stone
  move_ = {d_.PathX[k] - d_.PathX[k - 1], d_.PathY[k] - d_.PathY[k - 1]};
  std::optional<rules::Step> previous;
  if (k > 2) previous = rules::Step{d_.PathX[k - 1] - d_.PathX[k - 2], d_.PathY[k - 1] - d_.PathY[k - 2]};
  const auto& cells = d_.PlayCells[d_.CurrentPuzzle];
  const rules::MoveVerdict verdict =
      rules::JudgeMove(d_.PathX[k - 1], d_.PathY[k - 1], d_.PathX[k], d_.PathY[k], previous,
                       [&cells](int x, int y) { return cells[x][y] == 1; });
  moveRefused_ = verdict != rules::MoveVerdict::Accepted;
}

void Play::MarkPath() {
  const int k = d_.TakenCount;
  const int point = PointIndex(d_.PathX[k], d_.PathY[k]);
  if (move_.dx == 0 && move_.dy > 0) screen_.SetPathMark(point, MarkDown);
  if (move_.dx == 0 && move_.dy < 0) screen_.SetPathMark(point, MarkUp);
  if (move_.dx > 0 && move_.dy == 0) screen_.SetPathMark(point, MarkRight);
  if (move_.dx < 0 && move_.dy == 0) screen_.SetPathMark(point, MarkLeft);
}

// ---------------------------------------------------------------- the clear and the record

void Play::FinishPuzzle() {
  cleared_ = true;
  view_.PlaySound(GameSound::Cleared);
  ShowClearMessage();
  UpdateRecord();
  // The record file is written on every clear, whether or not the record changed.
  if (auto error = store_.SaveRecords()) view_.SaveFailed(*error);
}

void Play::ShowClearMessage() {
  // Compared with the record as it stood before this clear.
  screen_.SetCaption(PanelLabel::Status, ClearStatus);
  if (pathLength_ > d_.RecordLength[d_.CurrentPuzzle] && pathLength_ > 0)
    screen_.SetCaption(PanelLabel::Status, NewRecordStatus);
  screen_.SetVisible(PanelLabel::Status, true);
}

void Play::UpdateRecord() {
  const int p = d_.CurrentPuzzle;
  // Only a longer path is a better record; an equal or shorter one changes nothing. So a
  // puzzle of one stone, whose path has length 0, never gets a record.
  if (pathLength_ <= d_.RecordLength[p]) return;
  d_.ClearFlag[p] = 1;
  const std::string today = view_.SystemDate();  // yyyy-mm-dd
  d_.ClearDate[p] = today.size() >= 8 ? today.substr(today.size() - 8) : today;
  d_.RecordLength[p] = pathLength_;
  for (int k = 1; k <= d_.StoneTotal[p]; ++k) {
    d_.RecordPathX[p][k] = d_.PathX[k];
    d_.RecordPathY[p][k] = d_.PathY[k];
  }
  d_.ClearedCount = 0;
  for (int q = 1; q <= d_.PuzzleCount; ++q)
    if (d_.ClearFlag[q] == 1) ++d_.ClearedCount;
}

// ---------------------------------------------------------------- undo and restart

void Play::Undo() {
  if (d_.TakenCount == 1 || cleared_) return;
  const int k = d_.TakenCount - 1;
  d_.TakenCount = k;
  d_.PlayCells[d_.CurrentPuzzle][d_.PathX[k]][d_.PathY[k]] = 1;
  if (k >= 2)
    pathLength_ -= rules::MoveLength({d_.PathX[k] - d_.PathX[k - 1], d_.PathY[k] - d_.PathY[k - 1]});
  const int point = PointIndex(d_.PathX[k], d_.PathY[k]);
  screen_.SetCircle(point, CircleLook::Stone);
  screen_.SetPathMark(point, "");
}

void Play::Restart() { ShowPuzzle(); }

// ---------------------------------------------------------------- moving through the set

void Play::PreviousPuzzle() {
  --d_.CurrentPuzzle;
  WrapAround();
}

void Play::NextPuzzle() {
  ++d_.CurrentPuzzle;
  WrapAround();
}

// Both tests, in this order: on an empty set previous gives 0 and stays there (an empty board),
// next gives 1.
void Play::WrapAround() {
  if (d_.CurrentPuzzle < 1) d_.CurrentPuzzle = d_.PuzzleCount;
  if (d_.CurrentPuzzle > d_.PuzzleCount) d_.CurrentPuzzle = 1;
  ShowPuzzle();
}

void Play::StartFromFirst() {
  d_.LevelFilter = 0;
  d_.ClearFilter = 0;
  ChooseStartPuzzle();
  ShowPuzzle();
}

void Play::StartFromFirstUncleared() {
  d_.ClearFilter = 1;
  d_.LevelFilter = 0;
  ChooseStartPuzzle();
  ShowPuzzle();
}

void Play::StartFromSelection() {
  // Closing the dialog with its close box is not a cancel: the filters stay as they were and
  // the board still moves to the first puzzle that passes them.
  if (const auto chosen = view_.ShowStageSelection({d_.LevelFilter, d_.ClearFilter})) {
    d_.LevelFilter = chosen->level;
    d_.ClearFilter = chosen->clear;
  }
  const bool anyPuzzle = d_.LevelFilter == 0 && d_.ClearFilter == 0;
  ChooseStartPuzzle();
  // A choice that no puzzle passes falls back to puzzle 1 with both filters reset: the player is
  // told before the board changes, rather than left to wonder why puzzle 1 shows.
  if (d_.PuzzleCount == 0) {
    view_.MessageBox(EmptySetMessage);
  } else if (!anyPuzzle && d_.LevelFilter == 0 && d_.ClearFilter == 0) {
    view_.MessageBox(NoPuzzleSelectedMessage);
  }
  ShowPuzzle();
}

// ---------------------------------------------------------------- the recorded path

void Play::ShowRecordPath() {
  if (d_.ClearFlag[d_.CurrentPuzzle] == 1) ListRecordPath();
}

void Play::ListRecordPath() {
  const int p = d_.CurrentPuzzle;
  const int n = d_.StoneTotal[p] <= PathCellCount ? d_.StoneTotal[p] : PathCellCount;
  for (int k = 1; k <= n; ++k) {
    // A column that was never set shows as an empty text.
    const StoredColumn& x = d_.RecordPathX[p][k];
    const std::string column = x ? LastOfNumberText(*x, 2) : std::string();
    screen_.SetPathCell(k - 1, column + "," + LastOfNumberText(d_.RecordPathY[p][k], 2), true);
  }
  // Lengths of 1000 and more are shown whole rather than cut to their last three digits.
  const int length = d_.RecordLength[p];
  screen_.SetCaption(PanelLabel::RecordLength,
                     length >= 1000 ? std::to_string(length) : LastOfNumberText(length, 3));
  screen_.SetVisible(PanelLabel::RecordLength, true);
}

}  // namespace pebron
