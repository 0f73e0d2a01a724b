#include "tools/set_check.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace pebron::tools {
namespace {

// A line on standard error that says how far a long check has come. It stays silent for the
// first second, so a quick check prints nothing but its table.
class Progress {
 public:
  Progress(const std::string& program, int puzzles)
      : program_(program), puzzles_(puzzles), onTerminal_(::isatty(STDERR_FILENO) != 0) {}

  void At(int number, uint64_t positions) {
    const auto now = std::chrono::steady_clock::now();
    if (now - start_ < std::chrono::seconds(1)) return;
    // On a terminal the line is rewritten in place; into a file, a line every few seconds.
    if (!onTerminal_ && now - lastShown_ < std::chrono::seconds(5)) return;
    lastShown_ = now;
    std::fprintf(stderr, "%s%s: puzzle %d of %d, %llu positions%s", onTerminal_ ? "\r" : "",
                 program_.c_str(), number, puzzles_, static_cast<unsigned long long>(positions),
                 onTerminal_ ? "\x1b[K" : "\n");
    shownInPlace_ = onTerminal_;
  }
  // Takes the line away before the table goes on, where it would stand in the way.
  void Clear() {
    if (shownInPlace_) std::fprintf(stderr, "\r\x1b[K");
    shownInPlace_ = false;
  }

 private:
  const std::string program_;
  const int puzzles_;
  const bool onTerminal_;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastShown_{};
  bool shownInPlace_ = false;
};

}  // namespace

void AskTheCountAlone(CheckRules& rules) {
  // Proving the longest and grading cost far more than the count on a large puzzle.
  rules.solve.findLongest = false;
  rules.grade = false;
}

std::vector<PuzzleCheck> CheckSet(const PuzzleSet& set, const CheckRules& rules,
                                  std::ostream& out, const std::string& program,
                                  const std::function<std::string(int number)>& lineEnd) {
  const int count = static_cast<int>(set.puzzles.size());
  out << CheckTableHeading() << "\n" << std::flush;
  Progress progress(program, count);
  solver::Solver solver;
  std::vector<PuzzleCheck> checks;
  for (int number = 1; number <= count; ++number) {
    CheckRules puzzleRules = rules;
    puzzleRules.solve.progress = [&](uint64_t positions) { progress.At(number, positions); };
    checks.push_back(CheckPuzzle(set.puzzles[number - 1], number, solver, puzzleRules));
    progress.Clear();
    out << CheckTableLine(checks.back(), rules) << (lineEnd ? lineEnd(number) : "") << "\n"
        << std::flush;
  }
  if (const std::string footnote = CheckTableFootnote(rules); count > 0 && !footnote.empty())
    out << footnote << "\n";
  return checks;
}

}  // namespace pebron::tools
