// A position of the search: the stones still on the board, the stone taken last and the
// direction of the move that reached it. The stones are kept twice, by row and by column, so
// that the nearest stone in each of the four directions is one bit scan away.
//
// Coordinates here run 0..15 (the game's column and row minus one); the move rules only look
// at differences and at the stones between two points, so they take these as they are.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "solver/stone_board.h"

namespace pebron::solver {

enum Direction : uint8_t { Right, Left, Down, Up };
inline constexpr uint8_t NoDirection = 4;  // before the second stone: no previous move
inline constexpr int DirectionDx[4] = {1, -1, 0, 0};
inline constexpr int DirectionDy[4] = {0, 0, 1, -1};
inline constexpr Direction Opposite[4] = {Left, Right, Up, Down};

// One move the rules allow from the current stone.
struct Move {
  uint8_t direction;
  int8_t x;  // the stone it takes
  int8_t y;
  int length;  // grid steps, as the path length counts them
};

// Random keys for the hash of a position (Zobrist): one per point, for a stone still there and
// for the stone taken last, and one per incoming direction.
struct PositionKeys {
  PositionKeys();
  std::array<uint64_t, PointCount> stone;
  std::array<uint64_t, PointCount> current;
  std::array<uint64_t, 5> incoming;
};
const PositionKeys& Keys();

struct Position {
  std::array<uint16_t, BoardSize> rows{};  // rows[y] bit x: a stone still on the board
  std::array<uint16_t, BoardSize> cols{};  // cols[x] bit y: the same stones by column
  int x = 0;                               // the stone taken last
  int y = 0;
  uint8_t incoming = NoDirection;  // direction of the move that took it
  int remaining = 0;               // stones still on the board
  uint64_t stonesHash = 0;         // the stone keys of the remaining stones, xor-ed

  // All stones of the board on it, none taken yet; x, y are meaningless until a start is taken.
  explicit Position(const StoneBoard& board);

  bool Has(int px, int py) const { return (rows[py] >> px) & 1u; }

  // Takes the stone at (px, py), reached in `direction` (NoDirection for the first stone).
  void Take(int px, int py, uint8_t direction) {
    rows[py] = static_cast<uint16_t>(rows[py] & ~(1u << px));
    cols[px] = static_cast<uint16_t>(cols[px] & ~(1u << py));
    stonesHash ^= Keys().stone[py * BoardSize + px];
    --remaining;
    x = px;
    y = py;
    incoming = direction;
  }
  // Puts back the stone at the current point and makes (prevX, prevY) the current stone again.
  void Untake(int prevX, int prevY, uint8_t prevIncoming) {
    rows[y] = static_cast<uint16_t>(rows[y] | (1u << x));
    cols[x] = static_cast<uint16_t>(cols[x] | (1u << y));
    stonesHash ^= Keys().stone[y * BoardSize + x];
    ++remaining;
    x = prevX;
    y = prevY;
    incoming = prevIncoming;
  }

  // The nearest remaining stone from the current one in direction d, at any distance.
  bool Nearest(uint8_t d, int& tx, int& ty) const {
    const unsigned row = rows[y];
    const unsigned col = cols[x];
    unsigned m = 0;
    switch (d) {
      case Right:
        m = row >> (x + 1);
        if (!m) return false;
        tx = x + 1 + std::countr_zero(m), ty = y;
        return true;
      case Left:
        m = row & ((1u << x) - 1);
        if (!m) return false;
        tx = std::bit_width(m) - 1, ty = y;
        return true;
      case Down:
        m = col >> (y + 1);
        if (!m) return false;
        tx = x, ty = y + 1 + std::countr_zero(m);
        return true;
      default:
        m = col & ((1u << y) - 1);
        if (!m) return false;
        tx = x, ty = std::bit_width(m) - 1;
        return true;
    }
  }

  // The incoming direction as far as it matters: it only forbids going back, so when no stone
  // lies behind, the position is the same as one with no previous move.
  uint8_t IncomingThatMatters() const {
    int tx = 0, ty = 0;
    if (incoming == NoDirection || !Nearest(Opposite[incoming], tx, ty)) return NoDirection;
    return incoming;
  }

  // incomingThatMatters: IncomingThatMatters(), which the caller needs beside the hash.
  uint64_t Hash(uint8_t incomingThatMatters) const {
    return stonesHash ^ Keys().current[y * BoardSize + x] ^ Keys().incoming[incomingThatMatters];
  }
};

// Bit d set where some stone of `row` (the stone's row, bit per column) or `col` (its column,
// bit per row) lies in direction d from the point (x, y); the point itself is in neither.
inline unsigned SidesWithStones(unsigned row, unsigned col, int x, int y) {
  const unsigned above = (1u << y) - 1;
  const unsigned leftOf = (1u << x) - 1;
  return ((row >> (x + 1)) != 0 ? 1u << Right : 0u) | ((row & leftOf) != 0 ? 1u << Left : 0u) |
         ((col >> (y + 1)) != 0 ? 1u << Down : 0u) | ((col & above) != 0 ? 1u << Up : 0u);
}

// The moves the rules allow from the current stone: at most one per direction, up to four for
// the second stone and three after it. Returns how many were written to `moves`.
int LegalMoves(const Position& p, Move (&moves)[4]);

}  // namespace pebron::solver
