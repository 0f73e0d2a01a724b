// The game's transitions in play: takes, undo, redo and restart, the clear and its record,
// moving through the set, the start commands, the hint and the solution, and a puzzle outside
// the set.
#include <algorithm>
#include <string>

#include "game/game.h"
#include "maker/puzzle_maker.h"
#include "play/game_texts.h"
#include "solver/hint.h"
#include "store/puzzle_code.h"

namespace pebron {
namespace {

Outcome Beep() {
  Outcome outcome;
  outcome.beep = true;
  return outcome;
}

}  // namespace

// ---------------------------------------------------------------- taking stones

Outcome Game::Take(Point p) {
  const TakeVerdict verdict = state_.play.Take(p);
  Outcome outcome = IsTaken(verdict) ? AfterTake(verdict) : Beep();
  outcome.verdict = verdict;
  return outcome;
}

Outcome Game::AfterTake(TakeVerdict verdict) {
  Outcome outcome = Outcome::Sound(GameSound::StoneTaken);
  if (verdict == TakeVerdict::Cleared) outcome.Then(FinishPuzzle());
  return outcome;
}

Outcome Game::FinishPuzzle() {
  // The solution's clear is none of the player's: no sound of a clear, no word of it on the status
  // line, no record and no file written; outside the set, no record to add the puzzle with.
  if (state_.play.SolutionShown()) return {};
  Outcome outcome = Outcome::Sound(GameSound::Cleared);
  const int length = state_.play.Length();
  // A clear outside the set writes nothing: its record is kept with it until the player adds it.
  if (auto* outside = std::get_if<OutsidePuzzleOnBoard>(&state_.board)) {
    state_.clearNews = ClearNews::Cleared;
    if (!outside->longestClear || length > outside->longestClear->length) outside->longestClear = RecordOfClear();
    outcome.question = Question{QuestionKind::Plain, AddClearedPuzzleQuestion,
                                {{AddAnswer, Action(Command::AddToSet)}, {DoNotAddAnswer, std::nullopt}}, 1, 1};
    return outcome;
  }
  const Record* before = RecordOnBoard();
  if (!before) return outcome;
  // Only a longer path is a better record; an equal or shorter one changes nothing. So a
  // puzzle of one stone, whose path has length 0, never gets a record. The record file is
  // written on every clear, whether or not the record changed.
  const bool longer = length > before->length;
  state_.clearNews = longer && length > 0 ? ClearNews::NewRecord : ClearNews::Cleared;
  auto& shown = std::get<SetPuzzleOnBoard>(state_.board);
  if (auto error = longer ? store_.KeepRecord(shown.number - 1, RecordOfClear()) : store_.SaveRecords())
    outcome.messages.push_back(error->Message());
  shown.clearedOn = ClearedOn(shown.number);
  return outcome;
}

Record Game::RecordOfClear() const {
  Record record;
  record.cleared = true;
  const std::string today = clock_.Today();  // yyyy-mm-dd
  record.date = today.size() >= 8 ? today.substr(today.size() - 8) : today;
  record.length = state_.play.Length();
  const std::vector<Point>& path = state_.play.Path();
  const int steps = std::min(state_.play.PuzzlePlayed().stoneTotal, static_cast<int>(path.size()));
  for (int k = 0; k < steps; ++k)
    record.path.push_back({static_cast<std::int8_t>(path[k].x), static_cast<std::int8_t>(path[k].y)});
  return record;
}

const Record* Game::RecordOnBoard() const {
  const auto* shown = std::get_if<SetPuzzleOnBoard>(&state_.board);
  if (!shown) return nullptr;
  const auto& records = store_.RecordsOfSet().ofPuzzles;
  return shown->number >= 1 && shown->number <= static_cast<int>(records.size()) ? &records[shown->number - 1]
                                                                                 : nullptr;
}

std::optional<std::string> Game::ClearedOn(int number) const {
  const auto& records = store_.RecordsOfSet().ofPuzzles;
  if (number < 1 || number > static_cast<int>(records.size()) || !records[number - 1].cleared) return std::nullopt;
  return records[number - 1].date;
}

// ---------------------------------------------------------------- undo, redo and restart

Outcome Game::Undo() {
  state_.play.Undo();
  return {};
}

Outcome Game::Redo() {
  if (const std::optional<TakeVerdict> verdict = state_.play.Redo()) return AfterTake(*verdict);
  return {};
}

Outcome Game::Restart() {
  if (auto* outside = std::get_if<OutsidePuzzleOnBoard>(&state_.board)) {
    // The clear made so far stays, as a set puzzle's record does.
    state_.play = Play(outside->puzzle);
    state_.clearNews = ClearNews::None;
    return {};
  }
  ShowSetPuzzle(std::get<SetPuzzleOnBoard>(state_.board).number);
  return {};
}

// ---------------------------------------------------------------- moving through the set

Outcome Game::MoveThroughSet(const Action& action, int step) {
  // From a puzzle outside the set, on from the set's puzzle shown before it.
  int number = PuzzleNumber() + step;
  Outcome outcome;
  if (!MayLeaveOutsidePuzzle(action, outcome)) return outcome;
  const int count = store_.Set().Count();
  if (number < 1) number = count;
  if (number > count) number = 1;
  ShowSetPuzzle(number);
  return outcome;
}

Outcome Game::StartFrom(const Action& action, const StageFilters& filters) {
  Outcome outcome;
  if (!MayLeaveOutsidePuzzle(action, outcome)) return outcome;
  ShowChosen(ChooseStartPuzzle(store_.Set(), store_.RecordsOfSet(), filters));
  return outcome;
}

Outcome Game::StartFromSelection(const Action& action) {
  Outcome outcome;
  const auto* reply = std::get_if<StageSelectionReply>(&action.reply);
  // Asked before the dialog opens, and carried out once it has closed.
  if (!reply) {
    if (action.consent == Consent::NotAsked && !MayLeaveOutsidePuzzle(action, outcome)) return outcome;
    outcome.request = AskStageSelection{state_.filters, action.consent};
    return outcome;
  }
  if (!MayLeaveOutsidePuzzle(action, outcome)) return outcome;
  // Closing the dialog with its close box is not a cancel: the filters stay as they were and
  // the board still moves to the first puzzle that passes them.
  if (reply->chosen) state_.filters = *reply->chosen;
  const StartChoice choice = ChooseStartPuzzle(store_.Set(), store_.RecordsOfSet(), state_.filters);
  // A choice that no puzzle passes falls back to puzzle 1 with both filters reset: the player is
  // told, rather than left to wonder why puzzle 1 shows.
  if (store_.Set().Count() == 0) {
    outcome.messages.push_back(EmptySetMessage);
  } else if (state_.filters != StageFilters{} && choice.filters == StageFilters{}) {
    outcome.messages.push_back(NoPuzzleSelectedMessage);
  }
  ShowChosen(choice);
  return outcome;
}

// ---------------------------------------------------------------- the recorded path and the hint

Outcome Game::ShowRecordPath() {
  const Record* record = RecordOnBoard();
  if (record && record->cleared) state_.listedRecord = ListedRecord{state_.play.PuzzlePlayed().stoneTotal, *record};
  return {};
}

Outcome Game::ShowHint() {
  const HintAnswer answer = Hint();
  if (!answer.stone) {
    state_.hint.reset();
    return Outcome::Message(answer.message);
  }
  state_.hint = HintMark{*answer.stone, state_.play.PuzzlePlayed(), state_.play.Path()};
  return {};
}

// ---------------------------------------------------------------- the solution

Outcome Game::ShowSolution(const Action& action) {
  // Asked once a play: a play that showed the solution has no record left to lose.
  if (action.consent == Consent::NotAsked && !state_.play.SolutionShown())
    return Outcome::Asking(Question{QuestionKind::Plain,
                                    SolutionQuestion,
                                    {{SeeSolutionAnswer, Action(Command::ShowSolution, Consent::Given)},
                                     {DoNotSeeSolutionAnswer, std::nullopt}},
                                    1,
                                    1});
  const solver::StoneBoard puzzle = solver::StoneBoard::FromPuzzle(state_.play.PuzzlePlayed());
  // From the stones taken where a clearing path goes on from them; else, and after a clear, from
  // the start.
  const bool underWay = state_.play.CanUndo() && !state_.play.Cleared();
  solver::ClearingPath path = solver::FindClearingPath(puzzle, underWay ? state_.play.Path() : std::vector<Point>{});
  const bool noWayOn = underWay && path.clearable == solver::Clearable::No;
  if (noWayOn) path = solver::FindClearingPath(puzzle, {});
  // Nothing shown: the play stays as it was, and may still keep a record.
  if (path.clearable != solver::Clearable::Yes || path.stones.empty())
    return Outcome::Message(path.clearable == solver::Clearable::No ? HintNeverClearableMessage
                                                                    : SolutionNotFoundMessage);
  Outcome outcome;
  if (noWayOn) outcome.messages.push_back(std::string(HintNoLongerClearableMessage) + SolutionFromStartWay);
  // Every stone back, as やり直し gives them back, before the first stone of the solution.
  if ((!underWay || noWayOn) && state_.play.CanUndo()) Restart();
  state_.play.MarkSolutionShown();
  state_.clearNews = ClearNews::None;
  state_.solution = SolutionShowing{std::move(path.stones), state_.play.PuzzlePlayed(), state_.play.Path()};
  outcome.request = NextSolutionStone{};
  return outcome;
}

Outcome Game::TakeSolutionStone() {
  SolutionShowing& showing = *state_.solution;
  const Point next = showing.stonesLeft.front();
  showing.stonesLeft.erase(showing.stonesLeft.begin());
  const TakeVerdict verdict = state_.play.Take(next);
  // The solver's path keeps the move rules; a stone they refused would only end the showing.
  if (!IsTaken(verdict)) {
    state_.solution.reset();
    return {};
  }
  Outcome outcome = AfterTake(verdict);
  if (verdict == TakeVerdict::Cleared || showing.stonesLeft.empty()) {
    state_.solution.reset();
    return outcome;
  }
  showing.path = state_.play.Path();
  outcome.request = NextSolutionStone{};
  return outcome;
}

Outcome Game::StopSolution() {
  state_.solution.reset();
  return {};
}

// ---------------------------------------------------------------- a puzzle outside the set

bool Game::MayLeaveOutsidePuzzle(const Action& action, Outcome& outcome) {
  const auto* outside = std::get_if<OutsidePuzzleOnBoard>(&state_.board);
  // Nothing of the player's is lost with a puzzle not yet played: its code makes it again.
  if (!outside || (!state_.play.CanUndo() && !outside->longestClear)) return true;
  switch (action.consent) {
    case Consent::Given:
      return true;
    case Consent::AddFirst:
      outcome.Then(AddToSet());
      return !OutsideSet();
    case Consent::NotAsked:
      break;
  }
  outcome.question = Question{QuestionKind::Plain,
                              LeaveOutsidePuzzleQuestion,
                              {{AddAnswer, Action(action.command, Consent::AddFirst, action.reply)},
                               {DoNotAddAnswer, Action(action.command, Consent::Given, action.reply)},
                               {CancelAnswer, std::nullopt}},
                              2,
                              2};
  return false;
}

void Game::PlayPuzzle(const Puzzle& puzzle) {
  const std::vector<Puzzle>& puzzles = store_.Set().puzzles;
  for (std::size_t i = 0; i < puzzles.size(); ++i)
    if (puzzles[i].SameStones(puzzle)) {
      ShowSetPuzzle(static_cast<int>(i) + 1);
      return;
    }
  OutsidePuzzleOnBoard outside{puzzle, std::nullopt, PuzzleNumber(), state_.play};
  if (const auto* before = std::get_if<OutsidePuzzleOnBoard>(&state_.board)) outside.playBefore = before->playBefore;
  state_.board = std::move(outside);
  state_.play = Play(puzzle);
  state_.clearNews = ClearNews::None;
  state_.listedRecord.reset();
}

Outcome Game::MakeNewPuzzle(const Action& action) {
  Outcome outcome;
  const auto* made = std::get_if<MadePuzzle>(&action.reply);
  // Asked before the level is, and carried out once the puzzle is made: a cancelled level box
  // or making changes nothing.
  if (!made) {
    if (action.consent == Consent::NotAsked && !MayLeaveOutsidePuzzle(action, outcome)) return outcome;
    outcome.request = AskNewPuzzle{std::clamp(LevelOnBoard(), 1, maker::kHighestMadeLevel), action.consent};
    return outcome;
  }
  if (!MayLeaveOutsidePuzzle(action, outcome)) return outcome;
  PlayPuzzle(made->puzzle);
  return outcome;
}

Outcome Game::OpenCode(const Action& action) {
  Outcome outcome;
  const auto* typed = std::get_if<TypedCode>(&action.reply);
  if (!typed) {
    if (action.consent == Consent::NotAsked && !MayLeaveOutsidePuzzle(action, outcome)) return outcome;
    outcome.request = AskPuzzleCode{Command::OpenCode, std::nullopt, action.consent};
    return outcome;
  }
  CodedPuzzle coded;
  if (!ReadTypedCode(action, *typed, coded, outcome) || !MayLeaveOutsidePuzzle(action, outcome)) return outcome;
  PlayPuzzle(StoredOf(coded));
  return outcome;
}

bool Game::ReadTypedCode(const Action& action, const TypedCode& typed, CodedPuzzle& coded, Outcome& outcome) const {
  const std::optional<CodeError> error = ReadPuzzleCode(typed.text, coded);
  if (!error) return true;
  // A text that is no code changes nothing: the player is told why, and may mend it.
  outcome.messages.push_back(error->Message());
  outcome.request = AskPuzzleCode{action.command, typed.text, action.consent};
  return false;
}

Outcome Game::CopyCode() const {
  if (std::optional<std::string> code = CodeOnBoard()) return Outcome::Requesting(CopyToClipboard{std::move(*code)});
  return {};
}

Outcome Game::AddToSet() {
  const auto* outside = std::get_if<OutsidePuzzleOnBoard>(&state_.board);
  if (!outside) return {};
  if (store_.Set().Count() >= MaxPuzzles) return Outcome::Message(NoMorePuzzlesMessage);
  const Puzzle& puzzle = outside->puzzle;
  // Before a clear, as the editor saves a stage: a record of steps never given a value.
  Record record = outside->longestClear ? *outside->longestClear : Record::None(puzzle.stoneTotal);
  if (auto error = store_.AddPuzzle(puzzle, std::move(record))) return Outcome::Message(error->Message());
  // The play goes on where it is, now a play of a puzzle of the set.
  const int number = store_.Set().Count();
  state_.board = SetPuzzleOnBoard{number, ClearedOn(number)};
  return Outcome::Message(AddedToSetBefore + std::to_string(number) + AddedToSetAfter);
}

}  // namespace pebron
