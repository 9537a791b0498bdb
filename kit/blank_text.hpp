#pragma once
// Trimming blanks: the one place for it, used by the kit and by the
// program's fixed-length text fields. Standard library only.
//
//   trim_trailing("  O  ")     -> "  O"   (fields, file names: leading blanks stay)
//   trim_blanks(" \t12.5 \r")  -> "12.5"  (typed numbers, resource lines)
//   trim_blanks(" LOG ", " ")  -> "LOG"   (plot options, file-dialog patterns)

#include <string_view>

namespace kit {

// `text` without its trailing characters from `blanks`.
constexpr std::string_view trim_trailing(std::string_view text, std::string_view blanks = " ") {
  const auto last = text.find_last_not_of(blanks);
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// `text` without its characters from `blanks` at either end (by default
// blanks, tabs and carriage returns).
constexpr std::string_view trim_blanks(std::string_view text, std::string_view blanks = " \t\r") {
  const auto first = text.find_first_not_of(blanks);
  return first == std::string_view::npos ? std::string_view() : trim_trailing(text.substr(first), blanks);
}

}  // namespace kit
