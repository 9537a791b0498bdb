#pragma once
// Fixed-length, blank-padded text fields.
//
// Every text value of the program (substance names, formulas and file names
// of 72 characters, symbols of 2, the energy-file name of 255) is a field of
// a fixed length, filled with blanks on the right. "Blank" means all spaces;
// trimming removes trailing blanks only, leading blanks stay.
//
//   pad("Fe", 4)            -> "Fe  "
//   pad("water bottle", 5)  -> "water"
//   trim_trailing("  O  ")  -> "  O"

#include <cstddef>
#include <string>
#include <string_view>

#include "kit/blank_text.hpp"

namespace kavlor {

// `text` cut or blank-filled to exactly `length` characters.
inline std::string pad(std::string_view text, std::size_t length) {
  std::string field(text.substr(0, length));
  field.resize(length, ' ');
  return field;
}

// `text` without its trailing blanks.
using kit::trim_trailing;

// True when every character is a blank (an empty text is blank too).
inline bool is_blank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// The first `count` characters of `text`, blank-filled if it is shorter.
inline std::string first_characters(std::string_view text, std::size_t count) {
  return pad(text, count);
}

inline constexpr std::size_t name_length = 72;   //!< substance names, formulas, output file names
inline constexpr std::size_t symbol_length = 2;  //!< chemical symbols
inline constexpr std::size_t energy_file_name_length = 255;

}  // namespace kavlor
