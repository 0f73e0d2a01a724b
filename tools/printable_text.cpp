#include "tools/printable_text.h"

#include <cstdint>
#include <cstdio>

namespace pebron::tools {
namespace {

// The length of the valid UTF-8 sequence at the start of `bytes` and the character it encodes,
// or 0 when it is not one (a stray continuation byte, an overlong form, a surrogate, a sequence
// cut short, or beyond U+10FFFF).
size_t Utf8Sequence(std::string_view bytes, char32_t& character) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  const uint8_t lead = byte(0);
  size_t length = 0;
  char32_t lowest = 0;
  if (lead < 0x80) {
    character = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, character = lead & 0x1F, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, character = lead & 0x0F, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, character = lead & 0x07, lowest = 0x10000;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    character = (character << 6) | (byte(i) & 0x3F);
  }
  if (character < lowest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
    return 0;
  return length;
}

// Characters that rearrange what a terminal shows after them: embeddings, overrides and
// isolates of bidirectional text, and the line and paragraph separators.
bool Rearranges(char32_t c) {
  return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
         c == 0x200F || c == 0x061C || c == 0x2028 || c == 0x2029;
}

std::string Hex(const char* format, unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

std::string Printable(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    char32_t c = 0;
    const size_t length = Utf8Sequence(bytes, c);
    if (length == 0) {
      text += Hex("\\x%02x", static_cast<uint8_t>(bytes[0]));
      bytes.remove_prefix(1);
      continue;
    }
    if (c == '\\') {
      text += "\\\\";
    } else if (c == '\n') {
      text += "\\n";
    } else if (c == '\r') {
      text += "\\r";
    } else if (c == '\t') {
      text += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      text += Hex("\\x%02x", static_cast<unsigned>(c));
    } else if ((c >= 0x80 && c <= 0x9F) || Rearranges(c)) {
      text += Hex("\\u%04x", static_cast<unsigned>(c));
    } else {
      text += bytes.substr(0, length);
    }
    bytes.remove_prefix(length);
  }
  return text;
}

std::string Quoted(std::string_view bytes) {
  std::string text = "\"";
  for (const char c : Printable(bytes)) text += c == '"' ? std::string("\\\"") : std::string(1, c);
  return text + "\"";
}

std::string QuotedStart(std::string_view bytes, size_t most) {
  return bytes.size() <= most ? Quoted(bytes) : Quoted(bytes.substr(0, most)) + "...";
}

}  // namespace pebron::tools
