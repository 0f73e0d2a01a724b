// A damaged data file is reported with its name, its line and what was expected there; it is
// never half-loaded and never written over.
#include <gtest/gtest.h>

#include <memory>

#include "store/puzzle_set_file.h"
#include "store/record_file.h"
#include "store/store.h"
#include "support/sample_files.h"

namespace pebron {
namespace {

using testing::Crlf;
using testing::OnePuzzleSet;
using testing::SetPuzzleLines;
using testing::TempFolder;

// The good records for kSet, one line per field group. The "records that end early" and "records
// written for another set" cases below show that their fifth line is still required, and that a
// seventh line is left over.
const std::string kGoodRecords = "1\n1,\"07-08-16\",3\n2,1\n3,1\n3,2\n3,3\n";

// Rebuilds the text line by line, putting the replacement in place of the 1-based line given and
// ending every line with "\n". A line number past the end adds nothing. For example,
// WithLine("a\nb\n", 2, "x") copies "a", substitutes "x" for "b" and stops once start reaches the
// size, giving "a\nx\n".
std::string WithLine(const std::string& text, int line, const std::string& replacement) {
  std::string out;
  int n = 1;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    out += (n == line ? replacement : text.substr(start, end - start)) + "\n";
    start = end + 1;
    ++n;
  }
  return out;
}

const std::string kSet = "1\n" + SetPuzzleLines(1, 4, testing::kHook);  // 19 lines

// One damaged pair of files and the place the load must blame: which file, and which 1-based line
// in it.
struct Damage {
  const char* name;
  std::string set;      // written with CR LF
  std::string records;  // likewise; empty for no record file
  const char* file;
  int line;
};

const Damage kDamages[] = {
    {"count that is not a number", WithLine(kSet, 1, "one"), "", "MENDATA.txt", 1},
    {"negative count", WithLine(kSet, 1, "-1"), "", "MENDATA.txt", 1},
    {"count above 100", WithLine(kSet, 1, "101"), "", "MENDATA.txt", 1},
    {"count that overflows", WithLine(kSet, 1, "99999999999999999999"), "", "MENDATA.txt", 1},
    {"quoted count", WithLine(kSet, 1, "\"1\""), "", "MENDATA.txt", 1},
    {"level 0", WithLine(kSet, 2, "0"), "", "MENDATA.txt", 2},
    {"level 7", WithLine(kSet, 2, "7"), "", "MENDATA.txt", 2},
    {"stone count above 100", WithLine(kSet, 3, "101"), "", "MENDATA.txt", 3},
    {"row of 15 digits", WithLine(kSet, 5, "\"001000000000000\""), "", "MENDATA.txt", 5},
    {"row of 17 digits", WithLine(kSet, 5, "\"00100000000000000\""), "", "MENDATA.txt", 5},
    {"row with a letter", WithLine(kSet, 6, "\"00x0000000000000\""), "", "MENDATA.txt", 6},
    {"row without its closing quote", WithLine(kSet, 7, "\"0000000000000000"), "", "MENDATA.txt", 7},
    {"text after a closing quote", WithLine(kSet, 7, "\"0000000000000000\"0"), "", "MENDATA.txt", 7},
    {"set that ends early", "2\n" + SetPuzzleLines(1, 4, testing::kHook), "", "MENDATA.txt", 20},
    {"set with a field left over", kSet + "\"0000000000000000\"\n", "", "MENDATA.txt", 20},
    {"cleared count that is not a number", kSet, WithLine(kGoodRecords, 1, "x"), "MYDATA.txt", 1},
    {"clear flag 2", kSet, WithLine(kGoodRecords, 2, "2,\"07-08-16\",3"), "MYDATA.txt", 2},
    {"empty clear flag", kSet, WithLine(kGoodRecords, 2, ",\"07-08-16\",3"), "MYDATA.txt", 2},
    {"date not yy-mm-dd", kSet, WithLine(kGoodRecords, 2, "1,\"7-8-16\",3"), "MYDATA.txt", 2},
    {"date with slashes", kSet, WithLine(kGoodRecords, 2, "1,\"07/08/16\",3"), "MYDATA.txt", 2},
    {"negative length", kSet, WithLine(kGoodRecords, 2, "1,\"07-08-16\",-3"), "MYDATA.txt", 2},
    {"column 17", kSet, WithLine(kGoodRecords, 4, "17,1"), "MYDATA.txt", 4},
    {"empty row of a step", kSet, WithLine(kGoodRecords, 4, "3,"), "MYDATA.txt", 4},
    {"records that end early", kSet, "1\n1,\"07-08-16\",3\n2,1\n3,1\n", "MYDATA.txt", 5},
    {"records written for another set", kSet, kGoodRecords + "0,\"\",0\n", "MYDATA.txt", 7},
};

// Lets gtest print a failing parameter by its name instead of by its bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsReportedWithItsLineAndChangesNothing) {
  const Damage& damage = GetParam();
  TempFolder folder;
  // The same Store loads twice, so the second, failing load is checked against what the first one
  // put in memory.
  Store store(folder.Path());

  // A game that already holds another set: a failed load must leave it as it is.
  folder.Write("MENDATA.txt", Crlf("2\n" + SetPuzzleLines(3, 2, {"oo"}) + SetPuzzleLines(5, 1, {"o"})));
  // Records that fit the two-puzzle set above, so the first load succeeds.
  folder.Write("MYDATA.txt", Crlf("1\n1,\"26-01-02\",1\n1,1\n2,1\n0,\"\",0\n,0\n"));
  ASSERT_FALSE(store.LoadData());
  // A copy, not a reference, so a partly applied failed load would show up as a difference.
  const StoredData before = store.Data();

  folder.Write("MENDATA.txt", Crlf(damage.set));
  // An empty records string means the case is about the set alone, so no record file is left to
  // load.
  if (!damage.records.empty()) folder.Write("MYDATA.txt", Crlf(damage.records));
  else std::filesystem::remove(folder.File("MYDATA.txt"));
  // Read back after writing, so the comparison at the end covers the bytes as they lie on disk, CR
  // LF included.
  const std::string setOnDisk = folder.Read("MENDATA.txt");
  const std::string recordsOnDisk = folder.Read("MYDATA.txt");

  const auto error = store.LoadData();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind, StoreError::Kind::Damaged);
  EXPECT_EQ(error->FileName(), damage.file);
  EXPECT_EQ(error->path, folder.File(damage.file));
  EXPECT_EQ(error->line, damage.line);
  // Every damage must say what was expected, not only where the problem is.
  EXPECT_FALSE(error->expected.empty());
  const std::string message = error->Message();
  EXPECT_NE(message.find(damage.file), std::string::npos) << message;
  // The line number must appear followed by the line marker, as in "2 行目".
  EXPECT_NE(message.find(std::to_string(damage.line) + " 行目"), std::string::npos) << message;

  // A failed load leaves the held data and both files exactly as they were.
  EXPECT_EQ(store.Data(), before);
  EXPECT_EQ(folder.Read("MENDATA.txt"), setOnDisk);
  EXPECT_EQ(folder.Read("MYDATA.txt"), recordsOnDisk);
}

// Test names may hold only letters, digits and underscores, so every other character becomes '_'.
// For example, "count above 100" becomes count_above_100.
INSTANTIATE_TEST_SUITE_P(Store, DamagedFile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(DamagedFile, MessageSaysWhatWasExpectedAndWhatWasFound) {
  PuzzleSet set;
  const auto error = ParsePuzzleSet(Crlf(WithLine(kSet, 2, "7")), "/games/MENDATA.txt", set);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->expected, "第 1 問のレベル (1〜6 の整数)");
  EXPECT_EQ(error->found, "7");
  EXPECT_EQ(error->Message(),
            "データファイル「MENDATA.txt」が壊れています。\n/games/MENDATA.txt\n"
            "2 行目: 第 1 問のレベル (1〜6 の整数) が必要なところに「7」があります。\n"
            "ファイルを直すか取り除いてから、もう一度起動してください。");

  const auto early = ParsePuzzleSet("1\r\n1\r\n", "/games/MENDATA.txt", set);
  ASSERT_TRUE(early);
  EXPECT_TRUE(early->endOfFile);
  EXPECT_EQ(early->line, 3);
  EXPECT_NE(early->Message().find("3 行目: ここでファイルが終わっています (第 1 問の石数"),
            std::string::npos);
}

// A folder is reported as Unreadable, not Damaged, since there is no content whose lines could be
// blamed.
TEST(DamagedFile, AFolderInPlaceOfAFileIsReportedAsUnreadable) {
  TempFolder folder;
  std::filesystem::create_directory(folder.File("MENDATA.txt"));
  Store store(folder.Path());
  const auto error = store.LoadData();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind, StoreError::Kind::Unreadable);
  EXPECT_EQ(error->FileName(), "MENDATA.txt");
}

}  // namespace
}  // namespace pebron
