// pebron-generate: makes puzzle sets, from hand-drawn figures, as new puzzles of a level, or by
// walking random legal paths.
//
//   pebron-generate --figures FILE [--per-level N] [--output FILE]
//       a graded set: the hand-drawn figures of FILE, N (10) of each level 1 to 5, each level
//       ordered by grade
//   pebron-generate --level N [--count M] [--seed S] [--output FILE]
//       M (1) new puzzles of level N, made as the game makes a new puzzle (maker/puzzle_maker.h),
//       ordered by grade; puzzle i from seed S + i − 1, S drawn at random unless given
//   pebron-generate --stones N --count M [--seed S] [--cap N] [--output FILE]
//       M random walks of N stones, for putting the solver under load
//
// The set goes to FILE in the exact form of "MENDATA.txt" (standard output without --output).
// The log goes to standard error: a line per figure as it is made or skipped, then the set as
// written, checked by pebron-check's own code (set_check.h), so that the paths and grades it
// reports are those pebron-check reports for the file; --cap asks it the count alone, as
// pebron-check --cap does. Then the grades each level spans and how many figures were skipped.
// The same figures make the same set, and the same seed the same puzzles or walks.
//
// Exit status: 0 when the set is written; 1 when it cannot be made (the levels cannot be filled,
// or the walks keep running into corners) or written; 2 when the figures file cannot be read or
// is damaged, or the command line is wrong.
#include <algorithm>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "maker/puzzle_maker.h"
#include "store/data_file.h"
#include "tools/command_line.h"
#include "tools/figure_file.h"
#include "tools/file_error_text.h"
#include "tools/printable_text.h"
#include "tools/set_check.h"
#include "tools/set_maker.h"

namespace {

using namespace pebron;
using namespace pebron::tools;
using maker::MadePuzzle;

constexpr const char* kUsage =
    "usage: pebron-generate --figures FILE [--per-level N] [--output FILE]\n"
    "       pebron-generate --level N [--count M] [--seed S] [--output FILE]\n"
    "       pebron-generate --stones N --count M [--seed S] [--cap N] [--output FILE]\n";

constexpr const char* kOptions =
    "Makes a puzzle set in the form of the game's \"MENDATA.txt\": a graded set of hand-drawn\n"
    "figures, new puzzles of a level as the game makes them, or random walks that put the\n"
    "solver under load. The log, on standard error, checks the set as pebron-check does.\n"
    "\n"
    "  --figures FILE   make a graded set of the figures drawn in FILE\n"
    "  --per-level N    puzzles of each level 1 to 5 in a graded set (10)\n"
    "  --level N        make new puzzles of level N, 1 to 5\n"
    "  --stones N       make random walks of N stones\n"
    "  --count M        how many puzzles of the level (1), or how many walks\n"
    "  --seed S         where the puzzles (at random) or the walks (1) start; the same seed\n"
    "                   makes the same puzzles or walks\n"
    "  --cap N          log the count alone of each walk's clearing paths, up to N, as\n"
    "                   pebron-check --cap does, and not the longest length and the grade\n"
    "  --output FILE    write the set to FILE rather than to standard output\n"
    "  --help           print this help and exit\n"
    "\n"
    "Exit status: 0 when the set is written, 1 when it cannot be made or written, 2 when the\n"
    "figures file cannot be read or is damaged or the command line is wrong.\n"
    "See pebron-generate(6) for the figures file.\n";

struct Arguments {
  bool help = false;
  std::string figures;
  int perLevel = 0;
  int level = 0;
  int stones = 0;
  int count = 0;
  std::optional<uint64_t> seed;
  std::optional<uint32_t> cap;
  std::string output;
};

bool ReadArguments(CommandLine& line, Arguments& args) {
  while (line.Next()) {
    const std::string argument = line.Argument();
    long long number = 0;
    if (line.AsksForHelp()) {
      args.help = true;
      return true;
    } else if (argument == "--figures") {
      if (!line.Value(args.figures)) return false;
    } else if (argument == "--output") {
      if (!line.Value(args.output)) return false;
    } else if (argument == "--per-level") {
      if (!line.Number(1, MaxPuzzles / 5, number)) return false;
      args.perLevel = static_cast<int>(number);
    } else if (argument == "--level") {
      if (!line.Number(1, maker::kHighestMadeLevel, number)) return false;
      args.level = static_cast<int>(number);
    } else if (argument == "--stones") {
      if (!line.Number(1, MaxStones, number)) return false;
      args.stones = static_cast<int>(number);
    } else if (argument == "--count") {
      if (!line.Number(1, MaxPuzzles, number)) return false;
      args.count = static_cast<int>(number);
    } else if (argument == "--seed") {
      if (!line.Number(0, INT64_MAX, number)) return false;
      args.seed = static_cast<uint64_t>(number);
    } else if (argument == "--cap") {
      if (!line.Number(1, UINT32_MAX, number)) return false;
      args.cap = static_cast<uint32_t>(number);
    } else if (line.IsOption()) {
      return line.Fail("unknown option " + Quoted(argument));
    } else {
      return line.Fail("unexpected argument " + Quoted(argument) +
                       "; the set goes to --output FILE");
    }
  }
  const bool walks = args.stones > 0 || (args.count > 0 && args.level == 0);
  if (walks + !args.figures.empty() + (args.level > 0) != 1)
    return line.Fail("give one of --figures FILE, --level N or --stones N --count M");
  if (args.level > 0) {
    if (args.perLevel > 0) return line.Fail("--per-level is for a set of figures, not for a level");
    if (args.cap) return line.Fail("--cap is for random walks: new puzzles are checked in full");
    if (args.count == 0) args.count = 1;
  } else if (walks) {
    if (args.stones == 0 || args.count == 0)
      return line.Fail("random walks need both --stones N and --count M");
    if (args.perLevel > 0) return line.Fail("--per-level is for a set of figures, not for walks");
  } else if (args.seed || args.cap) {
    // Nothing in a set of figures is random, and its puzzles are small enough to answer in full.
    return line.Fail(args.seed ? "--seed is for new puzzles and random walks: the same figures "
                                 "always make the same set"
                               : "--cap is for random walks: the same figures always make the "
                                 "same set");
  }
  if (args.perLevel == 0) args.perLevel = 10;
  return true;
}

// "level 3: grades 1 to 7", from the checks of the set as written.
void TellGradeSpans(const std::vector<PuzzleCheck>& checks, std::ostream& log) {
  for (int level = 1; level <= MaxLevel; ++level) {
    int lowest = 0, highest = 0;
    for (const PuzzleCheck& check : checks) {
      if (check.level != level || !check.grade) continue;
      if (lowest == 0 || check.grade->grade < lowest) lowest = check.grade->grade;
      highest = std::max(highest, check.grade->grade);
    }
    if (lowest > 0) log << "level " << level << ": grades " << lowest << " to " << highest << "\n";
  }
}

void TellSkipped(const std::vector<SkippedFigure>& skipped, size_t figures, std::ostream& log) {
  if (skipped.empty()) {
    log << "Every one of the " << figures << " figures made a puzzle.\n";
    return;
  }
  log << skipped.size() << " of " << figures << " figures skipped:";
  for (size_t i = 0; i < skipped.size(); ++i)
    log << (i == 0 ? " " : ", ") << Quoted(skipped[i].name) << " (level " << skipped[i].level
        << ")";
  log << "\n";
}

int Fail(const std::string& message, int status) {
  std::cerr << "pebron-generate: " << message << "\n";
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line(argc, argv);
  Arguments args;
  if (!ReadArguments(line, args)) {
    std::cerr << "pebron-generate: " << line.Error() << "\n"
              << kUsage << "Try \"pebron-generate --help\" for the options.\n";
    return 2;
  }
  if (args.help) {
    std::cout << kUsage << "\n" << kOptions;
    return std::cout.flush() ? 0 : 1;
  }

  std::vector<MadePuzzle> set;
  std::vector<Figure> figures;
  std::vector<SkippedFigure> skipped;
  if (args.stones > 0) {
    set = MakeWalkSet(args.seed.value_or(1), args.stones, args.count);
    if (static_cast<int>(set.size()) < args.count)
      return Fail("only " + std::to_string(set.size()) + " walks of " +
                      std::to_string(args.stones) + " stones could be made",
                  1);
  } else if (args.level > 0) {
    // A seed drawn at random is told in the log, so that the same puzzles can be made again.
    const uint64_t seed = args.seed ? *args.seed : std::random_device{}();
    for (int i = 0; i < args.count; ++i) {
      const uint64_t puzzleSeed = seed + static_cast<uint64_t>(i);
      const std::optional<maker::NewPuzzle> made = maker::MakePuzzle(args.level, puzzleSeed);
      if (!made) return Fail("no puzzle of level " + std::to_string(args.level) + " was made", 1);
      std::cerr << "level " << args.level << ", seed " << puzzleSeed << ": "
                << made->board.Count() << " stones, " << made->paths
                << (made->paths == 1 ? " clearing path" : " clearing paths") << ", grade "
                << made->grade.grade << "\n"
                << std::flush;
      set.push_back({args.level, "seed " + std::to_string(puzzleSeed), made->board, made->grade,
                     args.level});
    }
    // As each level of the bundled set: from the easiest to the hardest.
    std::stable_sort(set.begin(), set.end(), [](const MadePuzzle& a, const MadePuzzle& b) {
      return a.grade.OrderKey() < b.grade.OrderKey();
    });
  } else {
    std::string text;
    bool exists = false;
    if (auto error = ReadDataFile(args.figures, text, exists))
      return Fail(FileErrorText(*error), 2);
    if (!exists) return Fail(MissingFileText(args.figures), 2);
    FigureFileError error;
    if (!ReadFigures(text, figures, error))
      return Fail(Printable(args.figures) + ":" + std::to_string(error.line) + ": " + error.what,
                  2);
    std::string dealing;
    if (!MakeGradedSet(args.perLevel, figures, set, skipped, dealing, std::cerr)) {
      TellSkipped(skipped, figures.size(), std::cerr);
      return Fail(dealing, 1);
    }
  }

  const std::string text = SetFileText(set);
  if (args.output.empty()) {
    std::cout << text << std::flush;
    if (!std::cout) return Fail("the set cannot be written to standard output", 1);
  } else if (auto error = ReplaceDataFile(args.output, text)) {
    return Fail(FileErrorText(*error), 1);
  }

  // The log checks the set as written, read back with the game's own reader.
  const std::string written = args.output.empty() ? "the set" : args.output;
  PuzzleSetContents contents;
  if (auto error = ParsePuzzleSet(text, written, contents)) return Fail(FileErrorText(*error), 1);
  CheckRules rules;
  if (args.cap) {
    rules.solve.pathCap = *args.cap;
    AskTheCountAlone(rules);
  }
  std::cerr << Printable(written) << ", as pebron-check"
            << (args.cap ? " --cap " + std::to_string(*args.cap) : "") << " checks it:\n";
  const auto origin = [&](int number) {
    const MadePuzzle& puzzle = set[number - 1];
    if (args.stones > 0) return std::string();
    std::string note = "  | " + Printable(puzzle.origin);
    if (puzzle.drawnLevel != puzzle.level)
      note += " (drawn for level " + std::to_string(puzzle.drawnLevel) + ")";
    return note;
  };
  const std::vector<PuzzleCheck> checks =
      CheckSet(contents, rules, std::cerr, "pebron-generate", origin);
  if (args.stones == 0) TellGradeSpans(checks, std::cerr);
  if (!args.figures.empty()) TellSkipped(skipped, figures.size(), std::cerr);
  return 0;
}
