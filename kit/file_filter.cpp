/*
 * Splits the filter at its bars into alternating descriptions and pattern lists, then joins each
 * pair that has patterns into one string.
 */
#include "kit/file_filter.hpp"

#include <vector>

#include "kit/blank_text.hpp"

namespace kit {

std::string qt_file_filter(std::string_view filter) {
  std::vector<std::string_view> parts;
  while (!filter.empty()) {
    const auto bar = filter.find('|');
    parts.push_back(filter.substr(0, bar));
    // Without a further bar the rest is the last part, so "A|*.x" works without its closing bar.
    if (bar == std::string_view::npos) break;
    filter.remove_prefix(bar + 1);
  }
  std::string result;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string patterns(parts[i + 1]);
    for (char& c : patterns)
      if (c == ';') c = ' ';
    patterns = std::string(trim_blanks(patterns, " "));
    if (patterns.empty()) continue;
    if (!result.empty()) result += ";;";
    result += std::string(parts[i]) + " (" + patterns + ")";
  }
  return result;
}

}  // namespace kit
