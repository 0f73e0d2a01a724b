// Start-up benchmark: runs the game's start-up probe and a bare Qt main window of the same size
// (the game's window, menu bar included, as the game's probe reports it) side by side, many
// times, and prints the median time from process start to the first painted frame and the
// median peak memory (resident set) of each, with the ratio game / bare window.
// The runs alternate, each game run and the bare run after it on the same processor (the pairs
// take the processors in turn: on a virtual machine one processor can be much slower than
// another), and the last rows give the median of each game run's ratio to its bare run and
// of the difference between the two: on a machine whose speed drifts, those hold steadier than
// the ratio of the two medians.
//
//   startup_bench RUNS GAME_PROBE BARE_PROBE
//
// The platform is whatever the environment says (QT_QPA_PLATFORM, DISPLAY): scripts/bench runs
// it once offscreen and once under Xvfb.
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

long long Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Run {
  double milliseconds;
  double megabytes;
  int width;   // of the window, as the probe reports it
  int height;
};

// Runs PROGRAM on PROCESSOR, with the window size SIZE on its command line when it is given.
bool RunOnce(const std::string& program, int processor, const Run* size, Run& run) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return false;
  const long long start = Now();
  const pid_t child = fork();
  if (child == 0) {
    cpu_set_t only;
    CPU_ZERO(&only);
    CPU_SET(processor, &only);
    sched_setaffinity(0, sizeof only, &only);
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    if (size) {
      const std::string width = std::to_string(size->width), height = std::to_string(size->height);
      execl(program.c_str(), program.c_str(), width.c_str(), height.c_str(), static_cast<char*>(nullptr));
    } else {
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    }
    std::_Exit(127);
  }
  close(pipeEnds[1]);
  std::string out;
  char buffer[64];
  ssize_t n;
  while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.empty())
    return false;
  long long frame = 0;
  if (std::sscanf(out.c_str(), "%lld %d %d", &frame, &run.width, &run.height) != 3) return false;
  run.milliseconds = static_cast<double>(frame - start) / 1e6;
  run.megabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s RUNS GAME_PROBE BARE_PROBE\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::string programs[2] = {argv[2], argv[3]};
  std::vector<double> times[2], memory[2];
  std::vector<int> processors;
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    for (int p = 0; p < CPU_SETSIZE; ++p)
      if (CPU_ISSET(p, &allowed)) processors.push_back(p);
  }
  if (processors.empty()) processors.push_back(0);
  // Interleaved, so that a change in the machine's load falls on both alike.
  Run gameRun{};
  for (int i = 0; i < runs; ++i) {
    for (int k = 0; k < 2; ++k) {
      Run run{};
      // The bare window takes the size of the game's window of the same pair.
      if (!RunOnce(programs[k], processors[static_cast<size_t>(i) % processors.size()], k == 0 ? nullptr : &gameRun,
                   run)) {
        std::fprintf(stderr, "startup_bench: %s did not report its first frame\n", programs[k].c_str());
        return 1;
      }
      if (k == 0) gameRun = run;
      if (k == 1 && (run.width != gameRun.width || run.height != gameRun.height)) {
        std::fprintf(stderr, "startup_bench: the bare window is %d x %d, the game's %d x %d\n", run.width, run.height,
                     gameRun.width, gameRun.height);
        return 1;
      }
      times[k].push_back(run.milliseconds);
      memory[k].push_back(run.megabytes);
    }
  }
  const double gameTime = Median(times[0]), bareTime = Median(times[1]);
  const double gameMemory = Median(memory[0]), bareMemory = Median(memory[1]);
  std::vector<double> pairedRatios, pairedDifferences;
  for (size_t i = 0; i < times[0].size(); ++i) {
    pairedRatios.push_back(times[0][i] / times[1][i]);
    pairedDifferences.push_back(times[0][i] - times[1][i]);
  }
  std::printf("%-34s %10s %10s %8s\n", "start-up (median of runs)", "game", "bare", "ratio");
  std::printf("%-34s %10.1f %10.1f %8.2f\n", "first painted frame (ms)", gameTime, bareTime, gameTime / bareTime);
  std::printf("%-34s %10.1f %10.1f %8.2f\n", "peak resident memory (MB)", gameMemory, bareMemory,
              gameMemory / bareMemory);
  std::printf("%-34s %10s %10s %8.2f\n", "first frame, run by run (median)", "", "", Median(pairedRatios));
  std::printf("%-34s %10.1f\n", "  game - bare, run by run (ms)", Median(pairedDifferences));
  std::printf("%-34s %21s\n", "window, both (pixels)",
              (std::to_string(gameRun.width) + " x " + std::to_string(gameRun.height)).c_str());
  return 0;
}
