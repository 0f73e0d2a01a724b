#include "store/field_reader.h"

#include <algorithm>

namespace pebron {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Long junk (a binary file, a whole line without commas) is cut for the message box.
std::string Shown(std::string_view text) {
  constexpr size_t kMaxShown = 40;
  if (text.size() <= kMaxShown) return std::string(text);
  return std::string(text.substr(0, kMaxShown)) + "…";
}

}  // namespace

std::string FieldName::Words() const {
  std::string words;
  if (puzzle > 0) words = "第 " + std::to_string(puzzle) + " 問の";
  words += before;
  if (index > 0) words += std::to_string(index) + after;
  return words;
}

std::string WholeNumberWords(int min, int max, bool mayBeEmpty) {
  return std::string("(") + (mayBeEmpty ? "空か " : "") + std::to_string(min) + "〜" + std::to_string(max) +
         " の整数)";
}

FieldReader::FieldReader(std::string_view content, std::string path) : path_(std::move(path)) {
  // A byte order mark from a text editor is not part of the first field.
  if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
  Split(content);
}

void FieldReader::Split(std::string_view content) {
  // A field ends at each comma and each line end: room for that many at most, so that the list
  // of a large file is not copied over and over as it grows.
  fields_.reserve(1 + static_cast<size_t>(std::count_if(content.begin(), content.end(),
                                                        [](char c) { return c == ',' || c == '\n' || c == '\r'; })));
  int lineNumber = 1;
  size_t start = 0;
  while (start <= content.size() && !splitError_) {
    size_t end = content.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = content.size();
    SplitLine(content.substr(start, end - start), lineNumber);
    if (end == content.size()) break;
    // CR LF is one line end; a lone CR or a lone LF is one too.
    start = end + ((content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n') ? 2 : 1);
    ++lineNumber;
  }
  lastLine_ = lineNumber;
}

void FieldReader::SplitLine(std::string_view line, int lineNumber) {
  if (Trim(line).empty()) return;  // blank lines hold no field
  size_t pos = 0;
  while (true) {
    // One field: blanks, then either a quoted text or everything up to the next comma.
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    Field field{{}, false, lineNumber};
    if (pos < line.size() && line[pos] == '"') {
      const size_t close = line.find('"', pos + 1);
      if (close == std::string_view::npos) {
        splitError_ =
            Damaged(lineNumber, {.before = "閉じる引用符 (\")", .field = StoreError::Field::ClosingQuote},
                    Shown(line.substr(pos)), false);
        return;
      }
      field.text = line.substr(pos + 1, close - pos - 1);
      field.quoted = true;
      pos = close + 1;
      while (pos < line.size() && IsBlank(line[pos])) ++pos;
      if (pos < line.size() && line[pos] != ',') {
        splitError_ = Damaged(lineNumber,
                              {.before = "引用符の後のコンマか行の終わり", .field = StoreError::Field::AfterQuote},
                              Shown(line.substr(pos)), false);
        return;
      }
    } else {
      size_t comma = line.find(',', pos);
      if (comma == std::string_view::npos) comma = line.size();
      field.text = Trim(line.substr(pos, comma - pos));
      pos = comma;
    }
    fields_.push_back(field);
    if (pos >= line.size()) return;
    ++pos;  // past the comma: another field follows, even an empty one at the end of the line
  }
}

const FieldReader::Field* FieldReader::Next(const FieldName& what) {
  if (failed_) return nullptr;
  if (next_ < fields_.size()) return &fields_[next_++];
  if (splitError_) {
    error_ = *splitError_;
  } else {
    error_ = Damaged(lastLine_, what, {}, true);
  }
  failed_ = true;
  return nullptr;
}

bool FieldReader::Fail(const FieldName& what, const Field* field) {
  std::string found = field->quoted ? "\"" + std::string(field->text) + "\"" : std::string(field->text);
  error_ = Damaged(field->line, what, Shown(found), false);
  failed_ = true;
  return false;
}

StoreError FieldReader::Damaged(int line, const FieldName& what, std::string found,
                                bool endOfFile) const {
  StoreError error{StoreError::Kind::Damaged, path_, line, what.Words(), std::move(found), endOfFile, {}};
  error.field = what.field;
  error.puzzle = what.puzzle;
  error.row = what.index;
  return error;
}

bool FieldReader::TakeInt(int min, int max, const FieldName& what, int& out) {
  std::optional<int> value;
  if (!TakeOptionalInt(min, max, what, value)) return false;
  if (!value) return Fail(what, &fields_[next_ - 1]);
  out = *value;
  return true;
}

bool FieldReader::TakeOptionalInt(int min, int max, const FieldName& what,
                                  std::optional<int>& out) {
  const Field* field = Next(what);
  if (!field) return false;
  if (field->quoted) return Fail(what, field);
  if (field->text.empty()) {
    out.reset();
    return true;
  }
  // Plain decimal digits; nine of them at most, so that the value cannot overflow.
  const std::string_view t = field->text;
  if (t.size() > 9 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return Fail(what, field);
  int value = 0;
  for (char c : t) value = value * 10 + (c - '0');
  if (value < min || value > max) return Fail(what, field);
  out = value;
  return true;
}

bool FieldReader::TakeText(const FieldName& what, std::string& out, TextCheck valid) {
  const Field* field = Next(what);
  if (!field) return false;
  if (valid && !valid(field->text)) return Fail(what, field);
  out.assign(field->text);
  return true;
}

bool FieldReader::TakeEnd(const FieldName& what) {
  if (failed_) return false;
  if (next_ < fields_.size()) return Fail(what, &fields_[next_]);
  if (splitError_) {
    error_ = *splitError_;
    failed_ = true;
    return false;
  }
  return true;
}

}  // namespace pebron
