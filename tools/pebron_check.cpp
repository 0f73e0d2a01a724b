// pebron-check: solves every puzzle of a set and tells whether the set is fit to play.
//
//   pebron-check [--clearable | --full] [--budget N] [--cap N] [--unique-from LEVEL]
//                [--fewest-stones LEVEL:N]... [--show] [--codes] [FILE | --code CODE...]
//
// FILE defaults to the set the game would play: the "MENDATA.txt" beside the program, or, for an
// installed game, the player's own set (the installed one before the game's first start). The
// set is read with the game's own reader, so a damaged file is refused where the game would
// refuse it, with its line; the tool words the error itself, in English like the rest of its
// output (file_error_text.h). Then one line per puzzle: number, level, stones, clearing paths
// (counted up to the cap), the longest length a clearing path reaches, positions searched,
// milliseconds, and the puzzle's grade for a player with what set it (maker/player_grade.h); --show
// draws each puzzle too, and --codes gives its code (store/puzzle_code.h). With --code the
// puzzles are those the codes name, in their order, in place of a file. --clearable only asks whether each puzzle can be cleared: one path
// found is enough, and nothing is graded. --cap and --unique-from ask about the count: the
// longest length is then searched only where it comes with the count (below the cap), and
// nothing is graded, unless --full asks for both.
//
// Exit status: 0 when every puzzle can be cleared and states its stone count rightly; 1 when a
// puzzle cannot be cleared, could not be decided within the budget, states a wrong stone count,
// has more than one clearing path at or above the level of --unique-from, or fewer stones than
// --fewest-stones asks of its level; 2 when the file cannot be read or is damaged, a code is not
// valid, or the command line is wrong.
#include <iostream>
#include <string>

#include "store/data_file.h"
#include "store/game_folders.h"
#include "store/mypath.h"
#include "store/puzzle_set_file.h"
#include "tools/command_line.h"
#include "tools/file_error_text.h"
#include "tools/printable_text.h"
#include "tools/puzzle_codes.h"
#include "tools/set_check.h"

namespace {

using namespace pebron;
using namespace pebron::tools;

constexpr const char* kUsage =
    "usage: pebron-check [--clearable | --full] [--budget N] [--cap N] [--unique-from LEVEL]\n"
    "                    [--fewest-stones LEVEL:N]... [--show] [--codes] [FILE | --code CODE...]\n";

constexpr const char* kOptions =
    "Solves every puzzle of a puzzle set and prints a line for each: number, level, stones,\n"
    "clearing paths, the longest length, positions searched, milliseconds and the grade for a\n"
    "player. FILE defaults to the set the game plays; --code checks the puzzles the codes name\n"
    "instead.\n"
    "\n"
    "  --clearable            only whether each puzzle can be cleared; nothing is graded\n"
    "  --full                 with --cap or --unique-from, the longest length and the grade too\n"
    "  --budget N             positions the search may visit for one puzzle (20000000)\n"
    "  --cap N                count clearing paths up to N (1000), and ask the count alone\n"
    "  --unique-from LEVEL    want one clearing path in every puzzle of LEVEL and above, and\n"
    "                         ask the count alone\n"
    "  --fewest-stones LEVEL:N  want N stones or more in every puzzle of LEVEL; may be repeated\n"
    "  --show                 draw each puzzle under its line\n"
    "  --codes                give each puzzle's code under its line\n"
    "  --code CODE...         check the puzzles these codes name, in place of a file\n"
    "  --help                 print this help and exit\n"
    "\n"
    "Exit status: 0 when every puzzle is sound, 1 when one is not, 2 when the file cannot be\n"
    "read or is damaged, a code is not valid, or the command line is wrong. See pebron-check(6).\n";

struct Arguments {
  CheckRules rules;
  bool show = false;
  bool showCodes = false;
  bool help = false;
  std::string file;
  bool fromCodes = false;
  std::vector<std::string> codes;
};

// "LEVEL:N": puzzles of that level have at least N stones.
bool TakeLevelAndStones(CommandLine& line, CheckRules& rules) {
  std::string text;
  if (!line.Value(text)) return false;
  const size_t colon = text.find(':');
  const auto number = [](const std::string& digits, int hi, int& out) {
    if (digits.empty() || digits.size() > 3 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
      return false;
    out = std::stoi(digits);
    return out <= hi;
  };
  int level = 0;
  int stones = 0;
  if (colon == std::string::npos || !number(text.substr(0, colon), MaxLevel, level) || level < 1 ||
      !number(text.substr(colon + 1), MaxStones, stones))
    return line.Fail("--fewest-stones takes LEVEL:N, a level from 1 to " +
                     std::to_string(MaxLevel) + " and stones from 0 to " +
                     std::to_string(MaxStones) + ", not " + Quoted(text));
  rules.fewestStones[level] = stones;
  return true;
}

bool ReadArguments(CommandLine& line, Arguments& args) {
  bool clearableOnly = false;
  bool full = false;
  bool aboutTheCount = false;
  while (line.Next()) {
    const std::string argument = line.Argument();
    long long number = 0;
    if (line.AsksForHelp()) {
      args.help = true;
      return true;
    } else if (argument == "--show") {
      args.show = true;
    } else if (argument == "--codes") {
      args.showCodes = true;
    } else if (argument == "--code") {
      args.fromCodes = true;
    } else if (argument == "--clearable") {
      clearableOnly = true;
    } else if (argument == "--full") {
      full = true;
    } else if (argument == "--budget") {
      if (!line.Number(1, INT64_MAX, number)) return false;
      args.rules.solve.nodeBudget = static_cast<uint64_t>(number);
    } else if (argument == "--cap") {
      if (!line.Number(1, UINT32_MAX, number)) return false;
      args.rules.solve.pathCap = static_cast<uint32_t>(number);
      aboutTheCount = true;
    } else if (argument == "--unique-from") {
      if (!line.Number(1, MaxLevel, number)) return false;
      args.rules.uniqueFromLevel = static_cast<int>(number);
      aboutTheCount = true;
    } else if (argument == "--fewest-stones") {
      if (!TakeLevelAndStones(line, args.rules)) return false;
    } else if (line.IsOption()) {
      return line.Fail("unknown option " + Quoted(argument));
    } else if (args.fromCodes) {
      args.codes.push_back(argument);
    } else if (args.file.empty()) {
      args.file = argument;
    } else {
      return line.Fail("one FILE only, not " + Quoted(args.file) + " and " + Quoted(argument));
    }
  }
  if (args.fromCodes && !args.file.empty())
    return line.Fail("--code checks the codes in place of a file: give " + Quoted(args.file) +
                     " or codes, not both");
  if (args.fromCodes && args.codes.empty()) return line.Fail("--code needs a code");
  if (clearableOnly && full)
    return line.Fail("--clearable and --full ask different questions: give one of them");
  if (args.file.empty() && !args.fromCodes)
    args.file = PuzzleSetToRead(ChooseGameFolders(Mypath(), PlayerEnvironment::OfThisProcess()));
  if (clearableOnly) {
    args.rules.solve.pathCap = 1;
    AskTheCountAlone(args.rules);
  } else if (aboutTheCount && !full) {
    AskTheCountAlone(args.rules);
  }
  return true;
}

std::string Indented(const std::string& picture) {
  std::string text;
  size_t start = 0;
  while (start < picture.size()) {
    const size_t end = picture.find('\n', start);
    text += "\n        " + picture.substr(start, end - start);
    start = end + 1;
  }
  return text;
}

// The set file, read with the game's own reader; false, with the error told, when it cannot be.
bool ReadSet(const std::string& file, PuzzleSetContents& set) {
  std::string text;
  bool exists = false;
  if (auto error = ReadDataFile(file, text, exists)) {
    std::cerr << "pebron-check: " << FileErrorText(*error) << "\n";
    return false;
  }
  if (!exists) {
    std::cerr << "pebron-check: " << MissingFileText(file) << "\n";
    return false;
  }
  if (auto error = ParsePuzzleSet(text, file, set)) {
    std::cerr << "pebron-check: " << FileErrorText(*error) << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line(argc, argv);
  Arguments args;
  if (!ReadArguments(line, args)) {
    std::cerr << "pebron-check: " << line.Error() << "\n"
              << kUsage << "Try \"pebron-check --help\" for the options.\n";
    return 2;
  }
  if (args.help) {
    std::cout << kUsage << "\n" << kOptions;
    return std::cout.flush() ? 0 : 1;
  }

  PuzzleSetContents set;
  std::string source;
  if (args.fromCodes) {
    for (size_t i = 0; i < args.codes.size(); ++i) {
      CodedPuzzle puzzle;
      if (auto error = ReadPuzzleCode(args.codes[i], puzzle)) {
        std::cerr << "pebron-check: " << CodeErrorText(static_cast<int>(i) + 1, args.codes[i], *error)
                  << "\n";
        return 2;
      }
      set.puzzles.push_back(StoredOf(puzzle));
    }
    source = "the codes given";
  } else if (!ReadSet(args.file, set)) {
    return 2;
  } else {
    source = Printable(args.file);
  }

  const int count = static_cast<int>(set.puzzles.size());
  std::cout << source << ": " << count << (count == 1 ? " puzzle\n" : " puzzles\n");
  // Under each puzzle's line: its code, then its picture, as asked.
  const auto underTheLine = [&](int number) {
    const StoredPuzzle& puzzle = set.puzzles[number - 1];
    std::string text;
    if (args.showCodes) {
      std::string why;
      const std::optional<std::string> code = CodeOf(puzzle, why);
      text += "\n        " + (code ? *code : "no code: " + why);
    }
    if (args.show) text += Indented(StonesOf(puzzle).ToPicture());
    return text;
  };
  const std::vector<PuzzleCheck> checks =
      CheckSet(set, args.rules, std::cout, "pebron-check",
               args.show || args.showCodes ? underTheLine : std::function<std::string(int)>());

  int failing = 0;
  for (const PuzzleCheck& check : checks)
    if (!check.problems.empty()) ++failing;
  if (failing == 0) {
    std::cout << (count == 0 ? "The set is empty.\n" : "Every puzzle can be cleared.\n");
    return 0;
  }
  std::cout << failing << " of " << count << " puzzles " << (failing == 1 ? "has" : "have")
            << " problems.\n";
  return 1;
}
