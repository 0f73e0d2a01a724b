// Loading and saving the two data files at their largest: 100 puzzles of 100 stones, every
// puzzle cleared, so the record file holds a full path for each.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "store/game_data.h"
#include "store/puzzle_set_file.h"
#include "store/record_file.h"
#include "store/store.h"

namespace pebron {
namespace {

// Fills `data` with the largest set the game can hold.
void MakeLargestSet(GameData& data) {
  data.PuzzleCount = MaxPuzzles;
  data.ClearedCount = MaxPuzzles;
  for (int p = 1; p <= MaxPuzzles; ++p) {
    data.PuzzleLevel[p] = p % 5 + 1;
    data.StoneTotal[p] = MaxStones;
    int placed = 0;
    for (int y = 1; y <= BoardSize; ++y) {
      std::string row(BoardSize, '0');
      for (int x = 1; x <= BoardSize; ++x)
        if (placed < MaxStones && (x + y + p) % 5 != 0) {
          row[x - 1] = '1';
          ++placed;
          data.RecordPathX[p][placed] = x;
          data.RecordPathY[p][placed] = y;
        }
      data.PuzzleRows[p][y] = row;
    }
    data.ClearFlag[p] = 1;
    data.ClearDate[p] = "26-12-13";
    data.RecordLength[p] = 1234;
  }
}

struct Folder {
  std::string path;
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pebron-bench-XXXXXX").string();
    path = std::string(::mkdtemp(pattern.data())) + "/";
  }
  ~Folder() { std::filesystem::remove_all(path); }
};

void BM_LoadLargestFiles(benchmark::State& state) {
  Folder folder;
  auto written = std::make_unique<GameData>();
  MakeLargestSet(*written);
  Store writer(*written, folder.path);
  if (writer.SavePuzzleSetAndRecords()) state.SkipWithError("could not write the files");
  auto data = std::make_unique<GameData>();
  Store store(*data, folder.path);
  for (auto _ : state) {
    if (store.LoadData()) state.SkipWithError("could not load the files");
    benchmark::DoNotOptimize(data->PuzzleCount);
  }
}
BENCHMARK(BM_LoadLargestFiles)->Unit(benchmark::kMillisecond);

void BM_SaveLargestSetAndRecords(benchmark::State& state) {
  Folder folder;
  auto data = std::make_unique<GameData>();
  MakeLargestSet(*data);
  Store store(*data, folder.path);
  for (auto _ : state)
    if (store.SavePuzzleSetAndRecords()) state.SkipWithError("could not write the files");
}
BENCHMARK(BM_SaveLargestSetAndRecords)->Unit(benchmark::kMillisecond);

// The write after every clear.
void BM_SaveLargestRecords(benchmark::State& state) {
  Folder folder;
  auto data = std::make_unique<GameData>();
  MakeLargestSet(*data);
  Store store(*data, folder.path);
  for (auto _ : state)
    if (store.SaveRecords()) state.SkipWithError("could not write the file");
}
BENCHMARK(BM_SaveLargestRecords)->Unit(benchmark::kMillisecond);

// Parsing and formatting alone, without the disk.
void BM_ParseAndFormatLargestFiles(benchmark::State& state) {
  auto data = std::make_unique<GameData>();
  MakeLargestSet(*data);
  const std::string setText = FormatPuzzleSet(*data);
  const std::string recordText = FormatRecords(*data);
  for (auto _ : state) {
    PuzzleSetContents set;
    RecordContents records;
    if (ParsePuzzleSet(setText, "MENDATA.txt", set) || ParseRecords(recordText, "MYDATA.txt", set, records))
      state.SkipWithError("the files did not parse");
    benchmark::DoNotOptimize(FormatPuzzleSet(*data).size() + FormatRecords(*data).size());
  }
}
BENCHMARK(BM_ParseAndFormatLargestFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pebron

BENCHMARK_MAIN();
