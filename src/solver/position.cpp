#include "solver/position.h"

#include <optional>
#include <random>

#include "play/move_rules.h"

namespace pebron::solver {

PositionKeys::PositionKeys() {
  std::mt19937_64 random(0x70656272'6f6e2121ULL);
  for (auto& key : stone) key = random();
  for (auto& key : current) key = random();
  for (auto& key : incoming) key = random();
}

const PositionKeys& Keys() {
  static const PositionKeys keys;
  return keys;
}

Position::Position(const StoneBoard& board) {
  for (int py = 0; py < BoardSize; ++py)
    for (int px = 0; px < BoardSize; ++px)
      if (board.Has({px + 1, py + 1})) {
        rows[py] = static_cast<uint16_t>(rows[py] | (1u << px));
        cols[px] = static_cast<uint16_t>(cols[px] | (1u << py));
        stonesHash ^= Keys().stone[py * BoardSize + px];
        ++remaining;
      }
}

int LegalMoves(const Position& p, Move (&moves)[4]) {
  // The engine judges a clicked stone by the rules of move_rules.h; so does the solver. Along
  // each direction only the nearest remaining stone can pass the "nothing between" rule, so
  // that is the one candidate per direction, and each candidate is judged by the same rules.
  const auto stoneAt = [&p](int px, int py) { return p.Has(px, py); };
  std::optional<rules::Step> previous;
  if (p.incoming != NoDirection) previous = rules::Step{DirectionDx[p.incoming], DirectionDy[p.incoming]};
  int count = 0;
  for (uint8_t d = 0; d < 4; ++d) {
    int tx = 0, ty = 0;
    if (!p.Nearest(d, tx, ty)) continue;
    if (rules::JudgeMove(p.x, p.y, tx, ty, previous, stoneAt) != rules::MoveVerdict::Accepted) continue;
    moves[count++] = Move{d, static_cast<int8_t>(tx), static_cast<int8_t>(ty),
                          rules::MoveLength({tx - p.x, ty - p.y})};
  }
  return count;
}

}  // namespace pebron::solver
