// The positions already searched, with what the search found below them, so that a position
// reached again along another order of moves is answered at once. Positions that cannot be
// cleared are most of them; the others carry their number of clearing continuations and the
// longest one, which is what makes counting and the longest path affordable.
//
// Keyed by the stones left, the stone taken last and the incoming direction as far as it
// matters. Slots come in buckets of eight; a position may live in any slot of the bucket its
// hash picks. Beside the slots, one 64-bit tag per slot (the hash's high bits and a generation
// stamp) lets a look-up reject a whole bucket by reading one cache line. The table starts small
// and doubles as it fills, up to a ceiling; at the ceiling a new position takes the slot of an
// old one (the old answer is lost, never falsified). A new search starts a new generation
// instead of clearing the memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/position.h"

namespace pebron::solver {

// How much of what lies below a position the search has seen.
enum class Searched : uint8_t {
  // Every continuation: the count is exact below the cap, the longest length is exact.
  Everything,
  // Continuations until their count reached the cap: "the cap or more", and the longest of those.
  UpToTheCap,
  // The longest search, which counts nothing: no continuation is longer than `longest`.
  LongestAtMost,
  // The longest search: `longest` is the longest continuation's length, and `move` starts it.
  LongestExactly,
};

// What the search found below a position.
struct Outcome {
  uint32_t count = 0;          // clearing continuations, at most the search's cap
  int16_t longest = -1;        // the longest continuation's length, -1 without one
  uint8_t move = NoDirection;  // the first move of that continuation
  Searched searched = Searched::Everything;
};

class TranspositionTable {
 public:
  // Forgets every position and sets the ceiling on the number of slots.
  void Reset(size_t maxEntries);

  // The outcome stored for p, or nullptr. `incoming` is p.IncomingThatMatters(), `hash` is
  // p.Hash(incoming).
  const Outcome* Find(const Position& p, uint8_t incoming, uint64_t hash) const;
  void Store(const Position& p, uint8_t incoming, uint64_t hash, const Outcome& outcome);
  // Starts loading the memory a look-up of `hash` will read.
  void Prefetch(uint64_t hash) const {
    const size_t first = BucketOf(hash);
    __builtin_prefetch(&tags_[first]);
    __builtin_prefetch(&slots_[first]);
  }

  size_t Capacity() const { return slots_.size(); }

 private:
  struct Slot {
    std::array<uint16_t, BoardSize> rows;
    Outcome outcome;
    uint8_t current;  // point index of the stone taken last
    uint8_t incoming;
  };
  static constexpr size_t kFirstCapacity = size_t{1} << 12;
  static constexpr size_t kBucket = 8;
  static constexpr uint64_t kStampBits = 0xFF;  // the low byte of a tag: its generation

  uint64_t TagOf(uint64_t hash) const { return (hash & ~kStampBits) | generation_; }
  bool IsLive(size_t i) const { return (tags_[i] & kStampBits) == generation_; }
  static bool Matches(const Slot& slot, const Position& p, uint8_t incoming);
  // The first slot of the bucket: picked by the hash's high bits, which the tag keeps, so
  // that growing can find a slot's new bucket from its tag alone.
  size_t BucketOf(uint64_t hash) const { return (hash >> bucketShift_) * kBucket; }
  // Moves every live slot into a table twice the size.
  void Grow();
  // Puts a slot into the table unless its bucket is full; for growing.
  void Reinsert(uint64_t tag, const Slot& slot);

  std::vector<Slot> slots_;
  std::vector<uint64_t> tags_;
  int bucketShift_ = 64;
  size_t maxEntries_ = 0;
  size_t used_ = 0;
  uint64_t generation_ = 0;  // 1..255
};

}  // namespace pebron::solver
