#pragma once
// The program's name and version: the main window's title, and the title
// text of 72 characters, blank-filled, written whole into the text files,
// drawn as the first plot title, shown trimmed in About.

#include <string>
#include <string_view>

#include "core/fixed_text.hpp"
#include "kavlor_version.hpp"

namespace kavlor {

// "Kavlor v" and the version of project(VERSION) in the top-level
// CMakeLists.txt; About's caption is "About " and this.
inline constexpr std::string_view program_title = "Kavlor v" KAVLOR_VERSION;

inline const std::string& program_banner() {
  static const std::string banner =
      pad(std::string(program_title) + "  (c) Kavlor developers 2026", name_length);
  return banner;
}

}  // namespace kavlor
