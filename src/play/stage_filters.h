// The two filters of the stage selection, by which the start commands of the puzzle menu find
// a puzzle: a level, and whether the puzzle has been cleared.
#pragma once

#include <optional>

namespace pebron {

enum class ClearFilter { Any, NotCleared, Cleared };

struct StageFilters {
  std::optional<int> level;  // 1..5; nothing for any level
  ClearFilter clear = ClearFilter::Any;
  bool operator==(const StageFilters&) const = default;
};

// The filters at every start: the first puzzle not yet cleared, of any level.
inline constexpr StageFilters FirstUnclearedFilters{std::nullopt, ClearFilter::NotCleared};

}  // namespace pebron
