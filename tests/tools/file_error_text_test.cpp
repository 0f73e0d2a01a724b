// The puzzle tools' own words for a file the game's reader refuses: in English, naming the file,
// the line and what was expected there, without the game's advice, and printable whatever the
// file holds.
#include "tools/file_error_text.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "store/puzzle_set_file.h"
#include "support/sample_files.h"

namespace pebron::tools {
namespace {

using pebron::testing::SetPuzzleLines;

// Lines 2 and 3 hold puzzle 1's level and stones, 4 to 19 its rows.
std::string Set(int line, const std::string& replacement) {
  std::string text = "1\n" + SetPuzzleLines(1, 4, pebron::testing::kHook);
  std::string out;
  int n = 1;
  // The loop cuts the text at each '\n', numbers the lines from 1, and puts the replacement in
  // place of the one line asked for. Every line written out ends with "\n".
  for (size_t start = 0; start < text.size(); ++n) {
    const size_t end = text.find('\n', start);
    out += (n == line ? replacement : text.substr(start, end - start)) + "\n";
    start = end + 1;
  }
  return out;
}

struct Damaged {
  const char* name;
  std::string text;
  const char* said;
};

void PrintTo(const Damaged& c, std::ostream* out) { *out << c.name; }

const Damaged kDamaged[] = {
    {"count", Set(1, "one"),
     "sets/a.txt:1: damaged: expected the number of puzzles (a whole number from 0 to 100), found one"},
    {"level", Set(2, "7"),
     "sets/a.txt:2: damaged: expected the level of puzzle 1 (a whole number from 1 to 6), found 7"},
    {"stones", Set(3, "101"),
     "sets/a.txt:3: damaged: expected the number of stones of puzzle 1 (a whole number from 0 to 100), "
     "found 101"},
    {"row", Set(5, "\"001000000000000\""),
     "sets/a.txt:5: damaged: expected row 2 of puzzle 1 (16 digits, \"1\" for a stone), found "
     "\"001000000000000\""},
    {"empty field", Set(3, ","),
     "sets/a.txt:3: damaged: expected the number of stones of puzzle 1 (a whole number from 0 to 100), "
     "found an empty field"},
    {"closing quote", Set(7, "\"0000000000000000"),
     "sets/a.txt:7: damaged: expected a closing quote, found \"0000000000000000"},
    {"after the quote", Set(7, "\"0000000000000000\"0"),
     "sets/a.txt:7: damaged: expected a comma or the end of the line after the closing quote, found 0"},
    {"ends early", "2\n" + SetPuzzleLines(1, 4, pebron::testing::kHook),
     "sets/a.txt:20: damaged: the file ends where the level of puzzle 2 (a whole number from 1 to 6) "
     "should be"},
    {"field left over", Set(19, "\"0000000000000000\",9"),
     "sets/a.txt:19: damaged: expected the end of the file, found 9"},
    {"escape sequence", Set(2, "\x1b]0;owned\x07"),
     "sets/a.txt:2: damaged: expected the level of puzzle 1 (a whole number from 1 to 6), found "
     "\\x1b]0;owned\\x07"},
};

class DamagedSetFile : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedSetFile, IsNamedWithItsLineInEnglish) {
  PuzzleSet set;
  const auto error = ParsePuzzleSet(GetParam().text, "sets/a.txt", set);
  // ParsePuzzleSet gives a value that is set only when the text is refused. ASSERT stops the test
  // before *error is used on a file that was read.
  ASSERT_TRUE(error);
  EXPECT_EQ(FileErrorText(*error), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(FileErrorText, DamagedSetFile, ::testing::ValuesIn(kDamaged));

TEST(FileErrorText, ReadsAndWritesThatFailSayWhy) {
  using Kind = StoreError::Kind;
  StoreError unreadable;
  unreadable.kind = Kind::Unreadable;
  unreadable.path = "sets/a.txt";
  unreadable.systemError = EACCES;
  // The system error is turned into its usual system text, here "Permission denied" for EACCES.
  EXPECT_EQ(FileErrorText(unreadable), "sets/a.txt: cannot be read: Permission denied");

  StoreError full;
  full.kind = Kind::WriteFailed;
  full.path = "out/\x1b[31mred.txt";
  full.systemError = ENOSPC;
  // previousKept adds the note that the earlier file is whole. The control bytes in the path are
  // escaped like any other text.
  full.previousKept = true;
  EXPECT_EQ(FileErrorText(full),
            "out/\\x1b[31mred.txt: cannot be written: No space left on device (the file there before "
            "is kept whole)");

  // MissingFileText takes only a path. A tab in it becomes "\t".
  EXPECT_EQ(MissingFileText("sets/\tmissing.txt"), "sets/\\tmissing.txt: no such file");
}

// Every kind of error has words of its own: none falls through to "unknown error".
TEST(FileErrorText, EveryKindSaysWhatWentWrong) {
  using Kind = StoreError::Kind;
  // The table has one row for each kind of StoreError, with the system error that kind is given
  // and the exact words expected.
  const struct {
    Kind kind;
    int systemError;
    const char* said;
  } kinds[] = {
      {Kind::Unreadable, EACCES, "data/MYDATA.txt: cannot be read: Permission denied"},
      {Kind::Damaged, 0, "data/MYDATA.txt:3: damaged: expected another field, found x"},
      {Kind::WriteFailed, EROFS, "data/MYDATA.txt: cannot be written: Read-only file system"},
      {Kind::Missing, 0, "data/MYDATA.txt: no such file"},
      {Kind::FolderFailed, EACCES, "data/MYDATA.txt: the data folder cannot be made: Permission denied"},
      {Kind::CreateFailed, ENOSPC, "data/MYDATA.txt: cannot be made: No space left on device"},
      {Kind::SetAsideFailed, EXDEV,
       "data/MYDATA.txt: cannot be kept under another name: Invalid cross-device link"},
      {Kind::NotWritten, 0, "data/MYDATA.txt: not written: nothing is written in this run"},
  };
  for (const auto& c : kinds) {
    StoreError error;
    error.kind = c.kind;
    error.path = "data/MYDATA.txt";
    error.systemError = c.systemError;
    error.line = 3;
    error.found = "x";
    EXPECT_EQ(FileErrorText(error), c.said) << "kind " << static_cast<int>(c.kind);
  }
}

}  // namespace
}  // namespace pebron::tools
