// One running copy of the game per data folder, against real faults: the game program itself,
// staged as installed and started as a player starts it (offscreen), beside a second copy's
// start-up run in this test's own process; a second copy on the same folder brings the first
// one's window forward and ends, or tells the player when the first does not answer, whatever
// the disk and the folder's name, and nothing a copy leaves behind, however it
// ends, nor any lock file of an older version, keeps the next one out. Every test leaves every
// byte of the player's folder as it was.
//
// Run with PEBRON_GUARD_HELPER=FOLDER, the program is one of the racing copies of
// twoCopiesStartedAtOnce: it waits for a byte on its standard input, takes the guard, writes
// "T" (taken) or "O" (another copy runs) and holds the guard until its input ends.
#include <QApplication>
#include <QMessageBox>
#include <QSysInfo>
#include <QTest>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <grp.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#ifndef Q_MOC_RUN
#include "game/game.h"
#endif
#include "main_window_fixture.h"
#include "store/data_file.h"
#include "store/game_folders.h"
#include "store/puzzle_in_progress_file.h"
#include "store/store.h"
#include "support/small_disk.h"
#include "ui/main_window.h"
#include "ui/game_main.h"
#include "ui/single_copy_guard.h"

extern char** environ;

using pebron::GameFolders;
using pebron::testing::SmallDisk;
using pebron::testing::TempFolder;
using pebron::testing::WithEachModal;
using pebron::ui::SingleCopyGuard;
namespace fs = std::filesystem;

namespace {

const std::string kSet = pebron::testing::TwoPuzzleSet();

// Starts `program` with `arguments`, in this process's environment with `variables`
// ("NAME=value") set over it, its descriptors arranged by `actions`; 0 when it cannot start.
pid_t Spawn(std::string program, std::vector<std::string> arguments, const std::vector<std::string>& variables,
            const posix_spawn_file_actions_t* actions = nullptr) {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view name = std::string_view(*variable).substr(0, std::string_view(*variable).find('=') + 1);
    if (std::none_of(variables.begin(), variables.end(), [&](const std::string& v) { return v.starts_with(name); }))
      environment.push_back(*variable);
  }
  environment.insert(environment.end(), variables.begin(), variables.end());
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::vector<char*> argv{program.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  return posix_spawn(&pid, program.c_str(), actions, nullptr, argv.data(), envp.data()) == 0 ? pid : 0;
}

std::string ThisProgram() { return fs::read_symlink("/proc/self/exe").string(); }

// The game installed into a temporary folder: the program in games/, the set and the sounds
// in the shared folder the program finds beside it. Each copy's data folder is chosen by
// XDG_DATA_HOME.
class StagedGame {
 public:
  StagedGame() {
    fs::create_directories(program_);
    fs::copy_file(PEBRON_GAME_PROGRAM, program_ + "pebron");
    const fs::path shared = fs::path(program_ + pebron::InstalledFilesFromProgram()).lexically_normal();
    fs::create_directories(shared);
    std::ofstream(shared / "MENDATA.txt", std::ios::binary) << kSet;
    for (const char* sound : {"PEBRON.wav", "CLEAR.wav"})
      fs::copy_file(fs::path(PEBRON_GAME_PROGRAM).parent_path() / sound, shared / sound);
  }
  ~StagedGame() {
    for (pid_t pid : running_) End(pid);
  }

  // Where a copy started with this XDG_DATA_HOME keeps its files.
  GameFolders FoldersFor(const std::string& dataHome) const {
    return pebron::ChooseGameFolders(program_, {dataHome.c_str(), nullptr});
  }

  // Starts the program as a player would, on the data folder of `dataHome` (bytes, any).
  pid_t Start(const std::string& dataHome) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = root_.File("game.log");
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const pid_t pid = Spawn(program_ + "pebron", {},
                            {"XDG_DATA_HOME=" + dataHome, "QT_QPA_PLATFORM=offscreen",
                             "PULSE_SERVER=unix:/nonexistent/pebron-no-sound-server"},
                            &actions);
    posix_spawn_file_actions_destroy(&actions);
    if (pid > 0) running_.push_back(pid);
    return pid;
  }

  // Kills the copy at once, as a crash or a kill -9 would end it, and waits for its end.
  void Kill(pid_t pid) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    std::erase(running_, pid);
  }
  void End(pid_t pid) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    std::erase(running_, pid);
  }
  static bool Alive(pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) == 0; }
  // Waits for the copy to end by itself, running this process's events meanwhile: its exit
  // status, or nothing when it had not ended within `milliseconds` (and then it is ended).
  std::optional<int> ExitStatus(pid_t pid, int milliseconds) {
    int status = 0;
    const bool ended = QTest::qWaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, milliseconds);
    if (!ended) return std::nullopt;
    std::erase(running_, pid);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  const TempFolder& Root() const { return root_; }

 private:
  TempFolder root_;
  std::string program_ = root_.Path() + "games/";
  std::vector<pid_t> running_;
};

// Whether a copy holds the guard of `dataFolder`: the system lists a lock on its lock file
// (looked at without taking it, which would keep a copy starting then out).
bool Held(const std::string& dataFolder) {
  struct stat status {};
  if (::stat(SingleCopyGuard::LockFileOf(dataFolder).c_str(), &status) != 0) return false;
  char file[64];
  std::snprintf(file, sizeof file, "%02x:%02x:%llu", ::major(status.st_dev), ::minor(status.st_dev),
                static_cast<unsigned long long>(status.st_ino));
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, pid, where;
    fields >> number >> kind;
    if (kind == "->" || kind != "FLOCK") continue;
    fields >> mode >> access >> pid >> where;
    if (where == file) return true;
  }
  return false;
}

// The player's folder, less the guard's lock file, which the first start makes and which holds
// nothing.
std::map<std::string, std::string> PlayerFiles(const std::string& dataHome) {
  auto files = TempFolder::SnapshotOf(dataHome);
  files.erase("pebron/.pebron-guard.lock");
  return files;
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds = 20000) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// A player's data folder under `dataHome` holding the set already, as after a first start.
void MakeDataFolder(const std::string& dataHome) {
  fs::create_directories(dataHome + "/pebron");
  std::ofstream(dataHome + "/pebron/MENDATA.txt", std::ios::binary) << kSet;
}

// The start-up of a copy in this process, as the program runs it before its window shows;
// what each box said, and whether the game would go on to show its window.
struct InProcessStart {
  QStringList boxes;
  bool started = false;
  pebron::ui::StartOutcome outcome = pebron::ui::StartOutcome::Failed;
  std::unique_ptr<pebron::ui::MainWindow> window;
  std::unique_ptr<SingleCopyGuard> guard = std::make_unique<SingleCopyGuard>();

  explicit InProcessStart(const GameFolders& folders) {
    window = std::make_unique<pebron::ui::MainWindow>(folders.data, folders.sounds);
    WithEachModal([&] { outcome = pebron::ui::StartGame(*window, folders, *guard); started = outcome == pebron::ui::StartOutcome::Play; },
                  [&](QWidget* modal) {
                    if (auto* box = qobject_cast<QMessageBox*>(modal)) boxes << box->text();
                  });
  }
};

// Set in the process that withoutAGuardTheGamePlaysAndWritesNothing runs in.
constexpr const char* kRefuseLocalSockets = "PEBRON_REFUSE_LOCAL_SOCKETS";

// From now on this process, and every thread it starts, is refused local sockets (EACCES) and
// locks on files (ENOLCK), as a sandbox may refuse them: a system-call filter, which cannot be
// lifted again.
bool RefuseLocalSockets() {
#if defined(__x86_64__)
  constexpr unsigned Architecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
  constexpr unsigned Architecture = AUDIT_ARCH_AARCH64;
#else
  return false;
#endif
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, Architecture, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOLCK),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_socket, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_UNIX, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EACCES),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

constexpr const char* kAlreadyRunning = "ペブロンはこのデータフォルダーですでに動いています。";

// The racing helper (see the top of the file).
int RaceForTheGuard(int argc, char** argv, const char* dataFolder) {
  QCoreApplication app(argc, argv);
  char go = 0;
  if (::read(0, &go, 1) != 1) return 2;
  SingleCopyGuard guard;
  const char outcome = guard.Take(dataFolder) == SingleCopyGuard::Outcome::Taken ? 'T' : 'O';
  if (::write(1, &outcome, 1) != 1) return 2;
  while (::read(0, &go, 1) > 0) {
  }
  return 0;
}

}  // namespace

class SingleCopyTest : public QObject {
  Q_OBJECT

 private slots:
  void aSecondCopyBringsTheFirstForwardAndWritesNothing_data();
  void aSecondCopyBringsTheFirstForwardAndWritesNothing();
  void theRunningWindowComesForward();
  void aCopyThatDoesNotAnswerLeavesTheBox();
  void leftoverLockFilesKeepNoOneOut_data();
  void leftoverLockFilesKeepNoOneOut();
  void aKilledCopyLeavesNothingThatKeepsTheNextOut();
  void twoCopiesStartedAtOnce();
  void withoutAGuardTheGamePlaysAndWritesNothing();
  void anotherUserCannotKeepThePlayerOut_data();
  void anotherUserCannotKeepThePlayerOut();
  void anotherUserCanNeitherRaiseTheWindowNorGrowTheGame_data();
  void anotherUserCanNeitherRaiseTheWindowNorGrowTheGame();
  void requestsThatNeverEndAreDropped();
  void theGuardListensOnAfterDescriptorsRunOut();
  void aBindMountOfTheFolderIsTheSameFolder();
  void theStartRemovesWhatAKilledWriteOfThePuzzleInProgressLeft();
  void aFolderThePlayerCannotWriteIsGuardedWhereOnlyThePlayerReaches();
  void everyRequestOfAFloodIsAnswered();
  void dataFoldersLinkedToOnePairAreOneFolder();
};

// The first copy is the program, started on a data folder on a plain disk, on a full disk, with
// a name that is not UTF-8, or reached by the second copy through a link. The second copy asks it
// to bring its window forward and ends without a box.
void SingleCopyTest::aSecondCopyBringsTheFirstForwardAndWritesNothing_data() {
  QTest::addColumn<QString>("where");
  QTest::newRow("a plain folder") << "plain";
  QTest::newRow("a full disk") << "full";
  QTest::newRow("a folder name that is not UTF-8") << "bytes";
  QTest::newRow("the same folder through a link") << "link";
}

void SingleCopyTest::aSecondCopyBringsTheFirstForwardAndWritesNothing() {
  QFETCH(QString, where);
  StagedGame game;
  SmallDisk disk;
  std::string dataHome = game.Root().Path() + "data";
  std::string secondHome = dataHome;
  if (where == "full") {
    if (!disk.Mounted()) QSKIP("cannot mount a small file system here");
    dataHome = disk.Path() + "data";
    secondHome = dataHome;
  } else if (where == "bytes") {
    dataHome = game.Root().Path() + "\xff\xfe-data";
    secondHome = dataHome;
  }
  MakeDataFolder(dataHome);
  if (where == "full") disk.Write("filler", std::string(64 * 1024, 'x'));
  if (where == "link") {
    secondHome = game.Root().Path() + "linked";
    fs::create_symlink(dataHome, secondHome);
  }
  const auto before = PlayerFiles(dataHome);

  const GameFolders folders = game.FoldersFor(dataHome);
  const pid_t first = game.Start(dataHome);
  QVERIFY(first > 0);
  QVERIFY2(WaitFor([&] { return Held(folders.data) || !StagedGame::Alive(first); }), "the first copy never started");
  QVERIFY2(StagedGame::Alive(first), qPrintable(QString::fromStdString(game.Root().Read("game.log"))));

  InProcessStart second(game.FoldersFor(secondHome));
  QVERIFY(second.outcome == pebron::ui::StartOutcome::BroughtForward);
  QVERIFY2(second.boxes.isEmpty(), qPrintable(second.boxes.join(" / ")));
  QVERIFY(StagedGame::Alive(first));

  if (where == "bytes") {
    // A folder whose name differs only in bytes that are not UTF-8 is another folder.
    const std::string otherHome = game.Root().Path() + "\xfe\xff-data";
    MakeDataFolder(otherHome);
    InProcessStart other(game.FoldersFor(otherHome));
    QVERIFY2(other.started, qPrintable(other.boxes.join(" / ")));
    QVERIFY(other.boxes.isEmpty());
  }

  game.End(first);
  QVERIFY(PlayerFiles(dataHome) == before);
}

// Two real copies on one folder: the first, this process's window, not the active one; the
// second, the program started as a player starts it, which ends at once with success and no box
// (a box would hold it open: offscreen nobody closes it). The first's window is then the active
// window of its process. Whether a window manager then puts it on top of other programs' windows
// is the window manager's to decide; this shows the request made and carried out.
void SingleCopyTest::theRunningWindowComesForward() {
  StagedGame game;
  const std::string dataHome = game.Root().Path() + "data";
  MakeDataFolder(dataHome);
  InProcessStart first(game.FoldersFor(dataHome));
  QVERIFY2(first.started, qPrintable(first.boxes.join(" / ")));
  first.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(first.window.get()));
  QWidget other;
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  QVERIFY(QApplication::activeWindow() != first.window.get());

  const pid_t second = game.Start(dataHome);
  QVERIFY(second > 0);
  const std::optional<int> status = game.ExitStatus(second, 20000);
  QVERIFY2(status, "the second copy did not end");
  QCOMPARE(*status, 0);
  QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == first.window.get(); }, 5000));
}

namespace {

// A copy of this test program that takes the guard of `folder` when told "g" on its input, and
// writes what came of it on its output. It holds only its own two pipe ends, so that each copy
// sees the end of its input.
struct GuardHelperCopy {
  pid_t pid = -1;
  int go = -1;       // write "g" here to make it take the guard
  int outcome = -1;  // read what came of it here
};

GuardHelperCopy StartGuardHelper(const std::string& folder) {
  int in[2];
  int out[2];
  if (::pipe2(in, O_CLOEXEC) != 0) return {};
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    return {};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  const pid_t pid = Spawn(ThisProgram(), {}, {"PEBRON_GUARD_HELPER=" + folder}, &actions);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  return {pid, in[1], out[0]};
}

}  // namespace

// A copy that holds the folder but does not answer (here one that takes the guard and then
// waits for its input, running no events): after a second's wait the second copy tells the
// player and ends.
void SingleCopyTest::aCopyThatDoesNotAnswerLeavesTheBox() {
  StagedGame game;
  const std::string dataHome = game.Root().Path() + "data";
  MakeDataFolder(dataHome);
  const GameFolders folders = game.FoldersFor(dataHome);
  const GuardHelperCopy holder = StartGuardHelper(folders.data);
  QVERIFY(holder.pid > 0);
  QCOMPARE(::write(holder.go, "g", 1), ssize_t(1));
  char taken = '?';
  QCOMPARE(::read(holder.outcome, &taken, 1), ssize_t(1));
  QCOMPARE(taken, 'T');

  InProcessStart second(folders);
  QVERIFY(second.outcome == pebron::ui::StartOutcome::Failed);
  QCOMPARE(second.boxes.size(), 1);
  QVERIFY2(second.boxes[0].startsWith(QString::fromUtf8(kAlreadyRunning)), qPrintable(second.boxes[0]));
  ::close(holder.go);
  ::close(holder.outcome);
  ::waitpid(holder.pid, nullptr, 0);
}

// Whatever an older version's lock file holds, or wherever it stands, the game starts and
// leaves it as it is; on a read-only disk too.
void SingleCopyTest::leftoverLockFilesKeepNoOneOut_data() {
  QTest::addColumn<QString>("lock");
  QTest::addColumn<bool>("readOnly");
  QTest::newRow("empty, as a kill after making it left it") << "empty" << false;
  QTest::newRow("garbage") << "garbage" << false;
  QTest::newRow("a folder") << "folder" << false;
  QTest::newRow("a link to nowhere") << "dangling" << false;
  QTest::newRow("written on another computer") << "foreign" << false;
  QTest::newRow("naming this very process") << "self" << false;
  QTest::newRow("on a read-only disk") << "foreign" << true;
}

void SingleCopyTest::leftoverLockFilesKeepNoOneOut() {
  QFETCH(QString, lock);
  QFETCH(bool, readOnly);
  StagedGame game;
  SmallDisk disk;
  if (readOnly && !disk.Mounted()) QSKIP("cannot mount a small file system here");
  const std::string dataHome = (readOnly ? disk.Path() : game.Root().Path()) + "data";
  MakeDataFolder(dataHome);
  const std::string lockFile = dataHome + "/pebron/.pebron.lock";
  if (lock == "empty") std::ofstream(lockFile).flush();
  if (lock == "garbage") std::ofstream(lockFile, std::ios::binary) << "\x01\x02 not a lock\n\xff";
  if (lock == "folder") fs::create_directory(lockFile);
  if (lock == "dangling") fs::create_symlink(dataHome + "/nowhere/.pebron.lock", lockFile);
  if (lock == "foreign") std::ofstream(lockFile) << "4242\npebron\nanother-computer\n";
  if (lock == "self") std::ofstream(lockFile) << ::getpid() << "\npebron\n" << QSysInfo::machineHostName().toStdString() << "\n";
  if (readOnly) QVERIFY(disk.MakeReadOnly());
  const auto before = PlayerFiles(dataHome);

  InProcessStart start(game.FoldersFor(dataHome));
  QVERIFY2(start.started, qPrintable(start.boxes.join(" / ")));
  QVERIFY2(start.boxes.isEmpty(), qPrintable(start.boxes.join(" / ")));
  QVERIFY(PlayerFiles(dataHome) == before);
}

// The program killed at moments spread over its whole start-up, taking the guard included, and
// once it runs: each time the next copy starts, and nothing is left in the folder.
void SingleCopyTest::aKilledCopyLeavesNothingThatKeepsTheNextOut() {
  StagedGame game;
  const std::string dataHome = game.Root().Path() + "data";
  MakeDataFolder(dataHome);
  const auto before = PlayerFiles(dataHome);
  const GameFolders folders = game.FoldersFor(dataHome);

  // How long the start-up takes here, to the guard taken.
  const auto started = std::chrono::steady_clock::now();
  const pid_t timed = game.Start(dataHome);
  QVERIFY(WaitFor([&] { return Held(folders.data); }));
  const int startUp = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
  game.Kill(timed);

  std::vector<int> delays;
  for (int delay = 0; delay <= startUp + 50; delay += std::max(1, startUp / 12)) delays.push_back(delay);
  for (int delay : delays) {
    const pid_t copy = game.Start(dataHome);
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    game.Kill(copy);
    QVERIFY2(!Held(folders.data), qPrintable(QStringLiteral("killed after %1 ms").arg(delay)));
    InProcessStart next(folders);
    QVERIFY2(next.started && next.boxes.isEmpty(),
             qPrintable(QStringLiteral("killed after %1 ms: ").arg(delay) + next.boxes.join(" / ")));
    QVERIFY(PlayerFiles(dataHome) == before);
  }
}

// Copies that take the guard at the same moment: exactly one gets it, every round.
void SingleCopyTest::twoCopiesStartedAtOnce() {
  TempFolder folder;
  constexpr int Copies = 6;
  for (int round = 0; round < 20; ++round) {
    std::vector<pid_t> pids;
    std::vector<int> go;
    std::vector<int> outcome;
    for (int i = 0; i < Copies; ++i) {
      const GuardHelperCopy copy = StartGuardHelper(folder.Path());
      QVERIFY(copy.pid > 0);
      pids.push_back(copy.pid);
      go.push_back(copy.go);
      outcome.push_back(copy.outcome);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // all of them waiting
    for (int fd : go) QCOMPARE(::write(fd, "g", 1), ssize_t(1));
    QString outcomes;
    for (int fd : outcome) {
      char c = '?';
      QCOMPARE(::read(fd, &c, 1), ssize_t(1));
      outcomes += QChar(c);
    }
    for (int fd : go) ::close(fd);
    for (int fd : outcome) ::close(fd);
    for (pid_t pid : pids) ::waitpid(pid, nullptr, 0);
    QCOMPARE(outcomes.count(QChar('T')), 1);
    QCOMPARE(outcomes.count(QChar('O')), Copies - 1);
  }
}

// When the system refuses the socket itself, as a sandbox that allows no local sockets does, the
// player is told, and the game plays on without writing anything. The test runs again in a
// process of its own that the system refuses local sockets from its start.
void SingleCopyTest::withoutAGuardTheGamePlaysAndWritesNothing() {
  if (!std::getenv(kRefuseLocalSockets)) {
    const pid_t pid = Spawn(ThisProgram(), {QTest::currentTestFunction()}, {std::string(kRefuseLocalSockets) + "=1"});
    QVERIFY(pid > 0);
    int status = 0;
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the run without local sockets failed: see above");
    return;
  }
  QVERIFY2(::socket(AF_UNIX, SOCK_STREAM, 0) < 0 && errno == EACCES, "local sockets are still allowed");
  StagedGame game;
  const std::string dataHome = game.Root().Path() + "data";
  MakeDataFolder(dataHome);
  const auto before = PlayerFiles(dataHome);

  InProcessStart start(game.FoldersFor(dataHome));
  QVERIFY(start.started);
  QCOMPARE(start.boxes.size(), 1);
  QVERIFY2(start.boxes[0].contains(QStringLiteral("この回は何も書き込みません。")), qPrintable(start.boxes[0]));
  const auto boxes = pebron::testing::CloseMessageBoxes([&] {
    for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {3, 2}, {3, 3}})
      start.window->ClickPoint(pebron::PointIndex(x, y));
  });
  QCOMPARE(boxes.size(), size_t(1));
  QVERIFY2(boxes[0].text.contains(QStringLiteral("には書き込みません。")), qPrintable(boxes[0].text));
  QVERIFY(PlayerFiles(dataHome) == before);
}

namespace {

constexpr uid_t kOtherUser = 65534;  // nobody's ids: a real other user, with no account made
// A player who is not root, for a folder the player may not write: an id of no account either.
constexpr uid_t kPlayer = 65533;

// Runs `body` in a child process as the local user `uid`, with no groups: the child's pid. The
// child runs nothing of Qt's, only system calls.
pid_t AsUser(uid_t uid, const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0) ::_exit(90);
    ::_exit(body());
  }
  return pid;
}

// Runs `body` in a child process as another local user.
pid_t AsOtherUser(const std::function<int()>& body) { return AsUser(kOtherUser, body); }

// Runs `body` in a child process as this user.
pid_t AsThisUser(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  return pid;
}

// Waits for the child, running this process's events meanwhile (the guard answers through
// them): its exit status, or -1 when it did not end within 20 s (it is then killed).
int Finished(pid_t pid, int milliseconds = 20000) {
  int status = 0;
  if (!QTest::qWaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, milliseconds)) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A local socket connected to `address` (a path, or an abstract name after "@"), or -1.
int ConnectTo(const std::string& address) {
  sockaddr_un where{};
  where.sun_family = AF_UNIX;
  std::memcpy(where.sun_path, address.data(), std::min(address.size(), sizeof where.sun_path - 1));
  socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + address.size() + 1);
  if (address.starts_with('@')) {
    where.sun_path[0] = '\0';
    --length;
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&where), length) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The descriptors this process holds, and its resident memory in kilobytes.
int OpenDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
  return count;
}
long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  return 0;
}

// A folder the other user may enter and read, as a game's folder may be: the worst case.
void OpenToOthers(const std::string& path) {
  for (fs::path p = path; p.has_relative_path() && p != fs::temp_directory_path(); p = p.parent_path())
    ::chmod(p.c_str(), 0755);
}

// The runtime folder the test runs with: none (the socket then lies in the state folder) or a
// private one.
class RuntimeFolder {
 public:
  explicit RuntimeFolder(bool use) {
    previous_ = qgetenv("XDG_RUNTIME_DIR");
    hadPrevious_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    if (use) {
      ::chmod(folder_.Path().c_str(), 0700);
      qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder_.Path().substr(0, folder_.Path().size() - 1)));
    } else {
      qunsetenv("XDG_RUNTIME_DIR");
    }
  }
  ~RuntimeFolder() {
    if (hadPrevious_) qputenv("XDG_RUNTIME_DIR", previous_);
    else qunsetenv("XDG_RUNTIME_DIR");
  }

 private:
  TempFolder folder_;
  QByteArray previous_;
  bool hadPrevious_ = false;
};

}  // namespace

// Another user on the same computer, who can read the player's folder, takes everything it can
// before the player starts: a lock on the folder itself, the lock file (which it cannot make),
// and the socket's names, each of which it would answer with "done". It can take none of those
// names: they lie in the player's private runtime folder or, without one, in the player's state
// folder, and nothing of the player's lies in the abstract namespace, whose names anyone can read
// in /proc/net/unix and take. The player's game starts all the same and writes, and a second
// start of the player's brings its window forward.
void SingleCopyTest::anotherUserCannotKeepThePlayerOut_data() {
  QTest::addColumn<bool>("privateRuntimeFolder");
  QTest::newRow("without a runtime folder") << false;
  QTest::newRow("with a private runtime folder") << true;
}

void SingleCopyTest::anotherUserCannotKeepThePlayerOut() {
  QFETCH(bool, privateRuntimeFolder);
  if (::geteuid() != 0) QSKIP("another user is made by giving up root");
  RuntimeFolder runtime(privateRuntimeFolder);
  StagedGame game;
  const std::string dataHome = game.Root().Path() + "data";
  MakeDataFolder(dataHome);
  OpenToOthers(dataHome + "/pebron");
  const GameFolders folders = game.FoldersFor(dataHome);
  // The player's names, worked out as the player's game does.
  const std::vector<std::string> addresses = SingleCopyGuard::AddressesFor(folders.data);
  QCOMPARE(addresses.size(), size_t(privateRuntimeFolder ? 2 : 1));
  int ready[2];
  QVERIFY(::pipe2(ready, O_CLOEXEC) == 0);
  const pid_t squatter = AsOtherUser([&] {
    // The folder's own lock, which the game never takes.
    const int folder = ::open(folders.data.c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0 || ::flock(folder, LOCK_EX | LOCK_NB) != 0) return 10;
    // The lock file: the folder is not the other user's to write in.
    if (::open(SingleCopyGuard::LockFileOf(folders.data).c_str(), O_RDWR | O_CREAT, 0666) >= 0) return 11;
    // The socket's names.
    for (const std::string& name : addresses) {
      sockaddr_un where{};
      where.sun_family = AF_UNIX;
      std::memcpy(where.sun_path, name.data(), std::min(name.size(), sizeof where.sun_path - 1));
      socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() + 1);
      if (name.starts_with('@')) {
        where.sun_path[0] = '\0';
        --length;
      }
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      if (::bind(fd, reinterpret_cast<const sockaddr*>(&where), length) == 0) return 12;
    }
    if (::write(ready[1], "r", 1) != 1) return 13;
    ::pause();
    return 0;
  });
  QVERIFY(squatter > 0);
  const std::unique_ptr<void, std::function<void(void*)>> endSquatter(reinterpret_cast<void*>(1), [squatter](void*) {
    ::kill(squatter, SIGKILL);
    ::waitpid(squatter, nullptr, 0);
  });
  ::close(ready[1]);
  char byte = 0;
  QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
  ::close(ready[0]);

  InProcessStart first(folders);
  QVERIFY2(first.started, qPrintable(first.boxes.join(" / ")));
  QVERIFY2(first.boxes.isEmpty(), qPrintable(first.boxes.join(" / ")));
  QVERIFY(Held(folders.data));
  struct stat lock {};
  QCOMPARE(::stat(SingleCopyGuard::LockFileOf(folders.data).c_str(), &lock), 0);
  QCOMPARE(lock.st_mode & 0777, 0600u);
  QCOMPARE(lock.st_uid, ::geteuid());
  // Nothing of the game's in the abstract namespace, where anyone reads the names.
  std::ifstream sockets("/proc/net/unix");
  for (std::string line; std::getline(sockets, line);) QVERIFY2(line.find("@jp.pebron") == std::string::npos, line.c_str());

  // A second start of the player's: the program, started as the player starts it, brought
  // forward by the first copy itself while this process answers.
  const pid_t second = game.Start(dataHome);
  QVERIFY(second > 0);
  const std::optional<int> status = game.ExitStatus(second, 20000);
  QVERIFY2(status, "the second copy did not end");
  QCOMPARE(*status, 0);
  // The player's game writes: a clear lands in the record file.
  pebron::testing::CloseMessageBoxes([&] {
    for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {3, 2}, {3, 3}})
      first.window->ClickPoint(pebron::PointIndex(x, y));
  });
  QVERIFY(fs::exists(folders.data + "MYDATA.txt"));
}

// The running copy's socket, with another user's process connecting as fast as it can: holding
// hundreds of connections, asking to bring the window forward, and sending a megabyte without
// a line's end. The socket lies in a folder of the player's alone, the private runtime folder or
// the state folder: no connection of the other user's gets through. The window is never raised,
// the game holds no more descriptors nor memory than before, and the player's own request still
// brings the window forward.
void SingleCopyTest::anotherUserCanNeitherRaiseTheWindowNorGrowTheGame_data() {
  QTest::addColumn<bool>("privateRuntimeFolder");
  QTest::newRow("a path in the state folder") << false;
  QTest::newRow("a path in a private runtime folder") << true;
}

void SingleCopyTest::anotherUserCanNeitherRaiseTheWindowNorGrowTheGame() {
  QFETCH(bool, privateRuntimeFolder);
  if (::geteuid() != 0) QSKIP("another user is made by giving up root");
  RuntimeFolder runtime(privateRuntimeFolder);
  TempFolder folder;
  OpenToOthers(folder.Path());
  SingleCopyGuard guard;
  QVERIFY(guard.Take(folder.Path()) == SingleCopyGuard::Outcome::Taken);
  int raised = 0;
  QVERIFY(guard.AnswerRequests([&] { ++raised; }));
  const std::string address = SingleCopyGuard::AddressFor(folder.Path());
  QVERIFY2(address.starts_with('/'), address.c_str());
  QTest::qWait(50);
  const int descriptorsBefore = OpenDescriptors();
  const long memoryBefore = ResidentKilobytes();

  const pid_t other = AsOtherUser([&] {
    std::vector<int> held;
    int refused = 0;
    for (int i = 0; i < 600; ++i) {
      const int fd = ConnectTo(address);
      if (fd < 0) {
        ++refused;
        continue;
      }
      held.push_back(fd);
      if (i % 3 == 0) ::send(fd, "bring-forward\n", 14, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    // A megabyte without a line's end, as fast as the socket takes it.
    const int flood = ConnectTo(address);
    const std::string block(64 * 1024, 'x');
    for (int i = 0; flood >= 0 && i < 16; ++i)
      if (::send(flood, block.data(), block.size(), MSG_NOSIGNAL) < 0) break;
    // A folder of the player's alone lets no one else connect at all.
    return held.empty() && flood < 0 && refused == 600 ? 0 : 20;
  });
  QVERIFY(other > 0);
  QCOMPARE(Finished(other), 0);
  QTest::qWait(200);
  QCOMPARE(raised, 0);
  QVERIFY2(OpenDescriptors() <= descriptorsBefore + 2, qPrintable(QString::number(OpenDescriptors() - descriptorsBefore)));
  QVERIFY2(ResidentKilobytes() < memoryBefore + 8 * 1024, qPrintable(QString::number(ResidentKilobytes() - memoryBefore)));

  const pid_t player = AsThisUser([&] { return SingleCopyGuard::AskToBringForward(folder.Path(), 5000) ? 0 : 1; });
  QCOMPARE(Finished(player), 0);
  QCOMPARE(raised, 1);
}

// The player's own connections that never send a whole request: one sends more than a request
// can be without a line's end, one sends nothing. The guard closes both, the first at once, the
// second after its time-out, and holds nothing of them.
void SingleCopyTest::requestsThatNeverEndAreDropped() {
  TempFolder folder;
  SingleCopyGuard guard;
  QVERIFY(guard.Take(folder.Path()) == SingleCopyGuard::Outcome::Taken);
  int raised = 0;
  QVERIFY(guard.AnswerRequests([&] { ++raised; }));
  const std::string address = SingleCopyGuard::AddressFor(folder.Path());
  const int descriptorsBefore = OpenDescriptors();
  const pid_t client = AsThisUser([&] {
    const int endless = ConnectTo(address);
    const int silent = ConnectTo(address);
    if (endless < 0 || silent < 0) return 1;
    const std::string text(SingleCopyGuard::MaxRequestBytes * 4, 'x');
    ::send(endless, text.data(), text.size(), MSG_NOSIGNAL);
    // The end of each connection: read returns 0 once the guard has closed it, or, where the
    // guard closed it with bytes left unread, says the connection was reset.
    const auto closed = [](int fd) {
      char byte = 0;
      const ssize_t n = ::read(fd, &byte, 1);
      return n == 0 || (n < 0 && errno == ECONNRESET);
    };
    if (!closed(endless)) return 2;
    if (!closed(silent)) return 3;
    return 0;
  });
  QCOMPARE(Finished(client), 0);
  QCOMPARE(raised, 0);
  QTest::qWait(50);
  QCOMPARE(OpenDescriptors(), descriptorsBefore);
}

// With every descriptor of the process taken (a limit reached, as a flood of connections or
// anything else may reach it), a request cannot be answered; the guard closes it and, once
// descriptors are free again, answers the next: it never stops listening.
void SingleCopyTest::theGuardListensOnAfterDescriptorsRunOut() {
  TempFolder folder;
  SingleCopyGuard guard;
  QVERIFY(guard.Take(folder.Path()) == SingleCopyGuard::Outcome::Taken);
  int raised = 0;
  QVERIFY(guard.AnswerRequests([&] { ++raised; }));
  rlimit limit{};
  QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
  const rlimit lowered{static_cast<rlim_t>(OpenDescriptors() + 16), limit.rlim_max};
  QCOMPARE(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
  std::vector<int> filler;
  for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) filler.push_back(fd);
  QCOMPARE(errno, EMFILE);

  const pid_t starved = AsThisUser([&] {
    for (int fd : filler) ::close(fd);
    return SingleCopyGuard::AskToBringForward(folder.Path(), 3000) ? 0 : 1;
  });
  QCOMPARE(Finished(starved), 1);
  QCOMPARE(raised, 0);

  for (int fd : filler) ::close(fd);
  QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
  const pid_t later = AsThisUser([&] { return SingleCopyGuard::AskToBringForward(folder.Path(), 5000) ? 0 : 1; });
  QCOMPARE(Finished(later), 0);
  QCOMPARE(raised, 1);
}

// The same folder mounted a second time at another place has another path, but is one folder:
// a copy on either keeps the other out, and asks it to bring its window forward.
void SingleCopyTest::aBindMountOfTheFolderIsTheSameFolder() {
  TempFolder folder;
  TempFolder second;
  if (::mount(folder.Path().c_str(), second.Path().c_str(), nullptr, MS_BIND, nullptr) != 0)
    QSKIP("cannot bind-mount a folder here");
  {
    SingleCopyGuard first;
    QVERIFY(first.Take(folder.Path()) == SingleCopyGuard::Outcome::Taken);
    int raised = 0;
    QVERIFY(first.AnswerRequests([&] { ++raised; }));
    SingleCopyGuard other;
    QVERIFY(other.Take(second.Path()) == SingleCopyGuard::Outcome::OtherCopyRuns);
    const pid_t asking = AsThisUser([&] { return SingleCopyGuard::AskToBringForward(second.Path(), 5000) ? 0 : 1; });
    QCOMPARE(Finished(asking), 0);
    QCOMPARE(raised, 1);
  }
  ::umount(second.Path().c_str());
}

// A run killed while it wrote the puzzle in progress, at the rename that puts the file in place,
// as a kill at the end of a run may stop it: the next start removes the temporary file it left in
// the state folder, and leaves the file kept before and a file of the player's that only looks
// like a temporary one.
void SingleCopyTest::theStartRemovesWhatAKilledWriteOfThePuzzleInProgressLeft() {
  TempFolder state;
  const QByteArray previousState = qgetenv("XDG_STATE_HOME");
  qputenv("XDG_STATE_HOME", QByteArray::fromStdString(state.Path()));
  const std::unique_ptr<void, std::function<void(void*)>> restore(reinterpret_cast<void*>(1), [previousState](void*) {
    qputenv("XDG_STATE_HOME", previousState);
  });
  const std::string path = pebron::PuzzleInProgressPath(pebron::PlayerEnvironment::OfThisProcess());
  pebron::PuzzleInProgress kept;
  kept.puzzle.level = 1;
  kept.puzzle.stoneTotal = 4;
  for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {3, 2}, {3, 3}}) kept.puzzle.SetStone({x, y}, true);
  kept.path = {{2, 1}};
  QVERIFY(!pebron::KeepPuzzleInProgress(path, kept));
  state.Write("pebron/.puzzle-in-progress.txt.backup", "the player's");
  // The state folder's files of the game's, less the socket the guard listens on there while
  // the game runs without a runtime folder.
  const auto files = [&state] {
    auto all = TempFolder::SnapshotOf(state.Path());
    std::erase_if(all, [](const auto& entry) { return entry.first.starts_with("pebron/guard-"); });
    return all;
  };
  const auto before = files();

  const pid_t killed = AsThisUser([&] {
    pebron::SetReplaceFaultForTesting([](pebron::ReplaceStep step) {
      if (step == pebron::ReplaceStep::Rename) ::raise(SIGKILL);
      return 0;
    });
    kept.path.push_back({3, 1});
    pebron::KeepPuzzleInProgress(path, kept);
    return 0;
  });
  int status = 0;
  QCOMPARE(::waitpid(killed, &status, 0), killed);
  QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  QCOMPARE(files().size(), before.size() + 1);

  StagedGame game;
  const std::string dataHome = game.Root().Path() + "data";
  MakeDataFolder(dataHome);
  InProcessStart start(game.FoldersFor(dataHome));
  QVERIFY2(start.started, qPrintable(start.boxes.join(" / ")));
  QVERIFY(files() == before);
}

// A game folder the player may not write, as root installs one for a game run in place, which
// every user may read. Another user takes every lock there it can before the player starts: the
// folder itself, and root's lock file of a run of root's is not theirs to open. The player's copy
// starts all the same, and a second copy of the player's is still kept out.
void SingleCopyTest::aFolderThePlayerCannotWriteIsGuardedWhereOnlyThePlayerReaches() {
  if (::geteuid() != 0) QSKIP("other users are made by giving up root");
  RuntimeFolder runtime(false);
  TempFolder game;
  game.Write("MENDATA.txt", kSet);
  const int rootsLock = ::open(SingleCopyGuard::LockFileOf(game.Path()).c_str(), O_RDWR | O_CREAT, 0600);
  QVERIFY(rootsLock >= 0);
  ::close(rootsLock);
  OpenToOthers(game.Path());
  TempFolder home;
  QCOMPARE(::chown(home.Path().c_str(), kPlayer, kPlayer), 0);
  OpenToOthers(home.Path());
  int ready[2];
  QVERIFY(::pipe2(ready, O_CLOEXEC) == 0);
  const pid_t other = AsOtherUser([&] {
    const int folder = ::open(game.Path().c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0 || ::flock(folder, LOCK_EX | LOCK_NB) != 0) return 10;
    if (::open(SingleCopyGuard::LockFileOf(game.Path()).c_str(), O_RDONLY) >= 0) return 11;
    if (::write(ready[1], "r", 1) != 1) return 12;
    ::pause();
    return 0;
  });
  QVERIFY(other > 0);
  const std::unique_ptr<void, std::function<void(void*)>> endOther(reinterpret_cast<void*>(1), [other](void*) {
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
  });
  ::close(ready[1]);
  char byte = 0;
  QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
  ::close(ready[0]);

  const pid_t player = AsUser(kPlayer, [&] {
    ::setenv("HOME", home.Path().c_str(), 1);
    ::unsetenv("XDG_STATE_HOME");
    if (::access(game.Path().c_str(), W_OK) == 0) return 20;
    SingleCopyGuard first;
    if (first.Take(game.Path()) != SingleCopyGuard::Outcome::Taken) return 21;
    SingleCopyGuard second;
    if (second.Take(game.Path()) != SingleCopyGuard::Outcome::OtherCopyRuns) return 22;
    return 0;
  });
  QCOMPARE(Finished(player), 0);
}

// A flood of the player's own requests, more at once than the socket's queue holds, arriving
// while the window is busy: every one is answered once the window comes to them, none refused.
void SingleCopyTest::everyRequestOfAFloodIsAnswered() {
  TempFolder folder;
  SingleCopyGuard guard;
  QVERIFY(guard.Take(folder.Path()) == SingleCopyGuard::Outcome::Taken);
  int raised = 0;
  QVERIFY(guard.AnswerRequests([&] { ++raised; }));
  constexpr int Requests = 29;
  const pid_t asking = AsThisUser([&] {
    std::atomic<int> answered = 0;
    std::vector<std::thread> requests;
    for (int i = 0; i < Requests; ++i)
      requests.emplace_back([&] { answered += SingleCopyGuard::AskToBringForward(folder.Path(), 15000) ? 1 : 0; });
    for (std::thread& request : requests) request.join();
    return Requests - answered;
  });
  QVERIFY(asking > 0);
  // The window busy, running no events, while every request is made.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  QCOMPARE(Finished(asking), 0);
  QCOMPARE(raised, Requests);
}

// Two players' data folders whose files are links to the same pair, kept in a third data folder:
// a copy on any of the three keeps the others out, since all three would write the same two
// files, and a second start on any of them brings the running window forward.
void SingleCopyTest::dataFoldersLinkedToOnePairAreOneFolder() {
  StagedGame game;
  const std::string sharedHome = game.Root().Path() + "shared";
  MakeDataFolder(sharedHome);
  {
    pebron::Store shared(game.FoldersFor(sharedHome).data);
    QVERIFY(!shared.LoadData());
    QVERIFY(!shared.SaveRecords());
  }
  const std::string pair = game.FoldersFor(sharedHome).data;
  std::vector<std::string> homes;
  for (const char* name : {"first", "second"}) {
    const std::string home = game.Root().Path() + name;
    fs::create_directories(home + "/pebron");
    for (const char* file : {"MENDATA.txt", "MYDATA.txt"}) fs::create_symlink(pair + file, home + "/pebron/" + file);
    homes.push_back(home);
  }
  const auto before = TempFolder::SnapshotOf(pair);

  const pid_t first = game.Start(homes[0]);
  QVERIFY(first > 0);
  QVERIFY2(WaitFor([&] { return Held(pair) || !StagedGame::Alive(first); }), "the first copy never guarded the pair");
  QVERIFY2(StagedGame::Alive(first), qPrintable(QString::fromStdString(game.Root().Read("game.log"))));
  for (const std::string& home : {homes[1], sharedHome}) {
    InProcessStart second(game.FoldersFor(home));
    QVERIFY2(second.outcome == pebron::ui::StartOutcome::BroughtForward, home.c_str());
    QVERIFY2(second.boxes.isEmpty(), qPrintable(second.boxes.join(" / ")));
  }
  game.End(first);

  InProcessStart next(game.FoldersFor(homes[1]));
  QVERIFY2(next.started && next.boxes.isEmpty(), qPrintable(next.boxes.join(" / ")));
  auto after = TempFolder::SnapshotOf(pair);
  after.erase(".pebron-guard.lock");
  auto pairBefore = before;
  pairBefore.erase(".pebron-guard.lock");
  QVERIFY(after == pairBefore);
}

int main(int argc, char* argv[]) {
  if (const char* folder = std::getenv("PEBRON_GUARD_HELPER")) return RaceForTheGuard(argc, argv, folder);
  if (std::getenv(kRefuseLocalSockets) && !RefuseLocalSockets()) return 3;
  pebron::ui::PrepareGameApplication();
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  SingleCopyTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "single_copy_test.moc"
