#pragma once
// Number forms of the kit's text output, as Fortran edit descriptors write
// them: right-aligned in a field of fixed width, rounded to nearest from the
// exact binary value, and a field of asterisks when the value does not fit.
//
//   format_fixed(1.0f, 9, 4)         -> "   1.0000"      (F9.4)
//   format_fixed(0.112f, 6, 3)       -> " 0.112"         (F6.3)
//   format_fixed(10000.0f, 9, 4)     -> "*********"
//   format_exponent(0.001234f, 12, 4)-> "  0.1234E-02"   (E12.4)
//   format_exponent(0.99996f, 12, 4) -> "  0.1000E+01"
//   format_significant(0.0012345f, 5)-> "0.0012345"      (a grid cell's default)
//
// Standard library only, and independent of the process locale (Qt sets it
// from the environment; a file must never get "1,0000"): the kit's grids and
// table plots and the program's text files share these forms.

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace kit {

namespace detail {

inline std::string right_align(const std::string& text, int width) {
  if (static_cast<int>(text.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

// Infinity and not-a-number, written as words when the field has room.
inline std::string non_finite(double value, int width) {
  if (std::isnan(value)) return right_align("NaN", width);
  const std::string sign = value < 0 ? "-" : "";
  const std::string word = sign + "Infinity";
  return static_cast<int>(word.size()) <= width ? right_align(word, width) : right_align(sign + "Inf", width);
}

// `value` through std::to_chars in `format` with `precision`.
inline std::string to_text(double value, std::chars_format format, int precision) {
  char text[400];
  const auto result = std::to_chars(text, text + sizeof text, value, format, precision);
  return result.ec == std::errc() ? std::string(text, result.ptr) : std::string();
}

}  // namespace detail

// Fixed point, `decimals` digits after the point, a 0 before the point below 1 (Fw.d).
inline std::string format_fixed(double value, int width, int decimals) {
  if (!std::isfinite(value)) return detail::non_finite(value, width);
  return detail::right_align(detail::to_text(value, std::chars_format::fixed, decimals), width);
}

// Exponent form 0.d...dE+xx with `decimals` significant digits (Ew.d).
inline std::string format_exponent(double value, int width, int decimals) {
  if (!std::isfinite(value)) return detail::non_finite(value, width);
  const std::string sign = std::signbit(value) && value != 0 ? "-" : "";
  std::string digits(static_cast<std::size_t>(decimals), '0');
  int exponent = 0;
  if (value != 0) {
    // d.ddde+xx rounded to `decimals` significant digits, then shifted one place.
    const std::string text = detail::to_text(std::fabs(value), std::chars_format::scientific, decimals - 1);
    const std::size_t e = text.find('e');
    digits.clear();
    for (char c : text.substr(0, e))
      if (c != '.') digits += c;
    exponent = std::atoi(text.c_str() + e + 1) + 1;
  }
  // Two exponent digits after the letter E; three take the letter's place.
  const int magnitude = std::abs(exponent);
  std::string exponent_text(1, exponent < 0 ? '-' : '+');
  if (magnitude <= 99) exponent_text = "E" + exponent_text + (magnitude < 10 ? "0" : "");
  exponent_text += std::to_string(magnitude);
  return detail::right_align(sign + "0." + digits + exponent_text, width);
}

// The shortest of fixed and exponent form with `digits` significant digits,
// trailing zeros dropped: how a grid shows a real value by default.
inline std::string format_significant(double value, int digits) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
  std::string text = detail::to_text(value, std::chars_format::general, digits);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

}  // namespace kit
