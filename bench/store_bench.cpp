// Loading and saving the two data files at their largest: 100 puzzles of 100 stones, every
// puzzle cleared, so the record file holds a full path for each.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "store/data_file.h"
#include "store/puzzle_set_file.h"
#include "store/record_file.h"
#include "store/store.h"

namespace pebron {
namespace {

// The largest set the game can hold, every puzzle cleared.
StoredData LargestSet() {
  StoredData data;
  for (int p = 1; p <= MaxPuzzles; ++p) {
    Puzzle puzzle;
    puzzle.level = p % 5 + 1;
    puzzle.stoneTotal = MaxStones;
    Record record{true, "26-12-13", 1234, {}};
    for (int y = 1; y <= BoardSize; ++y)
      for (int x = 1; x <= BoardSize; ++x)
        if (static_cast<int>(record.path.size()) < MaxStones && (x + y + p) % 5 != 0) {
          puzzle.SetStone({x, y}, true);
          record.path.push_back({static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)});
        }
    data.set.puzzles.push_back(puzzle);
    data.records.ofPuzzles.push_back(record);
  }
  data.records.clearedCount = MaxPuzzles;
  return data;
}

struct Folder {
  std::string path;
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pebron-bench-XXXXXX").string();
    path = std::string(::mkdtemp(pattern.data())) + "/";
  }
  ~Folder() { std::filesystem::remove_all(path); }
};

// A folder holding the largest files, and a store that has loaded them.
struct Loaded {
  Folder folder;
  Store store{folder.path};
  explicit Loaded(benchmark::State& state) {
    const StoredData data = LargestSet();
    if (ReplaceDataFile(store.PuzzleSetPath(), FormatPuzzleSet(data.set)) ||
        ReplaceDataFile(store.RecordPath(), FormatRecords(data.records, data.set)) || store.LoadData())
      state.SkipWithError("could not write the files");
  }
};

void BM_LoadLargestFiles(benchmark::State& state) {
  Loaded loaded(state);
  for (auto _ : state) {
    if (loaded.store.LoadData()) state.SkipWithError("could not load the files");
    benchmark::DoNotOptimize(loaded.store.Set().Count());
  }
}
BENCHMARK(BM_LoadLargestFiles)->Unit(benchmark::kMillisecond);

void BM_SaveLargestSetAndRecords(benchmark::State& state) {
  Loaded loaded(state);
  for (auto _ : state)
    if (loaded.store.SavePuzzleSetAndRecords()) state.SkipWithError("could not write the files");
}
BENCHMARK(BM_SaveLargestSetAndRecords)->Unit(benchmark::kMillisecond);

// The write after every clear.
void BM_SaveLargestRecords(benchmark::State& state) {
  Loaded loaded(state);
  for (auto _ : state)
    if (loaded.store.SaveRecords()) state.SkipWithError("could not write the file");
}
BENCHMARK(BM_SaveLargestRecords)->Unit(benchmark::kMillisecond);

// Parsing and formatting alone, without the disk.
void BM_ParseAndFormatLargestFiles(benchmark::State& state) {
  const StoredData data = LargestSet();
  const std::string setText = FormatPuzzleSet(data.set);
  const std::string recordText = FormatRecords(data.records, data.set);
  for (auto _ : state) {
    PuzzleSet set;
    Records records;
    if (ParsePuzzleSet(setText, "MENDATA.txt", set) || ParseRecords(recordText, "MYDATA.txt", set, records))
      state.SkipWithError("the files did not parse");
    benchmark::DoNotOptimize(FormatPuzzleSet(set).size() + FormatRecords(records, set).size());
  }
}
BENCHMARK(BM_ParseAndFormatLargestFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pebron

BENCHMARK_MAIN();
