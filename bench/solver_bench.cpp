// The solver: the bundled set answered in full (clearable, paths counted up to 1000, the longest
// length), and puzzles of a hundred stones (bench/hundred_stones.txt, four random walks made by
// `pebron-generate --stones 100 --count 4 --seed 7`), whose paths are far too many to count but
// whose first path must still come quickly.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "solver/solver.h"
#include "store/data_file.h"
#include "store/puzzle_set_file.h"
#include "tools/puzzle_check.h"

namespace {

using namespace pebron;
using solver::Solution;
using solver::SolveOptions;
using solver::Solver;
using solver::StoneBoard;

std::vector<StoneBoard> LoadSet(const std::string& path) {
  std::string text;
  bool exists = false;
  PuzzleSetContents set;
  if (ReadDataFile(path, text, exists) || !exists || ParsePuzzleSet(text, path, set)) {
    std::cerr << "solver_bench: cannot read " << path << "\n";
    std::exit(1);
  }
  std::vector<StoneBoard> boards;
  for (const StoredPuzzle& puzzle : set.puzzles) boards.push_back(tools::StonesOf(puzzle));
  return boards;
}

const std::vector<StoneBoard>& BundledSet() {
  static const std::vector<StoneBoard> boards = LoadSet(PEBRON_ASSETS_DIR "MENDATA.txt");
  return boards;
}

const std::vector<StoneBoard>& HundredStones() {
  static const std::vector<StoneBoard> boards = LoadSet(PEBRON_BENCH_DIR "hundred_stones.txt");
  return boards;
}

SolveOptions FullAnswers() {
  SolveOptions options;
  options.pathCap = 1000;
  options.findLongest = true;
  return options;
}

SolveOptions FirstPath() {
  SolveOptions options;
  options.pathCap = 1;
  options.findLongest = false;
  return options;
}

// Solves every board once per iteration. A kept solver has grown its table before the timing
// starts; `fresh` makes a new solver each time instead, table and all, as one run of
// pebron-check does.
void SolveAll(benchmark::State& state, const std::vector<StoneBoard>& boards,
              const SolveOptions& options, bool fresh) {
  Solver kept;
  if (!fresh)
    for (const StoneBoard& board : boards) kept.Solve(board, options);
  uint64_t positions = 0;
  for (auto _ : state) {
    Solver once;
    Solver& solver = fresh ? once : kept;
    for (const StoneBoard& board : boards) {
      const Solution solution = solver.Solve(board, options);
      if (solution.clearable != solver::Clearable::Yes)
        state.SkipWithError("a puzzle was not cleared");
      positions += solution.nodes;
      benchmark::DoNotOptimize(solution);
    }
  }
  state.counters["puzzles"] = static_cast<double>(boards.size());
  state.counters["positions"] =
      benchmark::Counter(static_cast<double>(positions), benchmark::Counter::kAvgIterations);
  state.counters["positions/s"] =
      benchmark::Counter(static_cast<double>(positions), benchmark::Counter::kIsRate);
}

void BM_BundledSetFullAnswers(benchmark::State& state) {
  SolveAll(state, BundledSet(), FullAnswers(), false);
}
BENCHMARK(BM_BundledSetFullAnswers)->Unit(benchmark::kMillisecond);

void BM_BundledSetFullAnswersFreshSolver(benchmark::State& state) {
  SolveAll(state, BundledSet(), FullAnswers(), true);
}
BENCHMARK(BM_BundledSetFullAnswersFreshSolver)->Unit(benchmark::kMillisecond);

void BM_BundledSetFirstPaths(benchmark::State& state) {
  SolveAll(state, BundledSet(), FirstPath(), false);
}
BENCHMARK(BM_BundledSetFirstPaths)->Unit(benchmark::kMicrosecond);

void BM_HundredStonesFirstPath(benchmark::State& state) {
  SolveAll(state, {HundredStones().at(state.range(0))}, FirstPath(), false);
}
BENCHMARK(BM_HundredStonesFirstPath)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_HundredStonesCountTo1000(benchmark::State& state) {
  SolveOptions options = FirstPath();
  options.pathCap = 1000;
  SolveAll(state, {HundredStones().at(state.range(0))}, options, false);
}
BENCHMARK(BM_HundredStonesCountTo1000)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The full answer cannot finish on these; a budget of a million positions measures the pace.
void BM_HundredStonesFullSearchMillionPositions(benchmark::State& state) {
  SolveOptions options = FullAnswers();
  options.nodeBudget = 1'000'000;
  SolveAll(state, {HundredStones().at(state.range(0))}, options, false);
}
BENCHMARK(BM_HundredStonesFullSearchMillionPositions)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
