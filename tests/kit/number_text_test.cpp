// Numbers typed into fields and written in resources: the C form in every
// locale, blanks around allowed, anything else no number.

#include "kit/number_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

TEST(NumberText, RealsInTheCFormOnly) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // In 0.10000E+006 the exponent is 6, so the value is 100000. The words inf and nan, which the C
  // library's strtod accepts, are refused here, and 1e999 is too large for a double and gives no
  // number instead of infinity.
  const Case cases[] = {
      {"0.0000", 0.0},       {"100.00", 100.0},       {"  2.5 ", 2.5},       {"+3", 3.0},
      {"-1E2", -100.0},      {"10000.", 10000},       {"0.10000E+006", 1e5}, {".5", 0.5},
      {"", std::nullopt},    {"   ", std::nullopt},   {"1,5", std::nullopt}, {"1.5x", std::nullopt},
      {"abc", std::nullopt}, {"+", std::nullopt},     {"+-1", std::nullopt}, {"inf", std::nullopt},
      {"nan", std::nullopt}, {"1e999", std::nullopt}, {"1 2", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // An empty optional equals only another empty one, so a 0 returned for unreadable text would
    // fail.
    EXPECT_EQ(kit::parse_real_text(c.text), c.value);
  }
}

TEST(NumberText, IntegersAreWholeNumbersOnly) {
  struct Case {
    const char* text;
    std::optional<long long> value;
  };
  // The written form decides, not the value: 2.0 and 1e2 are whole numbers but are refused. Twenty
  // nines exceed a long long, whose highest value is about 9.2e18, and give no number instead of a
  // wrapped one.
  const Case cases[] = {
      {"26", 26},
      {" -3 ", -3},
      {"+92", 92},
      {"007", 7},
      {"", std::nullopt},
      {"2.0", std::nullopt},
      {"1e2", std::nullopt},
      {"12a", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(kit::parse_integer_text(c.text), c.value);
  }
}

}  // namespace
