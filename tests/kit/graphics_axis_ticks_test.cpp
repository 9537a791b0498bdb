/*
 * Checks the tick lists and number texts of logarithmic and linear axes. Each range goes through
 * log_axis_ticks or linear_axis_ticks, and numbers_of turns the numbered ticks into text with
 * axis_number, so placement and formatting are tested together. The last test calls axis_number
 * directly, with ticks built by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/graphics/axis_ticks.hpp"

namespace kit {
namespace {

std::vector<std::string> numbers_of(const std::vector<AxisTick>& ticks, bool logarithmic) {
  std::vector<std::string> numbers;
  // The -1 leaves the number of decimals to axis_number. Ticks without a number are skipped, so
  // the result can be shorter than the tick list.
  for (const AxisTick& tick : ticks)
    if (tick.numbered) numbers.push_back(axis_number(tick, -1, logarithmic));
  return numbers;
}

TEST(LogAxisTicks, DecadesAreMajorAndNumberedWithMinorTicksBetween) {
  struct Case {
    double from, to;
    std::vector<std::string> numbers;
    std::size_t tick_count;
  };
  const Case cases[] = {
      {1, 1000, {"1", "10", "100", "1000"}, 28},                     // 3 decades of 9 ticks, and 1000
      {0.01f, 4400, {"0.01", "0.1", "1", "10", "100", "1000"}, 49},  // float ends, as the plot passes them
      {1000, 1, {"1", "10", "100", "1000"}, 28},                     // either order
      {0.01f, 15.5, {"0.01", "0.1", "1", "10"}, 28},
      {1e-7,
       1e6,
       {"1E-7", "1E-6", "1E-5", "0.0001", "0.001", "0.01", "0.1", "1", "10", "100", "1000", "10000", "1E5",
        "1E6"},
       118},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " .. " + std::to_string(c.to));
    const auto ticks = log_axis_ticks(c.from, c.to);
    EXPECT_EQ(numbers_of(ticks, true), c.numbers);
    EXPECT_EQ(ticks.size(), c.tick_count);
    // Over two decades or more only powers of ten carry numbers. 0.01 to 4400 gives five decades
    // of 9 ticks, then 1000, 2000, 3000 and 4000: 49 ticks, 6 numbered.
    for (const AxisTick& tick : ticks) EXPECT_EQ(tick.major, tick.numbered);
  }
}

// 2 to 9 holds no power of ten, so numbering decades alone would leave the axis bare.
TEST(LogAxisTicks, ARangeOfLessThanTwoDecadesNumbersEveryTick) {
  EXPECT_EQ(numbers_of(log_axis_ticks(2, 9), true),
            (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8", "9"}));
  EXPECT_EQ(numbers_of(log_axis_ticks(0.05, 0.3), true),
            (std::vector<std::string>{"0.05", "0.06", "0.07", "0.08", "0.09", "0.1", "0.2", "0.3"}));
}

// Zero, negative, infinite and NaN ends give an empty list, not an exception.
TEST(LogAxisTicks, NoTicksWhereALogarithmCannotBeTaken) {
  EXPECT_TRUE(log_axis_ticks(0, 100).empty());
  EXPECT_TRUE(log_axis_ticks(-1, 100).empty());
  EXPECT_TRUE(log_axis_ticks(1, std::numeric_limits<double>::infinity()).empty());
  EXPECT_TRUE(log_axis_ticks(std::numeric_limits<double>::quiet_NaN(), 10).empty());
}

TEST(LinearAxisTicks, StepsOfOneTwoOrFive) {
  struct Case {
    double from, to;
    std::vector<std::string> numbers;
  };
  const Case cases[] = {
      {0, 1, {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"}},
      {0, 35, {"0", "5", "10", "15", "20", "25", "30", "35"}},
      {-2, 2, {"-2.0", "-1.5", "-1.0", "-0.5", "0.0", "0.5", "1.0", "1.5", "2.0"}},
      {3, 3, {}},
  };
  // All numbers of one axis share their decimals, hence "0.0" beside "0.5". An empty range such as
  // 3 to 3 gets no ticks.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " .. " + std::to_string(c.to));
    EXPECT_EQ(numbers_of(linear_axis_ticks(c.from, c.to), false), c.numbers);
  }
}

// The given count also replaces the exponent form: 1e5 with 0 decimals is "100000", where the
// automatic form is "1E5".
TEST(AxisNumber, ExplicitDecimalsOverrideTheAutomaticOnes) {
  EXPECT_EQ(axis_number({100, true, true, 0}, 2, true), "100.00");
  EXPECT_EQ(axis_number({0.01, true, true, 2}, 1, true), "0.0");
  EXPECT_EQ(axis_number({1e5, true, true, 0}, 0, true), "100000");
}

}  // namespace
}  // namespace kit
