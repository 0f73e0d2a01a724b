/*
 * Turns a store error into one English line: FileErrorText picks the wording by the error's kind,
 * words a damaged field through Expected (which adds the puzzle number through OfPuzzle), and
 * words a failed system call through SystemReason. The file name, and any text found in the file,
 * go through Printable before they are shown.
 */
#include "tools/file_error_text.h"

#include <cstring>

#include "store/data_file.h"
#include "store/puzzle_set.h"
#include "tools/printable_text.h"

namespace pebron::tools {
namespace {

using Field = StoreError::Field;

// Only a puzzle number above zero is named: puzzle 3 gives " of puzzle 3", and 0 gives nothing, so
// the field reads as belonging to the whole file.
std::string OfPuzzle(const StoreError& error) {
  return error.puzzle > 0 ? " of puzzle " + std::to_string(error.puzzle) : "";
}

// What the field should have held, as the puzzle set file lays it out (store/puzzle_set_file.h).
std::string Expected(const StoreError& error) {
  switch (error.field) {
    case Field::PuzzleCount:
      return "the number of puzzles (a whole number from 0 to " + std::to_string(MaxPuzzles) + ")";
    case Field::Level:
      return "the level" + OfPuzzle(error) + " (a whole number from 1 to " +
             std::to_string(MaxLevel) + ")";
    case Field::StoneTotal:
      return "the number of stones" + OfPuzzle(error) + " (a whole number from 0 to " +
             std::to_string(MaxStones) + ")";
    case Field::Row:
      return "row " + std::to_string(error.row) + OfPuzzle(error) + " (" +
             std::to_string(BoardSize) + " digits, \"1\" for a stone)";
    case Field::FileEnd:
      return "the end of the file";
    case Field::ClosingQuote:
      return "a closing quote";
    case Field::AfterQuote:
      return "a comma or the end of the line after the closing quote";
    case Field::Other:
      break;
  }
  // Field::Other, and any value outside the enum, fall through to this generic wording.
  return "another field";
}

// An error number of 0 means no system reason was recorded, so it is worded as unknown rather than
// passed to strerror.
std::string SystemReason(int systemError) {
  return systemError == 0 ? "unknown reason" : std::strerror(systemError);
}

}  // namespace

std::string FileErrorText(const StoreError& error) {
  const std::string file = Printable(error.path);
  switch (error.kind) {
    case StoreError::Kind::Damaged: {
      // A file refused for its size has no line to point at, so this case comes before the
      // "FILE:LINE:" prefix is built.
      if (error.tooLarge) return file + ": damaged: larger than any data file (" + std::to_string(MaxDataFileBytes) + " bytes)";
      std::string text = file + ":" + std::to_string(error.line) + ": damaged: ";
      // At the end of the file the field is missing rather than wrong, so there is no found text
      // to quote.
      if (error.endOfFile) return text + "the file ends where " + Expected(error) + " should be";
      return text + "expected " + Expected(error) + ", found " +
             (error.found.empty() ? std::string("an empty field") : Printable(error.found));
    }
    case StoreError::Kind::Unreadable:
      // A set notPlainFile takes precedence over the error number.
      if (!error.notPlainFile.empty()) return file + ": cannot be read: not a plain file";
      return file + ": cannot be read: " + SystemReason(error.systemError);
    case StoreError::Kind::WriteFailed:
      return file + ": cannot be written: " + SystemReason(error.systemError) +
             (error.previousKept ? " (the file there before is kept whole)" : "");
    case StoreError::Kind::Missing:
      return MissingFileText(error.path);
    case StoreError::Kind::FolderFailed:
      // Here a zero error number stands for neither folder variable being set.
      return file + ": the data folder cannot be made: " +
             (error.systemError == 0 ? "neither HOME nor XDG_DATA_HOME is set"
                                     : SystemReason(error.systemError));
    case StoreError::Kind::CreateFailed:
      return file + ": cannot be made: " + SystemReason(error.systemError);
    case StoreError::Kind::SetAsideFailed:
      return file + ": cannot be kept under another name: " + SystemReason(error.systemError);
    case StoreError::Kind::NotWritten:
      return file + ": not written: nothing is written in this run";
    case StoreError::Kind::Unsettled:
      return file + ": a write of the two data files stopped half-way: " + SystemReason(error.systemError);
  }
  // Every kind has its words above, which the compiler checks (-Wswitch); this only answers a
  // value outside the kinds.
  return file + ": unknown error";
}

// The Missing kind also ends here, so a missing file reads the same whether the store reports it
// or a tool finds it.
std::string MissingFileText(const std::string& path) { return Printable(path) + ": no such file"; }

}  // namespace pebron::tools
