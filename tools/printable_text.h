// What the puzzle tools print of a file's bytes (names, damaged lines, file names): a file may
// hold anything, and a control byte copied to a terminal moves the cursor, changes colours or
// worse. Printable text, UTF-8 included, is kept as it is; everything else is escaped.
#pragma once

#include <string>
#include <string_view>

namespace pebron::tools {

// The bytes as printable text: a control character becomes \n, \r, \t, \xNN (the others below
// 0x20, and DEL) or \uNNNN (U+0080 to U+009F); a byte that is not part of valid UTF-8 becomes
// \xNN; a character that reorders the text after it or separates lines (the bidirectional
// controls, U+2028, U+2029) becomes \uNNNN; and a backslash becomes \\, so that no escape can
// be mistaken for the bytes themselves.
std::string Printable(std::string_view bytes);

// The same in double quotes, a double quote inside escaped too, for text quoted in a message.
std::string Quoted(std::string_view bytes);
// Quoted, of the first `most` bytes only, with "..." after it when the bytes go on.
std::string QuotedStart(std::string_view bytes, size_t most);

}  // namespace pebron::tools
