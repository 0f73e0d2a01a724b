#include "play/play_engine.h"

#include <ctime>
#include <optional>
#include <string>

#include "play/game_texts.h"
#include "play/side_panel.h"
#include "store/number_text.h"

namespace pebron {

PlayEngine::PlayEngine(Store& store, Screen& screen, GameView& view)
    : store_(store), screen_(screen), view_(view) {}

// ---------------------------------------------------------------- start-up

bool PlayEngine::StartUp() {
  // Start with the first puzzle not yet cleared.
  filters_ = FirstUnclearedFilters;
  number_ = 1;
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
  ShowChosen(ChooseStartPuzzle(store_.Set(), store_.RecordsOfSet(), filters_));
  return true;
}

bool PlayEngine::StartWithAnotherSet(const StoreError& damaged) {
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

void PlayEngine::ShowCoordinates() {
  // Labels 0..15 and 16..31 are the two copies on opposite sides of the board.
  for (int i = 0; i < CoordinateLabelCount; ++i) {
    const std::string caption = CoordinateCaptions[i % BoardSize];
    screen_.SetColumnNumber(i, caption, true);
    screen_.SetRowNumber(i, caption, true);
  }
}

bool PlayEngine::Resume(int number, const Puzzle& puzzle, const std::vector<Point>& path) {
  const Puzzle* inSet = store_.Set().Numbered(number);
  if (!inSet || !inSet->SameStones(puzzle) || path.empty()) return false;
  Play resumed(*inSet);
  for (const Point p : path)
    if (resumed.Take(p) != TakeVerdict::Taken) return false;
  number_ = number;
  ShowPuzzle();
  play_ = std::move(resumed);
  for (std::size_t step = 0; step < path.size(); ++step) MarkTaken(step);
  return true;
}

// ---------------------------------------------------------------- the puzzle on the board

void PlayEngine::ShowChosen(const StartChoice& choice) {
  number_ = choice.number;
  filters_ = choice.filters;
  ShowPuzzle();
}

void PlayEngine::ShowPuzzle() {
  outsideSet_ = false;
  outsideRecord_.reset();
  ShowPuzzleNumber(screen_, number_);
  // Beyond the set (an empty set) the board is empty, and its level and count 0.
  ShowStones(store_.Set().Numbered(number_));
}

void PlayEngine::ShowOutsidePuzzle(const Puzzle& puzzle) {
  outsideSet_ = true;
  outsideRecord_.reset();
  screen_.SetText(PanelText::PuzzleNumber, OutsideSetNumber);
  ShowStones(&puzzle);
}

void PlayEngine::ShowStones(const Puzzle* puzzle) {
  ClearRecordPath();
  ShowLevel(screen_, puzzle ? puzzle->level : 0);
  ShowStoneCount(screen_, puzzle ? puzzle->stoneTotal : 0);
  play_ = puzzle ? Play(*puzzle) : Play();
  ShowClearStatus();
  // The board comes from the stored puzzle, so every stone is back whatever was taken.
  for (int i = 0; i < PointCount; ++i) {
    screen_.SetPathMark(i, "");
    screen_.SetCircle(i, puzzle && puzzle->HasStone(PointOfIndex(i)) ? CircleLook::Stone : CircleLook::Hidden);
  }
}

void PlayEngine::ClearRecordPath() {
  for (int i = 0; i < PathCellCount; ++i) screen_.SetPathCell(i, "", false);
  // With its empty caption the record length shows only the window's own green.
  screen_.SetText(PanelText::RecordLength, "");
}

const Record* PlayEngine::RecordOnBoard() const {
  if (outsideSet_) return nullptr;
  const auto& records = store_.RecordsOfSet().ofPuzzles;
  return number_ >= 1 && number_ <= static_cast<int>(records.size()) ? &records[number_ - 1] : nullptr;
}

void PlayEngine::ShowClearStatus() {
  if (outsideSet_) {
    screen_.SetText(PanelText::Status, outsideRecord_ ? outsideRecord_->date + ClearedStatusSuffix : UnsavedPuzzleStatus);
    return;
  }
  const Record* record = RecordOnBoard();
  screen_.SetText(PanelText::Status,
                  record && record->cleared ? record->date + ClearedStatusSuffix : NotClearedStatus);
}

// ---------------------------------------------------------------- taking stones

void PlayEngine::ClickPoint(Point p) { ShowTake(play_.Take(p)); }

void PlayEngine::ShowTake(TakeVerdict verdict) {
  if (!IsTaken(verdict)) {
    view_.Beep();
    return;
  }
  view_.PlaySound(GameSound::StoneTaken);
  MarkTaken(play_.Path().size() - 1);
  if (verdict == TakeVerdict::Cleared) FinishPuzzle();
}

// A taken stone shows as a ring, with an arrow in the direction of the move that reached it.
void PlayEngine::MarkTaken(std::size_t step) {
  const int point = PointIndex(play_.Path()[step]);
  screen_.SetCircle(point, CircleLook::Ring);
  const std::optional<rules::Step> move = play_.MoveInto(step);
  if (!move) return;
  if (move->dx == 0 && move->dy > 0) screen_.SetPathMark(point, MarkDown);
  if (move->dx == 0 && move->dy < 0) screen_.SetPathMark(point, MarkUp);
  if (move->dx > 0 && move->dy == 0) screen_.SetPathMark(point, MarkRight);
  if (move->dx < 0 && move->dy == 0) screen_.SetPathMark(point, MarkLeft);
}

// ---------------------------------------------------------------- the clear and the record

void PlayEngine::FinishPuzzle() {
  view_.PlaySound(GameSound::Cleared);
  if (outsideSet_) {
    FinishOutsidePuzzle();
    return;
  }
  const Record* before = RecordOnBoard();
  if (!before) return;
  ShowClearMessage(*before);
  // Only a longer path is a better record; an equal or shorter one changes nothing. So a
  // puzzle of one stone, whose path has length 0, never gets a record. The record file is
  // written on every clear, whether or not the record changed.
  std::optional<StoreError> error;
  if (play_.Length() > before->length) {
    error = store_.KeepRecord(number_ - 1, RecordOfClear());
  } else {
    error = store_.SaveRecords();
  }
  if (error) view_.SaveFailed(*error);
}

Record PlayEngine::RecordOfClear() {
  Record record;
  record.cleared = true;
  const std::string today = view_.SystemDate();  // yyyy-mm-dd
  record.date = today.size() >= 8 ? today.substr(today.size() - 8) : today;
  record.length = play_.Length();
  const int steps = play_.PuzzlePlayed().stoneTotal;
  for (int k = 0; k < steps && k < static_cast<int>(play_.Path().size()); ++k) {
    const Point p = play_.Path()[k];
    record.path.push_back({static_cast<std::int8_t>(p.x), static_cast<std::int8_t>(p.y)});
  }
  return record;
}

// The record stays in memory only, as a set puzzle's would before its file is written: the
// files are not touched until the player adds the puzzle.
void PlayEngine::FinishOutsidePuzzle() {
  screen_.SetText(PanelText::Status, ClearStatus);
  if (!outsideRecord_ || play_.Length() > outsideRecord_->length) outsideRecord_ = RecordOfClear();
  if (view_.Ask(AddClearedPuzzleQuestion, {AddAnswer, DoNotAddAnswer}) == 0) AddToSet();
}

void PlayEngine::ShowClearMessage(const Record& before) {
  // Compared with the record as it stood before this clear.
  screen_.SetText(PanelText::Status,
                  play_.Length() > before.length && play_.Length() > 0 ? NewRecordStatus : ClearStatus);
}

// ---------------------------------------------------------------- undo, redo and restart

void PlayEngine::Undo() {
  const bool wasCleared = play_.Cleared();
  const std::optional<Point> given = play_.Undo();
  if (!given) return;
  const int point = PointIndex(*given);
  screen_.SetCircle(point, CircleLook::Stone);
  screen_.SetPathMark(point, "");
  // The record a clear made stays; the status line shows it again instead of the clear.
  if (wasCleared) ShowClearStatus();
}

void PlayEngine::Redo() {
  if (const std::optional<TakeVerdict> verdict = play_.Redo()) ShowTake(*verdict);
}

void PlayEngine::Restart() {
  if (outsideSet_) {
    // The clear made so far stays, as a set puzzle's record does.
    std::optional<Record> kept = outsideRecord_;
    ShowOutsidePuzzle(Puzzle(play_.PuzzlePlayed()));
    outsideRecord_ = std::move(kept);
    ShowClearStatus();
    return;
  }
  ShowPuzzle();
}

// ---------------------------------------------------------------- a puzzle outside the set

void PlayEngine::PlayPuzzle(const Puzzle& puzzle) {
  const std::vector<Puzzle>& puzzles = store_.Set().puzzles;
  for (std::size_t i = 0; i < puzzles.size(); ++i)
    if (puzzles[i].SameStones(puzzle)) {
      number_ = static_cast<int>(i) + 1;
      ShowPuzzle();
      return;
    }
  ShowOutsidePuzzle(puzzle);
}

void PlayEngine::AddToSet() {
  if (!outsideSet_) return;
  if (store_.Set().Count() >= MaxPuzzles) {
    view_.MessageBox(NoMorePuzzlesMessage);
    return;
  }
  const Puzzle& puzzle = play_.PuzzlePlayed();
  // Before a clear, as the editor saves a stage: a record of steps never given a value.
  Record record = outsideRecord_ ? *outsideRecord_ : Record::None(puzzle.stoneTotal);
  if (auto error = store_.AddPuzzle(puzzle, std::move(record))) {
    view_.SaveFailed(*error);
    return;
  }
  // The play goes on where it is, now a play of a puzzle of the set.
  outsideSet_ = false;
  outsideRecord_.reset();
  number_ = store_.Set().Count();
  ShowPuzzleNumber(screen_, number_);
  if (!play_.Cleared()) ShowClearStatus();
  view_.MessageBox(AddedToSetBefore + std::to_string(number_) + AddedToSetAfter);
}

// ---------------------------------------------------------------- moving through the set

void PlayEngine::PreviousPuzzle() {
  --number_;
  WrapAround();
}

void PlayEngine::NextPuzzle() {
  ++number_;
  WrapAround();
}

// Both tests, in this order: on an empty set previous gives 0 and stays there (an empty board),
// next gives 1.
void PlayEngine::WrapAround() {
  if (number_ < 1) number_ = store_.Set().Count();
  if (number_ > store_.Set().Count()) number_ = 1;
  ShowPuzzle();
}

void PlayEngine::StartFromFirst() {
  ShowChosen(ChooseStartPuzzle(store_.Set(), store_.RecordsOfSet(), StageFilters{}));
}

void PlayEngine::StartFromFirstUncleared() {
  ShowChosen(ChooseStartPuzzle(store_.Set(), store_.RecordsOfSet(), FirstUnclearedFilters));
}

void PlayEngine::StartFromSelection() {
  // Closing the dialog with its close box is not a cancel: the filters stay as they were and
  // the board still moves to the first puzzle that passes them.
  if (const std::optional<StageFilters> chosen = view_.ShowStageSelection(filters_)) filters_ = *chosen;
  const StartChoice choice = ChooseStartPuzzle(store_.Set(), store_.RecordsOfSet(), filters_);
  // A choice that no puzzle passes falls back to puzzle 1 with both filters reset: the player is
  // told before the board changes, rather than left to wonder why puzzle 1 shows.
  if (store_.Set().Count() == 0) {
    view_.MessageBox(EmptySetMessage);
  } else if (filters_ != StageFilters{} && choice.filters == StageFilters{}) {
    view_.MessageBox(NoPuzzleSelectedMessage);
  }
  ShowChosen(choice);
}

// ---------------------------------------------------------------- the recorded path

void PlayEngine::ShowRecordPath() {
  const Record* record = RecordOnBoard();
  if (!record || !record->cleared) return;
  const int stones = store_.Set().Numbered(number_)->stoneTotal;
  const int shown = stones <= PathCellCount ? stones : PathCellCount;
  for (int k = 0; k < shown; ++k) {
    // A column that was never set shows as an empty text.
    const RecordedStep step = k < static_cast<int>(record->path.size()) ? record->path[k] : RecordedStep{};
    const std::string column = step.column ? LastOfNumberText(*step.column, 2) : std::string();
    screen_.SetPathCell(k, column + "," + LastOfNumberText(step.row, 2), true);
  }
  // Lengths of 1000 and more are shown whole rather than cut to their last three digits.
  const int length = record->length;
  screen_.SetText(PanelText::RecordLength, length >= 1000 ? std::to_string(length) : LastOfNumberText(length, 3));
}

}  // namespace pebron
