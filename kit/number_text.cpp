#include "kit/number_text.hpp"

#include <charconv>
#include <cmath>

namespace kit {

namespace {

// from_chars takes no "+"; a lone sign or "+-1" is no number.
std::string_view strip_plus(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // Without this test "+-1" would lose its plus and be read as -1.
    if (text.empty() || text.front() == '-' || text.front() == '+') return {};
  }
  return text;
}

}  // namespace

std::optional<long long> parse_integer_text(std::string_view text) {
  text = strip_plus(trim_blanks(text));
  if (text.empty()) return std::nullopt;
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // In "1.5" the parse stops at the point, so `end` falls short and the text is no integer.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> parse_real_text(std::string_view text) {
  text = strip_plus(trim_blanks(text));
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // from_chars accepts "inf" and "nan", which the finite test turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace kit
