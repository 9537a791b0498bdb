#pragma once
// The program's title text: 72 characters, blank-filled. Written whole into
// the text files, drawn as the first plot title, shown trimmed in About.

#include <string>

#include "core/fixed_text.hpp"

namespace kavlor {

inline const std::string& program_banner() {
  static const std::string banner = pad("Kavlor v1.20  (c) Kavlor developers 2026", name_length);
  return banner;
}

}  // namespace kavlor
