#pragma once
// Text counted in characters, not bytes.
//
// Typed names are UTF-8, so a character may take up to four bytes. Where a
// name is cut or blank-filled to a number of characters (file names, the
// substance line of a result file, the plot's substance title), the count is
// of characters and a cut never leaves part of one behind:
//
//   character_count("水水")            -> 2
//   leading_characters("水水水", 2)    -> "水水" (6 bytes)
//   pad_characters("水", 3)            -> "水  "

#include <cstddef>
#include <string>
#include <string_view>

namespace kavlor {

// A byte that continues a character begun by an earlier byte (10xxxxxx).
inline bool is_continuation_byte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The number of characters in `text`: every byte that begins one.
inline std::size_t character_count(std::string_view text) {
  std::size_t count = 0;
  for (char byte : text)
    if (!is_continuation_byte(byte)) ++count;
  return count;
}

// The start of `text` that holds its first `count` characters, each whole.
inline std::string_view leading_characters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t characters = 0; end < text.size(); ++end) {
    if (!is_continuation_byte(text[end]) && characters++ == count) break;
  }
  return text.substr(0, end);
}

// The longest start of `text` of at most `bytes` bytes that ends with a
// whole character: leading_bytes("a水", 3) -> "a".
inline std::string_view leading_bytes(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  std::size_t end = bytes;
  while (end > 0 && is_continuation_byte(text[end])) --end;
  return text.substr(0, end);
}

// `text` cut or blank-filled to exactly `count` characters.
inline std::string pad_characters(std::string_view text, std::size_t count) {
  const std::string_view kept = leading_characters(text, count);
  std::string field(kept);
  field.append(count - character_count(kept), ' ');
  return field;
}

}  // namespace kavlor
