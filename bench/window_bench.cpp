// Start-up beside other programs, measured from outside, so that any program can be compared
// with the game, not only programs built to report their first frame: the time from just before
// a program starts to the first top-level window the X server maps for it, and its resident
// memory one second after that. The programs run in turn, many rounds, each round starting with
// the next program, and the table gives the median of each with the median of the run-by-run
// differences from the first program (the game): on a machine whose load drifts those hold
// steadier than the difference of the two medians. A round runs its programs on one processor,
// the rounds taking the processors in turn, since on a virtual machine one processor can be much
// slower than another. A round before the others warms the disk cache and is not counted.
//
//   window_bench RUNS LABEL PROGRAM [ARGUMENT...] [-- LABEL PROGRAM [ARGUMENT...]]...
//
// An argument "%W" or "%H" is replaced by the width or height of the first program's window, so
// that a bare window can take the game's size. DISPLAY names the X server; it should be one of
// the benchmark's own, with no window manager, so that every window mapped there belongs to the
// program just started. The programs' output is thrown away.
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
  std::string label;
  std::vector<std::string> command;
};

struct Run {
  double milliseconds = 0;
  double mebibytes = 0;
  int width = 0;
  int height = 0;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// VmRSS of the process, in MiB; negative when it cannot be read.
double ResidentMebibytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return -1;
}

// The process that owns the window, as the window says (_NET_WM_PID), or 0 when it does not say.
pid_t WindowOwner(xcb_connection_t* x, xcb_window_t window) {
  const char name[] = "_NET_WM_PID";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, sizeof name - 1, name), nullptr);
  if (!atom) return 0;
  pid_t owner = 0;
  xcb_get_property_reply_t* property =
      xcb_get_property_reply(x, xcb_get_property(x, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
  if (property && xcb_get_property_value_length(property) == 4)
    owner = static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(property)));
  std::free(property);
  std::free(atom);
  return owner;
}

void Stop(pid_t child) {
  kill(child, SIGTERM);
  for (int i = 0; i < 300; ++i) {
    if (waitpid(child, nullptr, WNOHANG) == child) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

// Events left over from the program before: its windows going away.
void Drain(xcb_connection_t* x) {
  std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
  while (xcb_generic_event_t* event = xcb_poll_for_event(x)) std::free(event);
}

bool RunOnce(xcb_connection_t* x, const std::vector<std::string>& command, int processor, Run& run) {
  Drain(x);
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    cpu_set_t only;
    CPU_ZERO(&only);
    CPU_SET(processor, &only);
    sched_setaffinity(0, sizeof only, &only);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execv(argv[0], argv.data());
    std::_Exit(127);
  }

  const Clock::time_point deadline = start + std::chrono::seconds(20);
  xcb_window_t window = XCB_NONE;
  Clock::time_point mapped;
  pollfd watch{xcb_get_file_descriptor(x), POLLIN, 0};
  while (window == XCB_NONE) {
    xcb_generic_event_t* event = xcb_poll_for_event(x);
    if (!event) {
      if (xcb_connection_has_error(x) || Clock::now() > deadline || waitpid(child, nullptr, WNOHANG) == child) {
        Stop(child);
        return false;
      }
      poll(&watch, 1, 50);
      continue;
    }
    if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
      // Menus, tooltips and the like are mapped past the window manager: not the program's window.
      if (!map->override_redirect) {
        mapped = Clock::now();
        const pid_t owner = WindowOwner(x, map->window);
        if (owner == 0 || owner == child) window = map->window;
      }
    }
    std::free(event);
  }
  run.milliseconds = std::chrono::duration<double, std::milli>(mapped - start).count();
  if (xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr)) {
    run.width = geometry->width;
    run.height = geometry->height;
    std::free(geometry);
  }
  std::this_thread::sleep_until(mapped + std::chrono::seconds(1));
  run.mebibytes = ResidentMebibytes(child);
  Stop(child);
  return run.mebibytes > 0;
}

std::vector<std::string> WithSize(std::vector<std::string> command, const Run& size) {
  for (std::string& word : command) {
    if (word == "%W") word = std::to_string(size.width);
    if (word == "%H") word = std::to_string(size.height);
  }
  return command;
}

bool ParsePrograms(int argc, char** argv, std::vector<Program>& programs) {
  Program program;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) {
      if (program.command.empty()) return false;
      programs.push_back(program);
      program = Program{};
    } else if (program.label.empty()) {
      program.label = argv[i];
    } else {
      program.command.push_back(argv[i]);
    }
  }
  if (program.command.empty()) return false;
  programs.push_back(program);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Program> programs;
  const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
  if (runs < 1 || !ParsePrograms(argc, argv, programs)) {
    std::fprintf(stderr, "usage: %s RUNS LABEL PROGRAM [ARGUMENT...] [-- LABEL PROGRAM [ARGUMENT...]]...\n", argv[0]);
    return 2;
  }
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "window_bench: cannot open the display\n");
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);

  std::vector<int> processors;
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    for (int p = 0; p < CPU_SETSIZE; ++p)
      if (CPU_ISSET(p, &allowed)) processors.push_back(p);
  }
  if (processors.empty()) processors.push_back(0);

  const size_t n = programs.size();
  std::vector<std::vector<Run>> results(n);
  Run first;  // the first program's window, whose size "%W" and "%H" stand for
  for (int round = -1; round < runs; ++round) {
    const int processor = processors[static_cast<size_t>(round + 1) % processors.size()];
    // Round -1 warms up, in order, so that the first program's size is known before the others.
    for (size_t j = 0; j < n; ++j) {
      const size_t k = round < 0 ? j : (static_cast<size_t>(round) + j) % n;
      Run run;
      if (!RunOnce(x, WithSize(programs[k].command, first), processor, run)) {
        std::fprintf(stderr, "window_bench: %s showed no window, or its memory could not be read\n",
                     programs[k].command[0].c_str());
        return 1;
      }
      if (k == 0) first = run;
      if (round >= 0) results[k].push_back(run);
    }
  }

  std::printf("%12s %12s %12s  %s\n", "window (ms)", "memory (MiB)", "size", "program");
  for (size_t k = 0; k < n; ++k) {
    std::vector<double> times, memory;
    for (const Run& run : results[k]) {
      times.push_back(run.milliseconds);
      memory.push_back(run.mebibytes);
    }
    const Run& last = results[k].back();
    std::printf("%12.1f %12.1f %12s  %s\n", Median(times), Median(memory),
                (std::to_string(last.width) + "x" + std::to_string(last.height)).c_str(), programs[k].label.c_str());
  }
  for (size_t k = 1; k < n; ++k) {
    std::vector<double> times, memory;
    for (size_t i = 0; i < results[0].size(); ++i) {
      times.push_back(results[0][i].milliseconds - results[k][i].milliseconds);
      memory.push_back(results[0][i].mebibytes - results[k][i].mebibytes);
    }
    std::printf("%+12.1f %+12.1f %12s  %s - %s, run by run\n", Median(times), Median(memory), "",
                programs[0].label.c_str(), programs[k].label.c_str());
  }
  std::printf("window: time from start to the first window mapped; memory: resident, 1 s after that; "
              "medians of %d runs each\n", runs);
  xcb_disconnect(x);
  return 0;
}
