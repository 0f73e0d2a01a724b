// pebron-check: solves every puzzle of a set and tells whether the set is fit to play.
//
//   pebron-check [--clearable | --full] [--budget N] [--cap N] [--unique-from LEVEL]
//                [--fewest-stones LEVEL:N]... [--show] [FILE]
//
// FILE defaults to the set the game would play: the "MENDATA.txt" beside the program, or, for an
// installed game, the player's own set (the installed one before the game's first start). The set is read with the game's own
// reader, so a damaged file is reported exactly as the game would, with its line. Then one line
// per puzzle: number, level, stones, clearing paths (counted up to the cap), the longest length
// a clearing path reaches, positions searched, milliseconds, and the puzzle's grade for a player
// with what set it (player_grade.h); --show draws each puzzle too. --clearable only asks whether
// each puzzle can be cleared: one path found is enough, and nothing is graded. --cap and
// --unique-from ask about the count: the longest length is then searched only where it comes
// with the count (below the cap), and nothing is graded, unless --full asks for both.
//
// Exit status: 0 when every puzzle can be cleared and states its stone count rightly; 1 when a
// puzzle cannot be cleared, could not be decided within the budget, states a wrong stone count,
// has more than one clearing path at or above the level of --unique-from, or fewer stones than
// --fewest-stones asks of its level; 2 when the file cannot be read or is damaged, or the
// command line is wrong.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "store/data_file.h"
#include "store/game_folders.h"
#include "store/mypath.h"
#include "store/puzzle_set_file.h"
#include "tools/command_line.h"
#include "tools/puzzle_check.h"

namespace {

using namespace pebron;
using namespace pebron::tools;

constexpr const char* kUsage =
    "usage: pebron-check [--clearable | --full] [--budget N] [--cap N] [--unique-from LEVEL]\n"
    "                    [--fewest-stones LEVEL:N]... [--show] [FILE]\n";

struct Arguments {
  CheckRules rules;
  bool show = false;
  std::string file;
};

using pebron::tools::ParseNumber;

// "LEVEL:N": puzzles of that level have at least N stones.
bool ParseLevelAndStones(const std::string& text, CheckRules& rules) {
  const size_t colon = text.find(':');
  long long level = 0;
  long long stones = 0;
  if (colon == std::string::npos || !ParseNumber(text.substr(0, colon).c_str(), 1, MaxLevel, level) ||
      !ParseNumber(text.substr(colon + 1).c_str(), 0, MaxStones, stones))
    return false;
  rules.fewestStones[level] = static_cast<int>(stones);
  return true;
}

bool ParseArguments(int argc, char** argv, Arguments& args) {
  bool clearableOnly = false;
  bool full = false;
  bool aboutTheCount = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    long long number = 0;
    if (option == "--show") {
      args.show = true;
    } else if (option == "--clearable") {
      clearableOnly = true;
    } else if (option == "--full") {
      full = true;
    } else if (option.rfind("--", 0) == 0) {
      if (i + 1 >= argc) return false;
      const char* value = argv[++i];
      if (option == "--budget" && ParseNumber(value, 1, INT64_MAX, number)) {
        args.rules.solve.nodeBudget = static_cast<uint64_t>(number);
      } else if (option == "--cap" && ParseNumber(value, 1, UINT32_MAX, number)) {
        args.rules.solve.pathCap = static_cast<uint32_t>(number);
        aboutTheCount = true;
      } else if (option == "--unique-from" && ParseNumber(value, 1, MaxLevel, number)) {
        args.rules.uniqueFromLevel = static_cast<int>(number);
        aboutTheCount = true;
      } else if (option == "--fewest-stones" && ParseLevelAndStones(value, args.rules)) {
      } else {
        return false;
      }
    } else if (args.file.empty()) {
      args.file = option;
    } else {
      return false;
    }
  }
  if (args.file.empty())
    args.file = PuzzleSetToRead(ChooseGameFolders(Mypath(), PlayerEnvironment::OfThisProcess()));
  if (clearableOnly && full) return false;
  if (clearableOnly) {
    args.rules.solve.pathCap = 1;
    args.rules.solve.findLongest = false;
    args.rules.grade = false;
  } else if (aboutTheCount && !full) {
    // Proving the longest and grading cost far more than the count on a large puzzle.
    args.rules.solve.findLongest = false;
    args.rules.grade = false;
  }
  return true;
}

// A line on standard error that says how far a long check has come. It stays silent for the
// first second, so a quick check prints nothing but its table.
class Progress {
 public:
  explicit Progress(int puzzles) : puzzles_(puzzles), onTerminal_(::isatty(STDERR_FILENO) != 0) {}

  void At(int number, uint64_t positions) {
    const auto now = std::chrono::steady_clock::now();
    if (now - start_ < std::chrono::seconds(1)) return;
    // On a terminal the line is rewritten in place; into a file, a line every few seconds.
    if (!onTerminal_ && now - lastShown_ < std::chrono::seconds(5)) return;
    lastShown_ = now;
    std::fprintf(stderr, "%spebron-check: puzzle %d of %d, %llu positions%s",
                 onTerminal_ ? "\r" : "", number, puzzles_,
                 static_cast<unsigned long long>(positions), onTerminal_ ? "\x1b[K" : "\n");
    shown_ = true;
  }
  void Done() {
    if (shown_ && onTerminal_) std::fprintf(stderr, "\r\x1b[K");
  }

 private:
  const int puzzles_;
  const bool onTerminal_;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastShown_{};
  bool shown_ = false;
};

std::string Indented(const std::string& picture) {
  std::string text;
  size_t start = 0;
  while (start < picture.size()) {
    const size_t end = picture.find('\n', start);
    text += "        " + picture.substr(start, end - start + 1);
    start = end + 1;
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!ParseArguments(argc, argv, args)) {
    std::cerr << kUsage;
    return 2;
  }

  std::string text;
  bool exists = false;
  if (auto error = ReadDataFile(args.file, text, exists)) {
    std::cerr << error->Message() << "\n";
    return 2;
  }
  if (!exists) {
    std::cerr << "pebron-check: " << args.file << ": no such file\n";
    return 2;
  }
  PuzzleSetContents set;
  if (auto error = ParsePuzzleSet(text, args.file, set)) {
    std::cerr << error->Message() << "\n";
    return 2;
  }

  const int count = static_cast<int>(set.puzzles.size());
  std::cout << args.file << ": " << count << (count == 1 ? " puzzle\n" : " puzzles\n")
            << CheckTableHeading() << "\n";
  Progress progress(count);
  solver::Solver solver;
  int failing = 0;
  for (int number = 1; number <= count; ++number) {
    CheckRules rules = args.rules;
    rules.solve.progress = [&](uint64_t positions) { progress.At(number, positions); };
    const PuzzleCheck check = CheckPuzzle(set.puzzles[number - 1], number, solver, rules);
    progress.At(number, check.answer.nodes);
    if (!check.problems.empty()) ++failing;
    std::cout << CheckTableLine(check, rules) << "\n";
    if (args.show) std::cout << Indented(StonesOf(set.puzzles[number - 1]).ToPicture());
    std::cout.flush();
  }
  progress.Done();
  if (const std::string footnote = CheckTableFootnote(args.rules); count > 0 && !footnote.empty())
    std::cout << footnote << "\n";

  if (failing == 0) {
    std::cout << (count == 0 ? "The set is empty.\n" : "Every puzzle can be cleared.\n");
    return 0;
  }
  std::cout << failing << " of " << count << " puzzles " << (failing == 1 ? "has" : "have")
            << " problems.\n";
  return 1;
}
