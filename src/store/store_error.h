// What went wrong with one of the two data files, as a value: the game turns it into a message
// box, the tools print it. The core never shows anything itself.
#pragma once

#include <string>
#include <vector>

namespace pebron {

struct StoreError {
  enum class Kind {
    Unreadable,  // the file exists but cannot be read
    Damaged,     // the file was read but does not hold what the game expects
    WriteFailed, // the file could not be replaced; the previous one is still whole
    Missing,     // a file the game needs and cannot make (the installed set) is not there
    FolderFailed,  // the player's data folder cannot be made, or named (systemError 0)
    CreateFailed,  // the player's first set could not be made in the data folder
    SetAsideFailed,  // a damaged record file could not be renamed to be kept
    NotWritten,    // the game writes nothing in this run, as it told the player at start
    Unsettled,     // a write of several files stopped half-way and could be neither finished
                   // nor undone; `path` is its journal, `filesNow` says where each file is
  };

  Kind kind = Kind::Damaged;
  std::string path;      // the file, with its folder
  int line = 0;          // 1-based line of a damaged file, 0 where no line applies
  std::string expected = {};  // what the game needed there
  std::string found = {};     // what it found instead, as it stands in the file; for a data folder
                         // that cannot be named, the relative XDG_DATA_HOME that was ignored
  bool endOfFile = false;  // the file ended where `expected` should have been
  int systemError = 0;   // the errno of a failed read or write, 0 where none applies
  bool previousKept = false;  // a failed write: the file was there before and is still whole
  std::string linkTarget = {};  // the file is a symbolic link to this missing file
  std::string notPlainFile = {};  // what stands in the file's place instead of a plain file
  bool tooLarge = false;          // a damaged file: larger than any data file can be
  std::vector<std::string> filesNow = {};  // Unsettled: each file and where it is, a line each
  bool settledAtNextStart = false;         // Unsettled: the next start will settle it
  // What `expected` says, in no language, for a program that puts it in its own words: the field
  // of the puzzle set file, of which puzzle and which row (1-based; 0 where none applies). The
  // record file's fields are Other.
  enum class Field { Other, PuzzleCount, Level, StoneTotal, Row, FileEnd, ClosingQuote, AfterQuote };
  Field field = Field::Other;
  int puzzle = 0;
  int row = 0;

  // The file's name without its folder.
  std::string FileName() const;
  // Why a read or write failed, in Japanese: the common reasons in words of their own, any
  // other with the system's words in brackets.
  std::string Reason() const;
  // A few lines in Japanese for the message box, naming the file, the line and the problem.
  std::string Message() const;
  // The same without the closing advice of a damaged file, for a box that offers a way on.
  std::string Problem() const;
};

}  // namespace pebron
