/*
 * Steps through the arguments by index, reads an option's value from the argument after it, and
 * keeps only the first error for the caller to report. Number builds on Value, and both report
 * failure through Fail, so the message names the option just read.
 */
#include "tools/command_line.h"

#include <cerrno>
#include <cstdlib>

#include "tools/printable_text.h"

namespace pebron::tools {

CommandLine::CommandLine(int argc, char** argv) : arguments_(argv, argv + argc) {
  // An empty argv still gets one entry, so Argument() at index 0 always has something to read.
  if (arguments_.empty()) arguments_.emplace_back();
}

bool CommandLine::Next() {
  if (at_ + 1 >= arguments_.size()) return false;
  ++at_;
  return true;
}

bool CommandLine::IsOption() const { return Argument().size() > 1 && Argument()[0] == '-'; }

bool CommandLine::Value(std::string& out) {
  option_ = Argument();
  if (!Next()) return Fail(Printable(option_) + " needs a value");
  out = Argument();
  return true;
}

bool CommandLine::Number(long long lo, long long hi, long long& out) {
  std::string text;
  if (!Value(text)) return false;
  // Digits only, after a minus sign: strtoll alone would also take blanks and a plus sign.
  const size_t digitsFrom = text.starts_with('-') ? 1 : 0;
  const bool digits = text.size() > digitsFrom &&
                      text.find_first_not_of("0123456789", digitsFrom) == std::string::npos;
  errno = 0;
  if (digits) out = std::strtoll(text.c_str(), nullptr, 10);
  // The check short-circuits on !digits, so out is never compared unassigned. For example, with lo
  // 0, "-5" fails the range test, while "+5" and " 5" fail the digit test.
  if (!digits || errno == ERANGE || out < lo || out > hi)
    return Fail(Printable(option_) + " takes a whole number from " + std::to_string(lo) + " to " +
                std::to_string(hi) + ", not " + Quoted(text));
  return true;
}

bool CommandLine::Fail(const std::string& message) {
  if (error_.empty()) error_ = message;
  return false;
}

}  // namespace pebron::tools
