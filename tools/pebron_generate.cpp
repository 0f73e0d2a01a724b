// pebron-generate: makes puzzle sets by walking random legal paths.
//
//   pebron-generate --figures FILE [--per-level N] [--output FILE]
//       a graded set: the hand-drawn figures of FILE, N (10) of each level 1 to 5, each level
//       ordered by grade
//   pebron-generate --stones N --count M [--seed N] [--output FILE]
//       M random walks of N stones, for putting the solver under load
//
// The set goes to FILE in the exact form of "MENDATA.txt" (standard output without --output);
// a line per puzzle goes to standard error as it is made. The same figures make the same set,
// and the same seed the same walks.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "store/data_file.h"
#include "tools/command_line.h"
#include "tools/figure_file.h"
#include "tools/set_maker.h"

namespace {

using namespace pebron;
using namespace pebron::tools;

constexpr const char* kUsage =
    "usage: pebron-generate --figures FILE [--per-level N] [--output FILE]\n"
    "       pebron-generate --stones N --count M [--seed N] [--output FILE]\n";

struct Arguments {
  uint64_t seed = 1;
  std::string figures;
  int perLevel = 10;
  std::string output;
  int stones = 0;
  int count = 0;
};

using pebron::tools::ParseNumber;

bool ParseArguments(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    long long number = 0;
    if (option == "--seed" && ParseNumber(value, 0, INT64_MAX, number)) {
      args.seed = static_cast<uint64_t>(number);
    } else if (option == "--figures") {
      args.figures = value;
    } else if (option == "--per-level" && ParseNumber(value, 1, MaxPuzzles / 5, number)) {
      args.perLevel = static_cast<int>(number);
    } else if (option == "--output") {
      args.output = value;
    } else if (option == "--stones" && ParseNumber(value, 1, MaxStones, number)) {
      args.stones = static_cast<int>(number);
    } else if (option == "--count" && ParseNumber(value, 1, MaxPuzzles, number)) {
      args.count = static_cast<int>(number);
    } else {
      return false;
    }
  }
  return (args.stones == 0) == (args.count == 0) && (args.stones > 0) != !args.figures.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!ParseArguments(argc, argv, args)) {
    std::cerr << kUsage;
    return 2;
  }

  std::vector<MadePuzzle> set;
  if (args.stones > 0) {
    set = MakeWalkSet(args.seed, args.stones, args.count, std::cerr);
    if (static_cast<int>(set.size()) < args.count) {
      std::cerr << "pebron-generate: only " << set.size() << " walks of " << args.stones
                << " stones could be made\n";
      return 1;
    }
  } else {
    std::vector<Figure> figures;
    if (!args.figures.empty()) {
      std::string text;
      bool exists = false;
      if (auto error = ReadDataFile(args.figures, text, exists); error || !exists) {
        std::cerr << "pebron-generate: cannot read " << args.figures << "\n";
        return 2;
      }
      std::string error;
      if (!ReadFigures(text, figures, error)) {
        std::cerr << "pebron-generate: " << args.figures << ", " << error << "\n";
        return 2;
      }
    }
    std::string error;
    if (!MakeGradedSet(args.perLevel, figures, set, error, std::cerr)) {
      std::cerr << "pebron-generate: " << error << "\n";
      return 1;
    }
  }

  const std::string text = SetFileText(set);
  if (args.output.empty()) {
    std::cout << text;
    return std::cout.good() ? 0 : 1;
  }
  if (auto error = ReplaceDataFile(args.output, text)) {
    std::cerr << "pebron-generate: " << error->Message() << "\n";
    return 1;
  }
  return 0;
}
