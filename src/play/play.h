// A play: one puzzle being played, the stones taken so far as a path of points, and the
// history that undo and redo move along.
//
// A take is judged by the move rules (move_rules.h) and returns their verdict, so the caller
// learns from one call whether the stone was taken, why it was refused, or that it cleared the
// puzzle. Undo gives back the last stone taken, after a clear too; redo takes again the stone
// last given back, and a new take drops what could be redone. A play holds its puzzle as a
// value: it plays any puzzle, whether or not the set holds it. A play in which the player had
// the solution shown (解答を見る) says so to its end, through undo and redo: its clear is no
// clear of the player's. Only a new play starts without it.
#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "play/move_rules.h"
#include "store/point.h"
#include "store/puzzle.h"

namespace pebron {

enum class TakeVerdict {
  Taken,    // the stone is taken and the play goes on
  Cleared,  // the stone is taken, and with it the puzzle is cleared
  // --- refused ---
  NoStone,   // no stone is left at the point
  PlayOver,  // the puzzle is cleared already, or the path holds as many stones as a path may
  OffLine,       // the move rules': along neither the row nor the column of the last stone
  StoneBetween,  // a stone still on the board lies between
  Backward,      // back along the line of the previous move
};
constexpr bool IsTaken(TakeVerdict verdict) {
  return verdict == TakeVerdict::Taken || verdict == TakeVerdict::Cleared;
}

class Play {
 public:
  // A play of nothing: an empty board, on which nothing can be taken.
  Play() = default;
  explicit Play(const Puzzle& puzzle) : puzzle_(puzzle) {}

  const Puzzle& PuzzlePlayed() const { return puzzle_; }
  // The stones taken, in the order taken.
  const std::vector<Point>& Path() const { return path_; }
  // Whether a stone of the puzzle is still on the board at `p`.
  bool StoneLeft(Point p) const { return OnBoard(p) && puzzle_.HasStone(p) && !taken_.test(PointIndex(p)); }
  // The grid steps of the path taken so far.
  int Length() const { return length_; }
  // Every stone the puzzle states is taken: the play is over until a stone is given back.
  bool Cleared() const { return !path_.empty() && static_cast<int>(path_.size()) >= puzzle_.stoneTotal; }
  bool CanUndo() const { return !path_.empty(); }
  bool CanRedo() const { return !undone_.empty(); }
  // The move that reached the stone at `step` of the path: none for the first stone.
  std::optional<rules::Step> MoveInto(size_t step) const;
  // Whether the solution was shown in this play.
  bool SolutionShown() const { return solutionShown_; }
  void MarkSolutionShown() { solutionShown_ = true; }

  // Takes the stone at `p` when the rules allow it; a stone taken drops what could be redone.
  TakeVerdict Take(Point p);
  // Gives back the last stone taken, which redo may take again; nothing when none is taken.
  std::optional<Point> Undo();
  // Takes again the stone last given back; nothing when there is none. The verdict is that of
  // any take of that stone: taken, or cleared.
  std::optional<TakeVerdict> Redo();

  bool operator==(const Play&) const = default;

 private:
  TakeVerdict Judge(Point p) const;
  TakeVerdict TakeJudged(Point p);

  Puzzle puzzle_;
  std::vector<Point> path_;
  std::bitset<PointCount> taken_;
  int length_ = 0;
  std::vector<Point> undone_;  // the stones given back, the last given back at the end
  bool solutionShown_ = false;
};

}  // namespace pebron
