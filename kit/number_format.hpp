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
// Standard library only: the kit's grids and table plots and the program's
// text files share these forms.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

}  // namespace detail

// Fixed point, `decimals` digits after the point, a 0 before the point below 1 (Fw.d).
inline std::string format_fixed(double value, int width, int decimals) {
  if (!std::isfinite(value)) return detail::non_finite(value, width);
  char text[400];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return detail::right_align(text, width);
}

// Exponent form 0.d...dE+xx with `decimals` significant digits (Ew.d).
inline std::string format_exponent(double value, int width, int decimals) {
  if (!std::isfinite(value)) return detail::non_finite(value, width);
  const std::string sign = std::signbit(value) && value != 0 ? "-" : "";
  std::string digits(static_cast<std::size_t>(decimals), '0');
  int exponent = 0;
  if (value != 0) {
    // d.ddde+xx rounded to `decimals` significant digits, then shifted one place.
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", decimals - 1, std::fabs(value));
    std::string mantissa(text, std::strchr(text, 'e'));
    digits.clear();
    for (char c : mantissa)
      if (c != '.') digits += c;
    exponent = std::atoi(std::strchr(text, 'e') + 1) + 1;
  }
  char exponent_text[16];
  if (std::abs(exponent) <= 99)
    std::snprintf(exponent_text, sizeof exponent_text, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  else
    std::snprintf(exponent_text, sizeof exponent_text, "%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return detail::right_align(sign + "0." + digits + exponent_text, width);
}

// The shortest of fixed and exponent form with `digits` significant digits,
// trailing zeros dropped: how a grid shows a real value by default.
inline std::string format_significant(double value, int digits) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
  char text[64];
  std::snprintf(text, sizeof text, "%.*G", digits, value);
  return text;
}

}  // namespace kit
