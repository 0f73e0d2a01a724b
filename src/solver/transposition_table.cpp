/*
 * Stores and finds search outcomes in buckets of eight slots, beside a parallel array of tags that
 * pair a hash's high bits with a generation stamp. A slot is live only while its stamp equals the
 * current generation, so Reset empties the table by moving to the next generation. Store fills a
 * dead slot or overwrites the matching one, and it doubles the table once more than half the slots
 * are used. At the ceiling, Store overwrites a slot picked by the hash, and Grow rehashes live
 * slots from their tags alone.
 */
#include "solver/transposition_table.h"

#include <algorithm>
#include <bit>

namespace pebron::solver {
namespace {

// Slots divided by the bucket size is the bucket count, a power of two: 4096 slots give 512
// buckets, countr_zero 9, shift 55, so the hash's top 9 bits pick the bucket.
int ShiftFor(size_t slots, size_t bucket) { return 64 - std::countr_zero(slots / bucket); }

}  // namespace

void TranspositionTable::Reset(size_t maxEntries) {
  maxEntries_ = std::bit_floor(std::max(maxEntries, kFirstCapacity));
  if (slots_.empty() || slots_.size() > maxEntries_) {
    const size_t capacity = std::min(kFirstCapacity, maxEntries_);
    slots_.assign(capacity, Slot{});
    tags_.assign(capacity, 0);
    bucketShift_ = ShiftFor(capacity, kBucket);
    generation_ = 0;
  }
  used_ = 0;
  // Stamps run 1..255; past 255 every tag is zeroed, and stamp 0 matches no generation.
  if (++generation_ > kStampBits) {
    // The stamps start over: forget every slot for real.
    std::fill(tags_.begin(), tags_.end(), 0);
    generation_ = 1;
  }
}

bool TranspositionTable::Matches(const Slot& slot, const Position& p, uint8_t incoming) {
  return slot.current == p.y * BoardSize + p.x && slot.incoming == incoming && slot.rows == p.rows;
}

const Outcome* TranspositionTable::Find(const Position& p, uint8_t incoming, uint64_t hash) const {
  const uint64_t tag = TagOf(hash);
  const size_t first = BucketOf(hash);
  for (size_t i = first; i < first + kBucket; ++i)
    if (tags_[i] == tag && Matches(slots_[i], p, incoming)) return &slots_[i].outcome;
  return nullptr;
}

void TranspositionTable::Store(const Position& p, uint8_t incoming, uint64_t hash,
                               const Outcome& outcome) {
  const Slot fresh{p.rows, outcome, static_cast<uint8_t>(p.y * BoardSize + p.x), incoming};
  const uint64_t tag = TagOf(hash);
  const size_t first = BucketOf(hash);
  size_t free = first + kBucket;
  for (size_t i = first; i < first + kBucket; ++i) {
    if (!IsLive(i)) {
      if (free == first + kBucket) free = i;
    } else if (tags_[i] == tag && Matches(slots_[i], p, incoming)) {
      slots_[i].outcome = outcome;
      return;
    }
  }
  if (free < first + kBucket) {
    tags_[free] = tag;
    slots_[free] = fresh;
    // With 4096 slots and room below the ceiling, the 2049th new entry doubles the table.
    if (++used_ * 2 > slots_.size() && slots_.size() < maxEntries_) Grow();
    return;
  }
  // A full bucket in a table still half empty is bad luck, not a sign to grow: the newest
  // position replaces one of the bucket, chosen by the hash.
  const size_t victim = first + ((hash >> 8) & (kBucket - 1));
  tags_[victim] = tag;
  slots_[victim] = fresh;
}

void TranspositionTable::Grow() {
  std::vector<Slot> oldSlots(slots_.size() * 2);
  std::vector<uint64_t> oldTags(tags_.size() * 2, 0);
  oldSlots.swap(slots_);
  oldTags.swap(tags_);
  bucketShift_ = ShiftFor(slots_.size(), kBucket);
  used_ = 0;
  for (size_t i = 0; i < oldSlots.size(); ++i)
    if ((oldTags[i] & kStampBits) == generation_) Reinsert(oldTags[i], oldSlots[i]);
}

void TranspositionTable::Reinsert(uint64_t tag, const Slot& slot) {
  const size_t first = BucketOf(tag);
  for (size_t i = first; i < first + kBucket; ++i) {
    if (!IsLive(i)) {
      tags_[i] = tag;
      slots_[i] = slot;
      ++used_;
      return;
    }
  }
}

}  // namespace pebron::solver
