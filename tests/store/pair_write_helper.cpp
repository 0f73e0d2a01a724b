// Runs one write of both data files on a folder, as the game does, for pair_write_strace_test to
// kill or fail at a system call of its choice under strace.
//
//   pair_write_helper WRITE FOLDER BUNDLED_SET WHEN
//
// WRITE is save, reset-records, reset-stage, restore-bundled or set-records-aside. Exits 0 when
// the write reported success, 1 when it reported a failure, 2 when the folder did not load.
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "store/game_data.h"
#include "store/store.h"

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  const std::string write = argv[1];
  auto data = std::make_unique<pebron::GameData>();
  pebron::Store store(*data, argv[2]);
  store.SetBundledSet(argv[3]);
  const bool damagedRecords = write == "set-records-aside";
  if (static_cast<bool>(store.LoadData()) != damagedRecords) return 2;
  const std::time_t when = std::stoll(argv[4]);  // the dated names' moment
  pebron::Store::KeptFiles kept;
  std::optional<pebron::StoreError> error;
  if (write == "save") {
    pebron::GameData& d = *data;
    d.PuzzleCount = 2;
    d.PuzzleLevel[2] = 1;
    d.StoneTotal[2] = 1;
    for (int y = 1; y <= 16; ++y) d.PuzzleRows[2][y] = "0000000000000000";
    d.PuzzleRows[2][1] = "1000000000000000";
    error = store.SavePuzzleSetAndRecords();
  } else if (write == "reset-records") {
    error = store.ResetRecords(when, kept);
  } else if (write == "reset-stage") {
    error = store.ResetStageData(when, kept);
  } else if (write == "restore-bundled") {
    error = store.RestoreBundledSet(when, kept);
  } else if (write == "set-records-aside") {
    std::string aside;
    error = store.SetRecordFileAside(when, aside);
  } else {
    return 2;
  }
  if (error) std::fprintf(stderr, "%s\n", error->Message().c_str());
  return error ? 1 : 0;
}
