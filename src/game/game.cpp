#include "game/game.h"

#include "game/draw_screen.h"
#include "play/game_texts.h"
#include "store/puzzle_code.h"
#include "store/puzzle_in_progress_file.h"

namespace pebron {
namespace {

// A start that cannot go on: the player is told why, and the game ends, writing nothing.
Outcome Failure(std::string why) {
  Outcome outcome = Outcome::Message(std::move(why));
  outcome.end = GameEnd::Failed;
  return outcome;
}

}  // namespace

Game::Game(std::string folder, const Clock& clock) : store_(std::move(folder)), clock_(clock) {}

// ---------------------------------------------------------------- the start

Outcome Game::StartUp() {
  resumePending_ = true;
  return StartUpSequence();
}

// Also what leaving the editor runs: both files are read again, so the board shows what the
// files hold rather than what the editor left.
Outcome Game::StartUpSequence() {
  state_ = GameState{};
  state_.filters = FirstUnclearedFilters;
  std::optional<StoreError> error = store_.LoadData();
  // A damaged set need not stop the game for good: the player may keep it aside, with the
  // records that belong to it, and start with the bundled set or an empty one.
  if (error && error->kind == StoreError::Kind::Damaged && error->path == store_.PuzzleSetPath()) {
    const std::optional<StoreError> cannotSetAside = store_.CheckPuzzleSetCanBeSetAside();
    const bool bundled = store_.HasBundledSet();
    Question question{QuestionKind::DamagedSet, error->Problem() + "\n\n", {}, 0, 0};
    question.text += cannotSetAside ? cannotSetAside->Problem() + "\n" + DamagedSetNoWay
                                    : (bundled ? DamagedSetWayWithBundledSet : DamagedSetWay);
    if (!cannotSetAside) {
      if (bundled) question.answers.push_back({StartWithBundledSetButton, Action(Command::StartWithBundledSet)});
      question.answers.push_back({StartWithEmptySetButton, Action(Command::StartWithEmptySet)});
    }
    // The end is the default, for Enter, Escape and the close box alike: the damaged file stays
    // as it is unless the player chooses a way on.
    question.answers.push_back({EndButton, Action(Command::EndWritingNothing)});
    question.defaultAnswer = question.escapeAnswer = question.answers.size() - 1;
    return Outcome::Asking(std::move(question));
  }
  // A damaged record file need not stop the game for good: the player may set it aside and
  // start without records, or, where it cannot be set aside, play without records and without
  // writing anything, so that the file stays as it is. Enter takes that way on; Escape ends.
  if (error && error->kind == StoreError::Kind::Damaged && error->path == store_.RecordPath()) {
    const std::optional<StoreError> cannotSetAside = store_.CheckRecordFileCanBeSetAside();
    Question question{QuestionKind::DamagedRecords, error->Problem() + "\n\n", {}, 0, 0};
    question.text += cannotSetAside ? cannotSetAside->Problem() + "\n" + CannotSetAsideWay : SetAsideWay;
    question.answers = {
        {SetAsideButton, Action(cannotSetAside ? Command::StartWritingNothing : Command::StartWithoutRecords)},
        {EndButton, Action(Command::EndWritingNothing)}};
    question.defaultAnswer = 0;
    question.escapeAnswer = 1;
    return Outcome::Asking(std::move(question));
  }
  // Any other file that cannot be read ends the game, writing nothing, so that the player can
  // mend or remove it.
  if (error) return Failure(error->Message());
  ShowChosen(ChooseStartPuzzle(store_.Set(), store_.RecordsOfSet(), state_.filters));
  state_.started = true;
  // A missing or damaged file, or a puzzle the set no longer holds, is the usual start, with no
  // message: nothing of the player's is lost but a play half done.
  if (resumePending_ && !puzzleInProgressFile_.empty())
    if (const std::optional<PuzzleInProgress> kept = ReadPuzzleInProgress(puzzleInProgressFile_)) {
      const Puzzle* inSet = store_.Set().Numbered(kept->number);
      Play resumed = inSet && inSet->SameStones(kept->puzzle) ? Play(*inSet) : Play();
      bool taken = !kept->path.empty();
      for (const Point p : kept->path) taken = taken && resumed.Take(p) == TakeVerdict::Taken;
      if (taken) {
        ShowSetPuzzle(kept->number);
        state_.play = std::move(resumed);
      }
    }
  resumePending_ = false;
  return {};
}

Outcome Game::StartWithAnotherSet(bool bundled) {
  Store::KeptFiles kept;
  bundled = bundled && store_.HasBundledSet();
  if (auto error = bundled ? store_.RestoreBundledSet(clock_.Now(), kept) : store_.ResetStageData(clock_.Now(), kept))
    return Failure(error->Message());
  const auto name = [](const std::string& path) { return path.substr(path.rfind('/') + 1); };
  std::string text = PuzzleSetSetAsideBefore + name(kept.puzzleSet) + SetAsideNameAfter;
  if (!kept.records.empty()) text += std::string("\n") + RecordsAlsoSetAsideBefore + name(kept.records) + SetAsideNameAfter;
  text += std::string("\n") + (bundled ? StartingWithBundledSet : StartingWithEmptySet);
  Outcome outcome = Outcome::Message(text);
  outcome.Then(StartUpSequence());
  return outcome;
}

Outcome Game::StartWithoutRecords(bool setAside) {
  Outcome outcome;
  bool withoutFile = !setAside;
  if (setAside) {
    // The name is found only now, by the rename: the question may have stood open for long.
    std::string asidePath;
    if (const std::optional<StoreError> error = store_.SetRecordFileAside(clock_.Now(), asidePath)) {
      outcome.messages.push_back(error->Problem() + "\n" + WritingNothingMessage);
      withoutFile = true;
    } else {
      outcome.messages.push_back(RecordsSetAsideBefore + asidePath.substr(asidePath.rfind('/') + 1) +
                                 RecordsSetAsideAfter);
    }
  }
  if (withoutFile) store_.StartWithoutRecords();
  outcome.Then(StartUpSequence());
  return outcome;
}

// ---------------------------------------------------------------- the end

Outcome Game::Quit(const Action& action) {
  Outcome outcome;
  if (InEditor() ? !MayDropUnsavedStones(action, QuitWithUnsavedQuestion, outcome)
                 : !MayLeaveOutsidePuzzle(action, outcome))
    return outcome;
  outcome.end = GameEnd::Quit;
  return outcome;
}

void Game::End() {
  if (puzzleInProgressFile_.empty() || store_.WritesNothing() || !state_.started) return;
  // A puzzle outside the set is not kept: the file names a puzzle by its number in the set. Its
  // code, or adding it to the set, keeps it; the set's play before it is kept instead.
  int number = 1;
  const Play* play = nullptr;
  if (const auto* shown = std::get_if<SetPuzzleOnBoard>(&state_.board)) {
    number = shown->number;
    play = &state_.play;
  } else if (const auto* outside = std::get_if<OutsidePuzzleOnBoard>(&state_.board)) {
    number = outside->numberBefore;
    play = &outside->playBefore;
  }
  std::optional<PuzzleInProgress> inProgress;
  // Nor is a play that showed the solution: the file has no word for that, and the play it
  // brought back would keep a record.
  if (play && play->CanUndo() && !play->Cleared() && !play->SolutionShown())
    inProgress = PuzzleInProgress{number, play->PuzzlePlayed(), play->Path()};
  // The game is ending: a file that cannot be written loses only the play half done, which
  // is not worth a message on the way out.
  KeepPuzzleInProgress(puzzleInProgressFile_, inProgress);
}

// ---------------------------------------------------------------- the player's actions

Outcome Game::Click(int point) {
  if (!state_.started || point < 0 || point >= PointCount) return {};
  Outcome outcome = InEditor() ? PlaceOrRemoveStone(PointOfIndex(point)) : Take(PointOfIndex(point));
  DropStale();
  return outcome;
}

Outcome Game::Give(const Action& action) {
  const CommandRow& row = RowOf(action.command);
  if (!row.mayGive(*this)) return {};
  Outcome outcome = row.give(*this, action);
  DropStale();
  return outcome;
}

bool Game::CanGive(Command command) const { return RowOf(command).mayGive(*this); }

void Game::DropStale() {
  const auto left = [this](const Puzzle& puzzle, const std::vector<Point>& path) {
    return !InPlay() || puzzle != state_.play.PuzzlePlayed() || path != state_.play.Path();
  };
  if (state_.hint && left(state_.hint->puzzle, state_.hint->path)) state_.hint.reset();
  if (state_.solution && left(state_.solution->puzzle, state_.solution->path)) state_.solution.reset();
}

// ---------------------------------------------------------------- the board

void Game::ShowSetPuzzle(int number) {
  state_.board = SetPuzzleOnBoard{number, ClearedOn(number)};
  // Beyond the set (an empty set) the board is empty.
  const Puzzle* puzzle = store_.Set().Numbered(number);
  state_.play = puzzle ? Play(*puzzle) : Play();
  state_.clearNews = ClearNews::None;
  state_.listedRecord.reset();
}

void Game::ShowChosen(const StartChoice& choice) {
  state_.filters = choice.filters;
  ShowSetPuzzle(choice.number);
}

// ---------------------------------------------------------------- what a front end shows

Screen Game::ScreenState() const {
  Screen screen = DrawScreen(state_, store_.Data());
  for (const CommandRow& row : CommandRows())
    screen.mayGive.set(static_cast<int>(row.command), state_.started && row.mayGive(*this));
  return screen;
}

HintAnswer Game::Hint() const {
  const auto* shown = std::get_if<SetPuzzleOnBoard>(&state_.board);
  return AnswerHint(state_.play, !shown || store_.Set().Numbered(shown->number) != nullptr);
}

std::optional<std::string> Game::CodeOnBoard() const {
  if (InEditor()) return std::nullopt;
  return PuzzleCode(CodedOf(state_.play.PuzzlePlayed()));
}

int Game::LevelOnBoard() const {
  const Puzzle& puzzle = state_.play.PuzzlePlayed();
  return InPlay() && puzzle.stoneTotal > 0 ? puzzle.level : 1;
}

int Game::PuzzleNumber() const {
  if (const auto* shown = std::get_if<SetPuzzleOnBoard>(&state_.board)) return shown->number;
  if (const auto* outside = std::get_if<OutsidePuzzleOnBoard>(&state_.board)) return outside->numberBefore;
  return std::get<EditorStage>(state_.board).number;
}

std::optional<EditorStage> Game::EditorStageShown() const {
  if (const auto* stage = std::get_if<EditorStage>(&state_.board)) return *stage;
  return std::nullopt;
}

// ---------------------------------------------------------------- outcomes

Outcome Outcome::Message(std::string text) {
  Outcome outcome;
  outcome.messages.push_back(std::move(text));
  return outcome;
}

Outcome Outcome::Asking(Question question) {
  Outcome outcome;
  outcome.question = std::move(question);
  return outcome;
}

Outcome Outcome::Requesting(Request request) {
  Outcome outcome;
  outcome.request = std::move(request);
  return outcome;
}

Outcome Outcome::Sound(GameSound sound) {
  Outcome outcome;
  outcome.sounds.push_back(sound);
  return outcome;
}

Outcome Outcome::Ending(GameEnd end) {
  Outcome outcome;
  outcome.end = end;
  return outcome;
}

void Outcome::Then(Outcome later) {
  if (later.verdict) verdict = later.verdict;
  beep = beep || later.beep;
  sounds.insert(sounds.end(), later.sounds.begin(), later.sounds.end());
  messages.insert(messages.end(), later.messages.begin(), later.messages.end());
  if (later.question) question = std::move(later.question);
  if (!std::holds_alternative<std::monostate>(later.request)) request = std::move(later.request);
  if (later.end != GameEnd::No) end = later.end;
}

}  // namespace pebron
