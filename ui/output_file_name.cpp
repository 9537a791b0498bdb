/*
 * Joins substance name and suffix, then swaps path separators in the whole result, blank_name
 * included.
 */
#include "ui/output_file_name.hpp"

#include "core/fixed_text.hpp"

namespace kavlor {

std::string output_file_name(std::string_view substance_name, std::string_view suffix,
                             std::string_view blank_name) {
  std::string name;
  if (is_blank(substance_name)) {
    name = blank_name;
  } else {
    name = trim_trailing(substance_name);
    name += suffix;
  }
  for (char& c : name)
    if (c == '/' || c == '\\' || c == '\0') c = '_';
  // Cutting happens last, so an overlong name loses its suffix.
  return pad(name, name_length);
}

}  // namespace kavlor
