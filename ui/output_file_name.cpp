/*
 * Builds a fixed-width file name from a substance name: cut, join the suffix, replace separators,
 * then pad, in that order.
 */
#include "ui/output_file_name.hpp"

#include <cassert>

#include "core/fixed_text.hpp"
#include "core/utf8_text.hpp"

namespace kavlor {

std::string output_file_name(std::string_view substance_name, std::string_view suffix,
                             std::string_view blank_name) {
  assert(character_count(suffix) <= longest_output_suffix);
  std::string name;
  if (is_blank(substance_name)) {
    name = blank_name;
  } else {
    // A 70-character name keeps 64 and with ".TXT" makes 68, padded to 72 below.
    name = leading_characters(trim_trailing(substance_name), name_length - longest_output_suffix);
    name += suffix;
  }
  for (char& c : name)
    if (c == '/' || c == '\\' || c == '\0') c = '_';
  return pad_characters(name, name_length);
}

}  // namespace kavlor
