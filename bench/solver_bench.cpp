// The solver against the four questions an author's stage may ask of it, on boards this program
// makes itself from a fixed seed, and over the bundled set:
//   - a clearing path of a 100-stone walk                    goal: under 1 s each
//   - "cannot be cleared" for random scatters of 25–60 stones goal: under 1 s each
//   - whether a 60-stone walk has one clearing path (count to 2) goal: under 1 s each
//   - the full answer of a 40-stone walk (count to 1000, the exact longest) goal: median under 100 ms
// A walk is a random legal path over the whole board (tools/random_walk.h), so it can be cleared;
// a scatter puts its stones on random points. Each board is solved by a fresh solver, as one run
// of pebron-check does, and timed once; positions searched are printed beside the times, since
// they do not drift with the load of the machine.
//
//   solver_bench [--budget N] [--only GOAL] [--show]   (GOAL: path, scatter, unique, full, set)
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "solver/solver.h"
#include "store/data_file.h"
#include "store/puzzle_set_file.h"
#include "tools/puzzle_check.h"
#include "tools/random_source.h"
#include "tools/random_walk.h"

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
  tools::RandomSource random(seed);
  std::vector<StoneBoard> boards;
  while (static_cast<int>(boards.size()) < count) {
    const auto walk = tools::PatientWalk(random, {stones, BoardSize, BoardSize, longestStep}, 100'000);
    if (walk) boards.push_back(walk->board);
  }
  return boards;
}

// Stones on random points, 25 to 60 of them, in turn.
std::vector<StoneBoard> Scatters(int count, uint64_t seed) {
  tools::RandomSource random(seed);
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

std::vector<StoneBoard> BundledSet() {
  const std::string path = PEBRON_ASSETS_DIR "MENDATA.txt";
  std::string text;
  bool exists = false;
  PuzzleSetContents set;
  if (ReadDataFile(path, text, exists) || !exists || ParsePuzzleSet(text, path, set)) {
    std::fprintf(stderr, "solver_bench: cannot read %s\n", path.c_str());
    std::exit(1);
  }
  std::vector<StoneBoard> boards;
  for (const StoredPuzzle& puzzle : set.puzzles) boards.push_back(tools::StonesOf(puzzle));
  return boards;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t budget = 20'000'000;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--show") == 0) showBoards = true;
    if (i + 1 < argc && std::strcmp(argv[i], "--budget") == 0) budget = std::strtoull(argv[++i], nullptr, 10);
    if (i + 1 < argc && std::strcmp(argv[i], "--only") == 0) only = argv[++i];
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
    const std::vector<StoneBoard> set = BundledSet();
    for (const StoneBoard& board : set) positions += solver.Solve(board, Options(1000, true, budget)).nodes;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu puzzles  %llu positions  %.1f ms\n", set.size(),
                static_cast<unsigned long long>(positions), ms);
  }
  return 0;
}
