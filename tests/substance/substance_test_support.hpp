#pragma once
// Helpers shared by the substance tests.

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "core/substance.hpp"

namespace kavlor::testing {

// A fraction rounded to six significant digits, the form reference values are given in.
inline std::string six_digits(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
  return std::string(text, result.ptr);
}

// An element entry as a test states it.
struct ExpectedEntry {
  int atomic_number;
  std::string symbol;
  std::string fraction;  // six significant digits
};

inline void expect_entries(const Substance& substance, const std::vector<ExpectedEntry>& entries) {
  ASSERT_EQ(substance.element_count, static_cast<int>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i + 1));
    EXPECT_EQ(substance.atomic_numbers[i], entries[i].atomic_number);
    EXPECT_EQ(substance.symbols[i], entries[i].symbol);
    EXPECT_EQ(six_digits(substance.weight_fractions[i]), entries[i].fraction);
  }
}

}  // namespace kavlor::testing
