// The puzzle maker and the grade against their goals:
//   - a new puzzle of each level 1 to 5 (maker/puzzle_maker.h), made from seeds 1, 2, 3, ...:
//     goal for level 5: a median under 0.3 s and a 95th percentile under 1 s; every level is
//     reported, with the stones and grades its puzzles came out with;
//   - the grade for a player (maker/player_grade.h) of random walks of 40 to 60 stones, which
//     have far too many paths to be graded, and of the bundled set: goal: an answer, or "cannot",
//     within 100 ms each.
// Times are both the wall clock, which is what a player waits, and the processor time of the
// thread, which drifts less with the load of a shared machine; the load average is printed
// before and after.
//
//   maker_bench [--seeds N] [--only make|grade] [--level L]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "maker/player_grade.h"
#include "maker/puzzle_maker.h"
#include "maker/random_source.h"
#include "maker/random_walk.h"
#include "bench/bundled_boards.h"
#include "tools/puzzle_check.h"

namespace {

using namespace pebron;
using solver::StoneBoard;

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double WallMilliseconds() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

// The value below which `share` of the values lie (the nearest rank).
double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const size_t rank = static_cast<size_t>(std::max(1.0, std::ceil(share * values.size())));
  return values[std::min(rank, values.size()) - 1];
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Timings {
  std::vector<double> wall;
  std::vector<double> thread;
};

std::string Spread(const std::vector<double>& values) {
  char text[80];
  std::snprintf(text, sizeof text, "%8.1f %8.1f %8.1f", Median(values), Percentile(values, 0.95),
                *std::max_element(values.begin(), values.end()));
  return text;
}

// --- making

bool MakeLevel(int level, int seeds) {
  Timings times;
  std::vector<double> boards;
  int fewestStones = MaxStones, mostStones = 0, lowestGrade = 99, highestGrade = 0;
  for (int seed = 1; seed <= seeds; ++seed) {
    int counted = 0;
    const double wall = WallMilliseconds();
    const double thread = ThreadMilliseconds();
    const auto made = maker::MakePuzzle(level, static_cast<uint64_t>(seed), {},
                                        [&](const maker::MakingProgress& p) { counted = p.boardsCounted; });
    times.thread.push_back(ThreadMilliseconds() - thread);
    times.wall.push_back(WallMilliseconds() - wall);
    boards.push_back(counted);
    if (!made) {
      std::printf("level %d, seed %d: nothing made\n", level, seed);
      return false;
    }
    fewestStones = std::min(fewestStones, made->board.Count());
    mostStones = std::max(mostStones, made->board.Count());
    lowestGrade = std::min(lowestGrade, made->grade.grade);
    highestGrade = std::max(highestGrade, made->grade.grade);
  }
  const bool goal = level == maker::kHighestMadeLevel;
  const bool met = Median(times.wall) < 300 && Percentile(times.wall, 0.95) < 1000;
  std::printf("%5d %5d %s  %s  %7.0f %6d-%-3d %4d-%-3d %s\n", level, seeds,
              Spread(times.wall).c_str(), Spread(times.thread).c_str(), Median(boards),
              fewestStones, mostStones, lowestGrade, highestGrade,
              goal ? (met ? "met" : "NOT MET") : "");
  std::fflush(stdout);
  return !goal || met;
}

// --- grading

bool GradeAll(const char* title, const std::vector<StoneBoard>& boards) {
  Timings times;
  int graded = 0;
  for (const StoneBoard& board : boards) {
    const double wall = WallMilliseconds();
    const double thread = ThreadMilliseconds();
    const maker::PlayerGrade grade = maker::GradeForPlayer(board);
    times.thread.push_back(ThreadMilliseconds() - thread);
    times.wall.push_back(WallMilliseconds() - wall);
    graded += grade.complete;
  }
  const double worst = *std::max_element(times.wall.begin(), times.wall.end());
  std::printf("%-34s %3zu %6d  %s  %s  %s\n", title, boards.size(), graded,
              Spread(times.wall).c_str(), Spread(times.thread).c_str(),
              worst < 100 ? "met" : "NOT MET");
  std::fflush(stdout);
  return worst < 100;
}

std::vector<StoneBoard> Walks(int stones, int count, uint64_t seed) {
  maker::RandomSource random(seed);
  std::vector<StoneBoard> boards;
  while (static_cast<int>(boards.size()) < count) {
    // Short moves pack the most stones in, long ones spread them: both kinds.
    const int longestStep = boards.size() % 2 ? 2 : 4;
    const auto walk = maker::PatientWalk(random, {stones, BoardSize, BoardSize, longestStep}, 100'000);
    if (walk) boards.push_back(walk->board);
  }
  return boards;
}

}  // namespace

int main(int argc, char** argv) {
  int seeds = 100;
  int onlyLevel = 0;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--seeds") && i + 1 < argc) {
      seeds = std::max(1, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) {
      only = argv[++i];
    } else if (!std::strcmp(argv[i], "--level") && i + 1 < argc) {
      onlyLevel = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: maker_bench [--seeds N] [--only make|grade] [--level L]\n");
      return 2;
    }
  }
  std::printf("load average before: %s\n", LoadAverage().c_str());
  bool met = true;
  if (only.empty() || only == "make") {
    std::printf("-- a new puzzle of each level, seeds 1 to %d; ms: median, 95th percentile, most\n",
                seeds);
    std::printf("level seeds    wall ms: med      p95      max   thread ms: med      p95      max"
                "  boards stones    grades\n");
    for (int level = 1; level <= maker::kHighestMadeLevel; ++level)
      if (onlyLevel == 0 || onlyLevel == level) met = MakeLevel(level, seeds) && met;
    std::printf("goal for level 5: median < 300 ms and 95th percentile < 1000 ms, wall clock\n");
  }
  if (only.empty() || only == "grade") {
    std::printf("-- the grade for a player, at most %zu positions remembered; ms: median, 95th "
                "percentile, most\n",
                maker::kGradePositions);
    std::printf("%-34s %3s %6s     wall: med      p95      max  thread: med      p95      max  "
                "goal: each < 100 ms\n",
                "boards", "n", "graded");
    for (const int stones : {40, 50, 60}) {
      const std::string title = "random walks of " + std::to_string(stones) + " stones";
      met = GradeAll(title.c_str(), Walks(stones, 20, 20250 + stones)) && met;
    }
    met = GradeAll("the bundled set", bench::BundledBoards("maker_bench")) && met;
  }
  std::printf("load average after: %s\n", LoadAverage().c_str());
  return met ? 0 : 1;
}
