// Every write that changes both data files (the editor's save, the two resets, the return to
// the bundled set, and a damaged record file behind a link set aside), killed or failed at every
// one of its steps, with plain files and with links into another folder: the next start finds
// the old pair or the new pair, never a mix, plays with it, and every byte of the pair that is
// not in place is kept where the write keeps it. A failure that is reported as changing nothing
// has changed nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "store/data_file.h"
#include "store/file_commit.h"
#include "store/game_data.h"
#include "store/store.h"
#include "support/sample_files.h"

namespace pebron {
namespace {

using testing::Crlf;
using testing::OnePuzzleSet;
using testing::SetPuzzleLines;
using testing::TempFolder;
namespace fs = std::filesystem;

const std::string kRecords = testing::OnePuzzleClearedRecords();
const std::string kDamagedRecords = "1\r\n7,\"07-08-16\",3\r\n";
// The bundled set: puzzle 1 the same as the player's, so that its record goes with it.
const std::string kBundled = Crlf("2\n" + SetPuzzleLines(1, 4, testing::kHook) + SetPuzzleLines(2, 1, {"o"}));

std::time_t Noon() {
  std::tm noon{};
  noon.tm_year = 2026 - 1900;
  noon.tm_mon = 11;
  noon.tm_mday = 14;
  noon.tm_hour = 12;
  noon.tm_min = 5;
  noon.tm_sec = 9;
  noon.tm_isdst = -1;
  return std::mktime(&noon);
}

// The player's folder, its files plain or links into a synced folder.
struct Folders {
  TempFolder folder;
  TempFolder synced;
  TempFolder shared;
  bool linked;

  Folders(bool linked, const std::string& records) : linked(linked) {
    shared.Write("MENDATA.txt", kBundled);
    if (!linked) {
      folder.Write("MENDATA.txt", OnePuzzleSet());
      folder.Write("MYDATA.txt", records);
      return;
    }
    synced.Write("set.txt", OnePuzzleSet());
    synced.Write("records.txt", records);
    fs::create_symlink(synced.File("set.txt"), folder.File("MENDATA.txt"));
    fs::create_symlink("../" + fs::path(synced.Path()).parent_path().filename().string() + "/records.txt",
                       folder.File("MYDATA.txt"));
  }
  // Where the data files' bytes are.
  const TempFolder& Files() const { return linked ? synced : folder; }
  std::string SetName() const { return linked ? "set.txt" : "MENDATA.txt"; }
  std::string RecordsName() const { return linked ? "records.txt" : "MYDATA.txt"; }
  std::string Set() const { return Files().Read(SetName()); }
  std::string Records() const { return Files().Exists(RecordsName()) ? Files().Read(RecordsName()) : "(none)"; }
  // Everything in both folders, the links included.
  std::map<std::string, std::string> Snapshot() const {
    auto all = folder.Snapshot();
    for (const auto& [name, bytes] : synced.Snapshot()) all["synced/" + name] = bytes;
    return all;
  }
};

// One write of both files, run on a store that has loaded the folder.
struct PairWrite {
  const char* name;
  bool damagedRecords;  // the folder holds a damaged record file, which the write sets aside
  bool keepsOld;        // the old files are kept under dated names
  std::function<std::optional<StoreError>(Store&, GameData&)> run;
};

void AddPuzzle(GameData& d) {
  d.PuzzleCount = 2;
  d.PuzzleLevel[2] = 1;
  d.StoneTotal[2] = 1;
  for (int y = 1; y <= 16; ++y) d.PuzzleRows[2][y] = "0000000000000000";
  d.PuzzleRows[2][1] = "1000000000000000";
}

const PairWrite kWrites[] = {
    {"the editor's save", false, false,
     [](Store& store, GameData& d) {
       AddPuzzle(d);
       return store.SavePuzzleSetAndRecords();
     }},
    {"the records reset", false, true,
     [](Store& store, GameData&) {
       Store::KeptFiles kept;
       return store.ResetRecords(Noon(), kept);
     }},
    {"the stage data reset", false, true,
     [](Store& store, GameData&) {
       Store::KeptFiles kept;
       return store.ResetStageData(Noon(), kept);
     }},
    {"back to the bundled set", false, true,
     [](Store& store, GameData&) {
       Store::KeptFiles kept;
       return store.RestoreBundledSet(Noon(), kept);
     }},
    {"a damaged record file set aside", true, true,
     [](Store& store, GameData&) {
       std::string aside;
       return store.SetRecordFileAside(Noon(), aside);
     }},
};

// The fault: at the `g_at`th step of the write, kill the process or fail the step with `g_errno`.
int g_at = 0;
int g_seen = 0;
int g_errno = 0;
int FaultAtStep(ReplaceStep) {
  if (++g_seen != g_at) return 0;
  if (g_errno == 0) ::raise(SIGKILL);
  return g_errno;
}

// Loads the folder as the game does before a write: a damaged record file is not loaded.
void Load(Store& store, bool damagedRecords) {
  if (damagedRecords) {
    ASSERT_TRUE(store.LoadData());
  } else {
    ASSERT_FALSE(store.LoadData());
  }
}

// The next start, as the game runs it: the write settled, leftovers removed, both files loaded.
void NextStart(const Folders& f, const std::string& trace) {
  auto data = std::make_unique<GameData>();
  Store store(*data, f.folder.Path());
  const auto settled = store.SettleInterruptedWrite();
  ASSERT_FALSE(settled) << trace << ": " << settled->Message();
  store.RemoveLeftoverTemporaryFiles();
  const auto loaded = store.LoadData();
  // The damaged record file, where it is still in place, is what the start then offers to set
  // aside again.
  if (loaded && loaded->kind == StoreError::Kind::Damaged && f.Records() == kDamagedRecords) return;
  ASSERT_FALSE(loaded) << trace << ": " << loaded->Message();
}

struct Pair {
  std::string set;
  std::string records;
  bool operator==(const Pair&) const = default;
};

// What the write makes when nothing goes wrong.
Pair NewPair(const PairWrite& write, bool linked) {
  Folders f(linked, write.damagedRecords ? kDamagedRecords : kRecords);
  auto data = std::make_unique<GameData>();
  Store store(*data, f.folder.Path());
  store.SetBundledSet(f.shared.File("MENDATA.txt"));
  Load(store, write.damagedRecords);
  EXPECT_FALSE(write.run(store, *data));
  return {f.Set(), f.Records()};
}

// After the next start: the old or the new pair in place, the links as they were and leading
// to files, no file of the write's own left, and, where the new pair is in place and the write
// keeps the old files, the old bytes kept whole under their dated names.
void ExpectOldOrNewPair(const Folders& f, const PairWrite& write, const Pair& old, const Pair& fresh,
                        const std::string& trace) {
  const Pair now{f.Set(), f.Records()};
  ASSERT_TRUE(now == old || now == fresh) << trace << ": a mix\n" << now.set << "\n---\n" << now.records;
  if (f.linked) {
    EXPECT_EQ(fs::read_symlink(f.folder.File("MENDATA.txt")), f.synced.File("set.txt")) << trace;
    EXPECT_TRUE(fs::exists(f.folder.File("MYDATA.txt"))) << trace << ": the link leads nowhere";
  }
  size_t kept = 0;
  for (const auto& [name, bytes] : f.Snapshot()) {
    EXPECT_FALSE(name.find(".pebron.journal") != std::string::npos || name.find("/.") != std::string::npos ||
                 name.starts_with("."))
        << trace << ": " << name << " left behind";
    if (name.find("-20261214-120509") == std::string::npos) continue;
    ++kept;
    EXPECT_TRUE(now == fresh) << trace << ": " << name << " kept though the write did not happen";
    const bool isSet = name.find("MENDATA") != std::string::npos || name.find("set") != std::string::npos;
    EXPECT_EQ(bytes, "file " + (isSet ? old.set : old.records)) << trace << ": " << name;
  }
  if (now == fresh && write.keepsOld && !(now == old)) {
    EXPECT_GE(kept, 1u) << trace << ": the old files went";
  }
}

// Hundreds of writes, each flushed to the disk several times: on a memory file system where one
// can be mounted (as root), where a flush costs nothing, the faults are the same.
class PairWriteFaults : public ::testing::TestWithParam<bool> {
 protected:
  static void SetUpTestSuite() {
    memory_ = new TempFolder;
    if (::mount("tmpfs", memory_->Path().c_str(), "tmpfs", 0, "size=64m") != 0) return;
    mounted_ = true;
    const char* previous = std::getenv("TMPDIR");
    previousTemporary_ = previous ? previous : "";
    ::setenv("TMPDIR", memory_->Path().c_str(), 1);
  }
  static void TearDownTestSuite() {
    if (mounted_) {
      if (previousTemporary_.empty()) ::unsetenv("TMPDIR");
      else ::setenv("TMPDIR", previousTemporary_.c_str(), 1);
      ::umount(memory_->Path().c_str());
    }
    delete memory_;
  }

 private:
  static inline TempFolder* memory_ = nullptr;
  static inline bool mounted_ = false;
  static inline std::string previousTemporary_;
};

TEST_P(PairWriteFaults, AKillAtEveryStepLeavesTheOldOrTheNewPair) {
  const bool linked = GetParam();
  for (const PairWrite& write : kWrites) {
    const Pair fresh = NewPair(write, linked);
    for (int at = 1;; ++at) {
      const std::string trace = std::string(write.name) + (linked ? ", linked" : "") + ", killed at step " + std::to_string(at);
      Folders f(linked, write.damagedRecords ? kDamagedRecords : kRecords);
      const Pair old{f.Set(), f.Records()};
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        auto data = std::make_unique<GameData>();
        Store store(*data, f.folder.Path());
        store.SetBundledSet(f.shared.File("MENDATA.txt"));
        if (write.damagedRecords != static_cast<bool>(store.LoadData())) std::_Exit(3);
        g_at = at;
        g_seen = 0;
        g_errno = 0;
        SetReplaceFaultForTesting(FaultAtStep);
        write.run(store, *data);
        std::_Exit(0);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << trace;
      // Even before the next start, no link leads nowhere: a data file's name is never missing.
      if (linked) {
        EXPECT_TRUE(fs::exists(f.folder.File("MENDATA.txt"))) << trace << ": the set's link leads nowhere";
        EXPECT_TRUE(fs::exists(f.folder.File("MYDATA.txt"))) << trace << ": the records' link leads nowhere";
      }
      NextStart(f, trace);
      ExpectOldOrNewPair(f, write, old, fresh, trace);
      if (WIFEXITED(status)) {
        // Past the last step: the write ran whole.
        EXPECT_EQ((Pair{f.Set(), f.Records()}), fresh) << trace;
        EXPECT_GT(at, write.keepsOld && !write.damagedRecords ? 8 : 1) << trace << ": too few steps to be the whole write";
        break;
      }
    }
  }
}

TEST_P(PairWriteFaults, AFailureAtEveryStepLeavesTheOldOrTheNewPairAndSaysWhich) {
  const bool linked = GetParam();
  for (const PairWrite& write : kWrites) {
    const Pair fresh = NewPair(write, linked);
    for (const int error : {EIO, ENOSPC}) {
      for (int at = 1;; ++at) {
        const std::string trace = std::string(write.name) + (linked ? ", linked" : "") + ", " +
                                  (error == EIO ? "EIO" : "ENOSPC") + " at step " + std::to_string(at);
        Folders f(linked, write.damagedRecords ? kDamagedRecords : kRecords);
        const Pair old{f.Set(), f.Records()};
        auto data = std::make_unique<GameData>();
        Store store(*data, f.folder.Path());
        store.SetBundledSet(f.shared.File("MENDATA.txt"));
        Load(store, write.damagedRecords);
        g_at = at;
        g_seen = 0;
        g_errno = error;
        SetReplaceFaultForTesting(FaultAtStep);
        const auto result = write.run(store, *data);
        SetReplaceFaultForTesting(nullptr);
        const bool reached = g_seen >= at;

        // What the game tells the player is what is on disk now.
        const Pair now{f.Set(), f.Records()};
        if (!result) {
          EXPECT_TRUE(now == fresh) << trace << ": reported done, but the new pair is not in place";
        } else if (result->kind == StoreError::Kind::Unsettled) {
          EXPECT_FALSE(result->filesNow.empty()) << trace;
          EXPECT_NE(result->Message().find("次に起動したときに"), std::string::npos) << trace;
          EXPECT_EQ(store.SaveRecords()->kind, StoreError::Kind::NotWritten) << trace << ": still writing";
        } else {
          EXPECT_TRUE(now == old) << trace << ": reported as changing nothing, but something changed";
          EXPECT_EQ(result->systemError, error) << trace << ": " << result->Message();
        }
        NextStart(f, trace);
        ExpectOldOrNewPair(f, write, old, fresh, trace);
        if (!reached) {
          EXPECT_FALSE(result) << trace;
          break;
        }
      }
    }
  }
}

// The same writes in a real process of their own, killed (SIGKILL) or failed (EIO) by strace at
// each call of each system call that renames, links, removes or flushes a file.
std::string RunCommand(const std::string& command) {
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = ::pclose(pipe);
    output += "\nstatus " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  }
  return output;
}

TEST_P(PairWriteFaults, AProcessKilledOrFailedAtEachSystemCallByStrace) {
  if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
  const bool linked = GetParam();
  const char* const modes[] = {"save", "reset-records", "reset-stage", "restore-bundled", "set-records-aside"};
  for (size_t w = 0; w < std::size(kWrites); ++w) {
    const PairWrite& write = kWrites[w];
    const Pair fresh = NewPair(write, linked);
    for (const char* call : {"rename", "renameat2", "link", "unlink", "fsync"}) {
      const auto command = [&](const Folders& f, const std::string& inject) {
        // LeakSanitizer, in a sanitizer build, cannot work under strace's ptrace.
        return "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" strace -f -qq -o " + f.shared.File("trace") + " -e trace=" + call + inject + " " +
               PEBRON_PAIR_WRITE_HELPER + " " + modes[w] + " " + f.folder.Path() + " " + f.shared.File("MENDATA.txt") +
               " " + std::to_string(Noon()) + " 2>&1";
      };
      // How many times the write makes that call.
      int calls = 0;
      {
        Folders f(linked, write.damagedRecords ? kDamagedRecords : kRecords);
        const std::string output = RunCommand(command(f, ""));
        ASSERT_NE(output.find("status 0"), std::string::npos) << output;
        const std::string trace = f.shared.Read("trace");
        for (size_t at = 0; (at = trace.find(std::string(call) + "(", at)) != std::string::npos; ++at) ++calls;
      }
      for (int at = 1; at <= calls; ++at) {
        for (const char* fault : {"signal=SIGKILL", "error=EIO"}) {
          const std::string trace = std::string(write.name) + (linked ? ", linked" : "") + ", " + fault + " at " +
                                    call + " " + std::to_string(at);
          Folders f(linked, write.damagedRecords ? kDamagedRecords : kRecords);
          const Pair old{f.Set(), f.Records()};
          const std::string output =
              RunCommand(command(f, std::string(" -e inject=") + call + ":" + fault + ":when=" + std::to_string(at)));
          if (std::string(fault) == "error=EIO") {
            // What the process said is what is on disk.
            const Pair now{f.Set(), f.Records()};
            if (output.ends_with("status 0")) {
              EXPECT_TRUE(now == fresh) << trace << "\n" << output;
            } else if (output.find("次に起動したときに") == std::string::npos) {
              EXPECT_TRUE(now == old) << trace << "\n" << output;
            }
          } else {
            EXPECT_EQ(output.find("status 0"), std::string::npos) << trace << ": not killed";
          }
          NextStart(f, trace);
          ExpectOldOrNewPair(f, write, old, fresh, trace);
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PlainAndLinked, PairWriteFaults, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Linked" : "Plain"; });

// A journal damaged by hand or by the disk is reported with its name and line, and nothing is
// renamed or removed on its word; a journal that names files of no write of the game's is
// damaged too.
TEST(SettleInterruptedCommit, ADamagedJournalIsReportedAndTouchesNothing) {
  struct Case {
    const char* name;
    std::string text;
    int line;
  };
  const Case cases[] = {
      {"garbage", "\x01\x02\n", 1},
      {"cut short", "pebron journal 1\nfile MENDATA.txt\nnew .MENDATA.txt.Ab12Cd\n", 4},
      {"a name that leads out of the folder", "pebron journal 1\nfile ../MENDATA.txt\nnew .MENDATA.txt.Ab12Cd\nold -\nkeep no\nend\n", 2},
      {"an old file not kept that is the player's", "pebron journal 1\nfile MENDATA.txt\nnew .MENDATA.txt.Ab12Cd\nold MENDATA-20261214-120509.txt\nkeep no\nend\n", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    folder.Write("MENDATA.txt", OnePuzzleSet());
    folder.Write("MENDATA-20261214-120509.txt", "the player's");
    folder.Write(".MENDATA.txt.Ab12Cd", "half");
    folder.Write(".pebron.journal", c.text);
    const auto before = folder.Snapshot();
    const auto error = SettleInterruptedCommit(folder.Path());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, StoreError::Kind::Damaged);
    EXPECT_EQ(error->line, c.line);
    EXPECT_NE(error->Message().find("「.pebron.journal」"), std::string::npos) << error->Message();
    EXPECT_EQ(folder.Snapshot(), before);
  }
}

// A start that cannot settle the write keeps every file the journal names, and says where each
// one is.
TEST(SettleInterruptedCommit, FilesThatCannotBePutTogetherAreNamedAndKept) {
  TempFolder folder;
  // The set's new file is gone, and its old one too: neither pair can be made.
  folder.Write("MYDATA.txt", kRecords);
  folder.Write(".MYDATA.txt.Zz99Aa", "new records");
  folder.Write(".pebron.journal",
               "pebron journal 1\nfile MENDATA.txt\nnew .MENDATA.txt.Ab12Cd\nold MENDATA-20261214-120509.txt\nkeep yes\n"
               "file MYDATA.txt\nnew .MYDATA.txt.Zz99Aa\nold -\nkeep no\nend\n");
  const auto before = folder.Snapshot();
  auto data = std::make_unique<GameData>();
  Store store(*data, folder.Path());
  const auto error = store.SettleInterruptedWrite();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind, StoreError::Kind::Unsettled);
  const std::string message = error->Message();
  EXPECT_NE(message.find("新しい MYDATA.txt: " + folder.File(".MYDATA.txt.Zz99Aa")), std::string::npos) << message;
  EXPECT_NE(message.find("MENDATA.txt: ありません"), std::string::npos) << message;
  store.RemoveLeftoverTemporaryFiles();
  EXPECT_EQ(folder.Snapshot(), before);
}

}  // namespace
}  // namespace pebron
