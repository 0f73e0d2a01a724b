// Reads a data file as one stream of fields, the way both of the game's files are laid out:
// fields are separated by commas and by line ends, and the reader takes them in order however
// they are spread over lines. It is lenient about form (CR LF, LF or CR line ends, blanks
// around fields, blank lines, unquoted texts) and strict about content: every field is checked
// as it is taken, and the first one that is wrong stops the reading with an error that names
// the line and what was expected there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/store_error.h"

namespace pebron {

// What a field should hold, for the error message: "第 3 問の" (when `puzzle` is set), then
// `before`, then `index` and `after` (when `index` is set). It is put into words only when the
// field turns out to be wrong, so that reading a good file builds no messages at all. `field`
// names it in no language (StoreError::field), `index` being its row.
struct FieldName {
  const char* before;
  int puzzle = 0;
  int index = 0;
  const char* after = "";
  StoreError::Field field = StoreError::Field::Other;
  std::string Words() const;
};

// What a field of whole numbers from `min` to `max` holds, as the messages put it:
// "(0〜100 の整数)", or "(空か 0〜16 の整数)" when it may be empty. The names of fields bounded
// by the game's limits are built with it, so that a message always states the limit the reader
// applies.
std::string WholeNumberWords(int min, int max, bool mayBeEmpty = false);

class FieldReader {
 public:
  FieldReader(std::string_view content, std::string path);

  // Each Take* reads the next field into `out` and returns true, or records the error and
  // returns false; after a failure every Take* returns false. `what` says, for the error
  // message, what the field should hold.
  bool TakeInt(int min, int max, const FieldName& what, int& out);
  // As TakeInt, but an empty field gives no value.
  bool TakeOptionalInt(int min, int max, const FieldName& what, std::optional<int>& out);
  // A text, quoted or not; `valid`, when given, decides whether its value is acceptable.
  using TextCheck = bool (*)(std::string_view);
  bool TakeText(const FieldName& what, std::string& out, TextCheck valid = nullptr);
  // True when no field is left; otherwise records an error about the first extra field.
  bool TakeEnd(const FieldName& what);

  // The first error met, once a Take* has returned false.
  const StoreError& Error() const { return error_; }

 private:
  struct Field {
    std::string_view text;  // without blanks around it, and without its quotes
    bool quoted;
    int line;
  };

  void Split(std::string_view content);
  void SplitLine(std::string_view line, int lineNumber);
  const Field* Next(const FieldName& what);
  bool Fail(const FieldName& what, const Field* field);
  StoreError Damaged(int line, const FieldName& what, std::string found, bool endOfFile) const;

  std::string path_;
  std::vector<Field> fields_;
  size_t next_ = 0;
  int lastLine_ = 1;
  bool failed_ = false;
  std::optional<StoreError> splitError_;  // a line that cannot be cut into fields
  StoreError error_;
};

}  // namespace pebron
