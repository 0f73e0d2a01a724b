// What the puzzle tools share in reading their command lines: the arguments one by one, an
// option's value, and, when something is wrong, a message that names the argument.
#pragma once

#include <string>
#include <vector>

namespace pebron::tools {

class CommandLine {
 public:
  CommandLine(int argc, char** argv);

  // Steps to the next argument; false after the last.
  bool Next();
  const std::string& Argument() const { return arguments_[at_]; }
  // Whether the argument is an option: it starts with "-" and is more than "-".
  bool IsOption() const;
  bool AsksForHelp() const { return Argument() == "--help" || Argument() == "-h"; }

  // The value of the option just read, which is the argument after it; the option is kept for
  // messages. Each returns false and sets the error when the value is missing or wrong.
  bool Value(std::string& out);
  // A whole decimal number within lo..hi.
  bool Number(long long lo, long long hi, long long& out);

  // Sets the error (the first one stays) and returns false.
  bool Fail(const std::string& message);
  bool Failed() const { return !error_.empty(); }
  // One line, every argument in it shown printable: "unknown option \"--cpa\"".
  const std::string& Error() const { return error_; }

 private:
  std::vector<std::string> arguments_;
  size_t at_ = 0;  // arguments_[0] is the program
  std::string option_;
  std::string error_;
};

}  // namespace pebron::tools
