#include "maker/set_levels.h"

#include <algorithm>

namespace pebron::maker {

const std::array<LevelPlan, 5> kLevelPlans = {{
    {1, 6, 16, 300},
    {2, 12, 30, 300},
    {3, 12, MaxStones, 1},
    {4, 32, MaxStones, 1},
    {5, 40, MaxStones, 1},
}};

const std::array<LevelSpan, 5> kBundledLevelSpans = {{
    {1, 6, 13, 1, 1},
    {2, 13, 26, 3, 8},
    {3, 14, 31, 1, 7},
    {4, 32, 42, 4, 12},
    {5, 40, 43, 5, 12},
}};

const std::array<LevelGroup, 2> kLevelGroups = {{{1, 2}, {3, 5}}};

namespace {

bool Fits(const LevelPlan& plan, int stones) {
  return stones >= plan.fewestStones && stones <= plan.mostStones;
}

// "levels 1 and 2", "levels 3 to 5"
std::string GroupName(const LevelGroup& group) {
  return "levels " + std::to_string(group.lowest) +
         (group.highest == group.lowest + 1 ? " and " : " to ") + std::to_string(group.highest);
}

using Levels = std::array<std::vector<MadePuzzle>, kLevelPlans.size()>;

// Deals the group's puzzles from its top level down: each level takes the puzzles that fit no
// level below it, then the hardest of the others that fit it. A level may be left short; a
// level below one left short may then be offered more puzzles than it has places, which is the
// shortage above it and no fault of its own.
bool Deal(const LevelGroup& group, int perLevel, std::vector<MadePuzzle> puzzles, Levels& levels,
          std::string& error) {
  const int places = perLevel * (group.highest - group.lowest + 1);
  if (static_cast<int>(puzzles.size()) > places) {
    error =
        "more figures of " + GroupName(group) + " than their " + std::to_string(places) + " places";
    return false;
  }
  std::stable_sort(puzzles.begin(), puzzles.end(), [](const MadePuzzle& a, const MadePuzzle& b) {
    return a.grade.OrderKey() > b.grade.OrderKey();
  });
  std::vector<bool> dealt(puzzles.size(), false);
  bool shortAbove = false;
  for (int level = group.highest; level >= group.lowest; --level) {
    std::vector<MadePuzzle>& taken = levels[level - 1];
    const auto fitsBelow = [&](int stones) {
      for (int lower = group.lowest; lower < level; ++lower)
        if (Fits(kLevelPlans[lower - 1], stones)) return true;
      return false;
    };
    for (const bool onlyHere : {true, false}) {
      for (size_t i = 0; i < puzzles.size(); ++i) {
        const int stones = puzzles[i].board.Count();
        if (dealt[i] || !Fits(kLevelPlans[level - 1], stones) || (onlyHere && fitsBelow(stones)))
          continue;
        if (static_cast<int>(taken.size()) == perLevel) {
          if (!onlyHere || shortAbove) break;
          error = "more figures that only level " + std::to_string(level) + " takes than places";
          return false;
        }
        taken.push_back(puzzles[i]);
        dealt[i] = true;
      }
    }
    shortAbove = shortAbove || static_cast<int>(taken.size()) < perLevel;
  }
  return true;
}

// "level 1 has 0, level 2 has 1": every level dealt fewer than `perLevel` puzzles.
std::string ShortLevels(int perLevel, const Levels& levels) {
  std::string told;
  for (int level = 1; level <= static_cast<int>(levels.size()); ++level) {
    const size_t dealt = levels[level - 1].size();
    if (static_cast<int>(dealt) >= perLevel) continue;
    told += (told.empty() ? "level " : ", level ") + std::to_string(level) + " has " + std::to_string(dealt);
  }
  return told;
}

}  // namespace

const LevelGroup& GroupOf(int level) {
  for (const LevelGroup& group : kLevelGroups)
    if (level >= group.lowest && level <= group.highest) return group;
  return kLevelGroups.back();
}

bool FitsGroup(const LevelGroup& group, int stones) {
  for (int level = group.lowest; level <= group.highest; ++level)
    if (Fits(kLevelPlans[level - 1], stones)) return true;
  return false;
}

std::string GroupStones(const LevelGroup& group) {
  int fewest = MaxStones, most = 0;
  for (int level = group.lowest; level <= group.highest; ++level) {
    fewest = std::min(fewest, kLevelPlans[level - 1].fewestStones);
    most = std::max(most, kLevelPlans[level - 1].mostStones);
  }
  return GroupName(group) + " take " + std::to_string(fewest) + " to " + std::to_string(most);
}

bool DealToLevels(int perLevel, const std::vector<MadePuzzle>& puzzles,
                  std::vector<MadePuzzle>& set, std::string& error) {
  Levels levels;
  for (const LevelGroup& group : kLevelGroups) {
    std::vector<MadePuzzle> drawn;
    for (const MadePuzzle& puzzle : puzzles)
      if (&GroupOf(puzzle.drawnLevel) == &group) drawn.push_back(puzzle);
    if (!Deal(group, perLevel, drawn, levels, error)) return false;
  }
  // Every level that is short, not only the first found: the figures of one level may all have
  // been skipped while another lacks a few.
  if (const std::string shortLevels = ShortLevels(perLevel, levels); !shortLevels.empty()) {
    error = "too few figures for " + std::to_string(perLevel) + (perLevel == 1 ? " puzzle" : " puzzles") +
            " of each level: " + shortLevels;
    return false;
  }
  set.clear();
  for (int level = 1; level <= static_cast<int>(levels.size()); ++level) {
    std::vector<MadePuzzle>& dealt = levels[level - 1];
    std::stable_sort(dealt.begin(), dealt.end(), [](const MadePuzzle& a, const MadePuzzle& b) {
      return a.grade.OrderKey() < b.grade.OrderKey();
    });
    for (MadePuzzle& puzzle : dealt) {
      puzzle.level = level;
      set.push_back(puzzle);
    }
  }
  return true;
}

}  // namespace pebron::maker
