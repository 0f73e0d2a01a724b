// The solver against the four questions an author's stage may ask of it, on boards this program
// makes itself from a fixed seed, and over the bundled set:
//   - a clearing path of a 100-stone walk                    goal: under 1 s each
//   - "cannot be cleared" for random scatters of 25–60 stones goal: under 1 s each
//   - whether a 60-stone walk has one clearing path (count to 2) goal: under 1 s each
//   - the full answer of a 40-stone walk (count to 1000, the exact longest) goal: median under 100 ms
// A walk is a random legal path over the whole board (maker/random_walk.h), so it can be cleared;
// a scatter puts its stones on random points. Each board is solved by a fresh solver, as one run
// of pebron-check does, and timed once; positions searched are printed beside the times, since
// they do not drift with the load of the machine.
//
// And the player's hint (solver/hint.h), goal: within a frame (16 ms) on the bundled set, and
// bounded by its budget elsewhere: at every step of each bundled puzzle's longest path and after
// every take there that leaves the puzzle past clearing; then on 100-stone walks, at every tenth
// step of the walk's own path and after every other take there, and on scatters of 25-60 stones
// (stages made in the editor, most of which cannot be cleared) fresh and a few takes in.
//
//   solver_bench [--budget N] [--only GOAL] [--show] [--hint-budget N] [--hint-longest N]
//   (GOAL: path, scatter, unique, full, set, hint)
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "maker/random_source.h"
#include "maker/random_walk.h"
#include "play/move_rules.h"
#include "solver/hint.h"
#include "solver/solver.h"
#include "bench/bundled_boards.h"
#include "tools/puzzle_check.h"

namespace {

using namespace pebron;
using solver::Clearable;
using solver::Solution;
using solver::SolveOptions;
using solver::StoneBoard;

constexpr uint64_t kSeed = 20250;
constexpr int kBoardsPerGoal = 10;
bool showBoards = false;  // --show: each board drawn under its line

std::vector<StoneBoard> Walks(int stones, int longestStep, int count, uint64_t seed) {
  maker::RandomSource random(seed);
  std::vector<StoneBoard> boards;
  while (static_cast<int>(boards.size()) < count) {
    const auto walk = maker::PatientWalk(random, {stones, BoardSize, BoardSize, longestStep}, 100'000);
    if (walk) boards.push_back(walk->board);
  }
  return boards;
}

// Stones on random points, 25 to 60 of them, in turn.
std::vector<StoneBoard> Scatters(int count, uint64_t seed) {
  maker::RandomSource random(seed);
  std::vector<StoneBoard> boards;
  for (int i = 0; i < count; ++i) {
    const int stones = 25 + i % 36;
    StoneBoard board;
    while (board.Count() < stones) board.Put({random.Between(1, BoardSize), random.Between(1, BoardSize)});
    boards.push_back(board);
  }
  return boards;
}

struct Timed {
  Solution answer;
  double ms = 0;
};

// The processor time of this thread: on a machine busy with other work, the wall clock also
// counts the time the solver waited for a core.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

Timed SolveTimed(const StoneBoard& board, const SolveOptions& options) {
  const double start = ThreadMilliseconds();
  Timed timed{solver::Solve(board, options), 0};
  timed.ms = ThreadMilliseconds() - start;
  return timed;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One goal: every board solved with `options`; `answered` says whether an answer is the one asked
// for. Prints a line per board and the summary line of the goal table.
struct Goal {
  const char* key;
  const char* title;
  std::vector<StoneBoard> boards;
  SolveOptions options;
  bool (*answered)(const Solution&);
  bool byMedian;  // the goal bounds the median, not every board
  double goalMs;
  // Boards the goal is not about, left out of its table: scatters that can be cleared after all,
  // or that are refused before the first stone is taken. Boards are taken until `wanted` are in.
  bool (*leftOut)(const Solution&) = nullptr;
  int wanted = 0;
};

std::string Summary(const Goal& goal) {
  std::vector<double> times;
  std::vector<double> positions;
  int answered = 0;
  std::printf("-- %s\n   stones  answer          paths  longest     positions        ms\n",
              goal.title);
  int leftOut = 0;
  for (const StoneBoard& board : goal.boards) {
    if (goal.wanted > 0 && static_cast<int>(times.size()) == goal.wanted) break;
    const Timed t = SolveTimed(board, goal.options);
    if (goal.leftOut && goal.leftOut(t.answer)) {
      ++leftOut;
      continue;
    }
    const bool ok = goal.answered(t.answer);
    answered += ok;
    times.push_back(t.ms);
    positions.push_back(static_cast<double>(t.answer.nodes));
    const char* verdict = t.answer.clearable == Clearable::Yes  ? "can be cleared"
                          : t.answer.clearable == Clearable::No ? "cannot"
                                                                : "undecided";
    std::printf("   %6d  %-14s %6llu%s %8d %13llu %9.1f%s\n", board.Count(), verdict,
                static_cast<unsigned long long>(t.answer.pathCount), t.answer.complete ? " " : "+",
                t.answer.longestLength, static_cast<unsigned long long>(t.answer.nodes), t.ms,
                ok ? "" : "  (not answered)");
    if (showBoards) std::printf("%s", board.ToPicture().c_str());
    std::fflush(stdout);
  }
  if (leftOut > 0) std::printf("   (%d more boards left out)\n", leftOut);
  const double worst = *std::max_element(times.begin(), times.end());
  const double median = Median(times);
  const bool met = answered == static_cast<int>(times.size()) &&
                   (goal.byMedian ? median : worst) < goal.goalMs;
  char line[200];
  std::snprintf(line, sizeof line, "%-34s %3d/%-3zu %10.0f %9.1f %9.1f  %s %4.0f ms  %s",
                goal.title, answered, times.size(), Median(positions), median, worst,
                goal.byMedian ? "median <" : "each <", goal.goalMs, met ? "met" : "NOT MET");
  return line;
}

bool Cleared(const Solution& s) { return s.clearable == Clearable::Yes; }
bool ProvedNot(const Solution& s) { return s.clearable == Clearable::No && s.complete; }
bool CountedToTwo(const Solution& s) { return s.complete && s.clearable == Clearable::Yes; }
// A scatter the proofs before the first stone refuse at once, or one that can be cleared.
bool NoSearchOrClearable(const Solution& s) { return s.nodes <= 1 || s.clearable == Clearable::Yes; }
bool FullAnswer(const Solution& s) { return s.complete && s.clearable == Clearable::Yes; }

SolveOptions Options(uint32_t cap, bool longest, uint64_t budget) {
  SolveOptions options;
  options.pathCap = cap;
  options.findLongest = longest;
  options.nodeBudget = budget;
  return options;
}

// --- hints

constexpr double kFrameMs = 16;

using solver::FindHint;
using solver::Hint;
using solver::HintOptions;
using solver::HintVerdict;
using solver::Point;

std::vector<maker::Walk> WalksWithPaths(int stones, int longestStep, int count, uint64_t seed) {
  maker::RandomSource random(seed);
  std::vector<maker::Walk> walks;
  while (static_cast<int>(walks.size()) < count) {
    auto walk = maker::PatientWalk(random, {stones, BoardSize, BoardSize, longestStep}, 100'000);
    if (walk) walks.push_back(std::move(*walk));
  }
  return walks;
}

// The stones the rules let the player take after `taken`.
std::vector<Point> LegalTakes(const StoneBoard& board, const std::vector<Point>& taken) {
  StoneBoard left = board;
  for (const Point& p : taken) left.Remove(p);
  if (taken.empty()) return left.Stones();
  const Point from = taken.back();
  std::optional<rules::Step> previous;
  if (taken.size() >= 2) {
    const Point before = taken[taken.size() - 2];
    previous = rules::Step{from.x - before.x, from.y - before.y};
  }
  const auto stoneAt = [&left](int x, int y) { return left.Has({x, y}); };
  std::vector<Point> takes;
  for (const Point& to : left.Stones())
    if (rules::JudgeMove(from.x, from.y, to.x, to.y, previous, stoneAt) ==
        rules::MoveVerdict::Accepted)
      takes.push_back(to);
  return takes;
}

// Hints of one kind of position: their times, positions and verdicts.
struct HintRow {
  explicit HintRow(const char* title) : title(title) {}
  const char* title;
  std::vector<double> ms;
  std::vector<double> positions;
  int verdicts[6] = {};
  int longest = 0;  // hints to take next that lie on a longest path
  int expected = 0;  // hints that said what the position is known to need
  bool knowsExpected = false;
};

// Times one hint; `repeats` > 1 keeps the least time of that many, which leaves out the
// moments another program had the core's caches.
Hint TimeHint(HintRow& row, const StoneBoard& board, const std::vector<Point>& taken,
              const HintOptions& options, int repeats) {
  Hint hint;
  double least = 0;
  for (int r = 0; r < repeats; ++r) {
    const double start = ThreadMilliseconds();
    hint = FindHint(board, taken, options);
    const double ms = ThreadMilliseconds() - start;
    if (r == 0 || ms < least) least = ms;
  }
  row.ms.push_back(least);
  row.positions.push_back(static_cast<double>(hint.nodes));
  ++row.verdicts[static_cast<int>(hint.verdict)];
  if (hint.verdict == HintVerdict::TakeNext && hint.onLongest) ++row.longest;
  return hint;
}

void PrintHintRow(const HintRow& row) {
  std::printf("%-34s %6zu %9.3f %9.3f %10.0f %10.0f  ", row.title, row.ms.size(), Median(row.ms),
              *std::max_element(row.ms.begin(), row.ms.end()), Median(row.positions),
              *std::max_element(row.positions.begin(), row.positions.end()));
  const int* v = row.verdicts;
  std::printf("next %d (longest %d), no longer %d, never %d, not found %d", v[0], row.longest,
              v[1], v[2], v[3]);
  if (row.knowsExpected) std::printf("; as expected %d/%zu", row.expected, row.ms.size());
  std::printf("\n");
  std::fflush(stdout);
}

solver::PlayPosition PositionAfter(const StoneBoard& board, const std::vector<Point>& taken) {
  solver::PlayPosition position{board, taken.back(), std::nullopt};
  for (const Point& p : taken) position.remaining.Remove(p);
  if (taken.size() >= 2) {
    const Point before = taken[taken.size() - 2];
    position.incoming = rules::Step{taken.back().x - before.x, taken.back().y - before.y};
  }
  return position;
}

void HintBench(const HintOptions& options) {
  std::printf("\n-- hints (budget %llu positions, %llu of them for the longest)\n",
              static_cast<unsigned long long>(options.nodeBudget),
              static_cast<unsigned long long>(options.longestBudget));
  std::printf("%-34s %6s %9s %9s %10s %10s  %s\n", "position", "hints", "median ms", "worst ms",
              "median pos", "worst pos", "verdicts");

  // The bundled set: every step of the longest path, and every take there that leaves the
  // position past clearing (the solver, with a budget that always decides, tells which). Each
  // hint is timed five times, the least kept.
  HintRow onPath{"bundled set, on the longest path"};
  HintRow wrong{"bundled set, after a wrong take"};
  onPath.knowsExpected = wrong.knowsExpected = true;
  solver::Solver judge;
  const SolveOptions any = Options(1, false, 20'000'000);
  for (const StoneBoard& board : bench::BundledBoards("solver_bench")) {
    const std::vector<Point> path = solver::Solve(board).longestPath;
    for (size_t k = 0; k < path.size(); ++k) {
      const std::vector<Point> taken(path.begin(), path.begin() + static_cast<long>(k));
      const Hint hint = TimeHint(onPath, board, taken, options, 5);
      onPath.expected += hint.verdict == HintVerdict::TakeNext && hint.onLongest;
      for (const Point& take : LegalTakes(board, taken)) {
        std::vector<Point> after = taken;
        after.push_back(take);
        if (judge.SolveFrom(PositionAfter(board, after), any).clearable != Clearable::No) continue;
        const Hint afterWrong = TimeHint(wrong, board, after, options, 5);
        wrong.expected += afterWrong.verdict == HintVerdict::NoLongerClearable;
      }
    }
  }
  PrintHintRow(onPath);
  PrintHintRow(wrong);
  const double worst = std::max(*std::max_element(onPath.ms.begin(), onPath.ms.end()),
                                *std::max_element(wrong.ms.begin(), wrong.ms.end()));
  const bool met = onPath.expected == static_cast<int>(onPath.ms.size()) &&
                   wrong.expected == static_cast<int>(wrong.ms.size()) && worst < kFrameMs;
  std::printf("%-34s worst %.3f ms, goal each < %.0f ms and as expected: %s\n", "bundled set",
              worst, kFrameMs, met ? "met" : "NOT MET");

  // Large stages: 100-stone walks at every tenth step of the walk's own path, and after every
  // other take there, right or wrong (on boards this large the solver cannot always tell which);
  // and stones on random points, fresh and after two random takes. Timed once each.
  HintRow walkPath{"100-stone walks, on the walk's path"};
  HintRow walkOther{"100-stone walks, after another take"};
  for (const maker::Walk& walk : WalksWithPaths(100, 3, kBoardsPerGoal, kSeed + 3)) {
    for (size_t k = 0; k < walk.path.size(); k += 10) {
      const std::vector<Point> taken(walk.path.begin(), walk.path.begin() + static_cast<long>(k));
      TimeHint(walkPath, walk.board, taken, options, 1);
      for (const Point& take : LegalTakes(walk.board, taken)) {
        if (take == walk.path[k]) continue;
        std::vector<Point> after = taken;
        after.push_back(take);
        TimeHint(walkOther, walk.board, after, options, 1);
      }
    }
  }
  PrintHintRow(walkPath);
  PrintHintRow(walkOther);

  HintRow scattered{"25-60 scattered stones, under way"};
  maker::RandomSource random(kSeed + 4);
  for (int i = 0; i < 10 * kBoardsPerGoal; ++i) {
    const int stones = 25 + i % 36;
    StoneBoard board;
    while (board.Count() < stones)
      board.Put({random.Between(1, BoardSize), random.Between(1, BoardSize)});
    std::vector<Point> taken;
    for (int step = 0; step < 3; ++step) {
      TimeHint(scattered, board, taken, options, 1);
      const std::vector<Point> takes = LegalTakes(board, taken);
      if (takes.empty()) break;
      taken.push_back(takes[random.Below(static_cast<int>(takes.size()))]);
    }
  }
  PrintHintRow(scattered);
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t budget = 20'000'000;
  HintOptions hintOptions;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--show") == 0) showBoards = true;
    if (i + 1 < argc && std::strcmp(argv[i], "--budget") == 0) budget = std::strtoull(argv[++i], nullptr, 10);
    if (i + 1 < argc && std::strcmp(argv[i], "--only") == 0) only = argv[++i];
    if (i + 1 < argc && std::strcmp(argv[i], "--hint-budget") == 0)
      hintOptions.nodeBudget = std::strtoull(argv[++i], nullptr, 10);
    if (i + 1 < argc && std::strcmp(argv[i], "--hint-longest") == 0)
      hintOptions.longestBudget = std::strtoull(argv[++i], nullptr, 10);
  }

  std::vector<Goal> goals = {
      {"path", "clearing path, 100-stone walks", Walks(100, 2, kBoardsPerGoal, kSeed),
       Options(1, false, budget), Cleared, false, 1000},
      {"scatter", "cannot be cleared, 25-60 scattered", Scatters(5000, kSeed),
       Options(1, false, budget), ProvedNot, false, 1000, NoSearchOrClearable, 2 * kBoardsPerGoal},
      {"unique", "one path? 60-stone walks", Walks(60, 3, 2 * kBoardsPerGoal, kSeed + 1),
       Options(2, false, budget), CountedToTwo, false, 1000},
      {"full", "full answer, 40-stone walks", Walks(40, 4, 2 * kBoardsPerGoal, kSeed + 2),
       Options(1000, true, budget), FullAnswer, true, 100},
  };
  std::vector<std::string> lines;
  for (const Goal& goal : goals)
    if (only.empty() || only == goal.key) lines.push_back(Summary(goal));
  if (!lines.empty()) {
    std::printf("\n%-34s %7s %10s %9s %9s  %s\n", "goal", "answered", "positions", "median ms",
                "worst ms", "goal");
    for (const std::string& line : lines) std::printf("%s\n", line.c_str());
  }

  if (only.empty() || only == "set") {
    std::printf("\n-- the bundled set, full answers\n");
    const auto start = std::chrono::steady_clock::now();
    solver::Solver solver;
    uint64_t positions = 0;
    const std::vector<StoneBoard> set = bench::BundledBoards("solver_bench");
    for (const StoneBoard& board : set) positions += solver.Solve(board, Options(1000, true, budget)).nodes;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu puzzles  %llu positions  %.1f ms\n", set.size(),
                static_cast<unsigned long long>(positions), ms);
  }

  if (only.empty() || only == "hint") HintBench(hintOptions);
  return 0;
}
