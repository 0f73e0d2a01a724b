// Runs one write of both data files on a folder, as the game does, for pair_write_strace_test to
// kill or fail at a system call of its choice under strace.
//
//   pair_write_helper WRITE FOLDER BUNDLED_SET WHEN
//
// WRITE is save, reset-records, reset-stage, restore-bundled or set-records-aside. Exits 0 when
// the write reported success, 1 when it reported a failure, 2 when the folder did not load.
#include <cstdio>
#include <ctime>
#include <string>

#include "store/store.h"

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  const std::string write = argv[1];
  pebron::Store store(argv[2]);
  store.SetBundledSet(argv[3]);
  const bool damagedRecords = write == "set-records-aside";
  if (static_cast<bool>(store.LoadData()) != damagedRecords) return 2;
  const std::time_t when = std::stoll(argv[4]);  // the dated names' moment
  pebron::Store::KeptFiles kept;
  std::optional<pebron::StoreError> error;
  if (write == "save") {
    // A second puzzle of one stone, as the editor's save appends one.
    pebron::Puzzle second;
    second.stoneTotal = 1;
    second.SetStone({1, 1}, true);
    error = store.SaveStage(1, second);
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
