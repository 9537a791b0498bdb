/*
 * Chooses the tick positions of a logarithmic or linear axis and formats the number at each. Both
 * tick functions store with every tick the decimals its number needs, and axis_number falls back
 * on them when its caller passes a negative count. Comparisons with the ends of the range carry a
 * small tolerance, so that rounding in a logarithm or a division does not lose an end tick.
 */
#include "kit/graphics/axis_ticks.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace kit {
namespace {

// Room for rounding: a tick at 1000 still belongs to a range ending at 999.9999.
constexpr double tolerance = 1e-6;

std::string fixed(double value, int decimals) {
  std::array<char, 64> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed,
                                    std::clamp(decimals, 0, 15));
  std::string number(text.data(), result.ptr);
  // A small negative value can round to text such as "-0.00"; when no digit but 0 is left, the
  // sign goes.
  if (number.find_first_not_of("-0.") == std::string::npos && number.front() == '-') number.erase(0, 1);
  return number;
}

}  // namespace

std::vector<AxisTick> log_axis_ticks(double from, double to) {
  std::vector<AxisTick> ticks;
  const double low = std::min(from, to), high = std::max(from, to);
  if (!(low > 0) || !std::isfinite(high)) return ticks;
  const double log_low = std::log10(low), log_high = std::log10(high);
  const int first_decade = static_cast<int>(std::floor(log_low + tolerance));
  const int last_decade = static_cast<int>(std::floor(log_high + tolerance));
  for (int decade = first_decade; decade <= last_decade; ++decade) {
    for (int multiple = 1; multiple <= 9; ++multiple) {
      const double log_value = decade + std::log10(static_cast<double>(multiple));
      if (log_value < log_low - tolerance || log_value > log_high + tolerance) continue;
      const double value = multiple * std::pow(10.0, decade);
      // A decade below 1 needs as many decimals as its exponent: 0.03 lies in decade -2 and gets
      // 2, while 30 gets 0.
      ticks.push_back({value, multiple == 1, multiple == 1, std::max(0, -decade)});
    }
  }
  const auto decades = std::count_if(ticks.begin(), ticks.end(), [](const AxisTick& t) { return t.major; });
  if (decades < 2)
    for (AxisTick& tick : ticks) tick.numbered = true;
  return ticks;
}

std::vector<AxisTick> linear_axis_ticks(double from, double to) {
  std::vector<AxisTick> ticks;
  const double low = std::min(from, to), high = std::max(from, to);
  if (!(high > low) || !std::isfinite(low) || !std::isfinite(high)) return ticks;
  const double span = high - low;
  const double power = std::pow(10.0, std::floor(std::log10(span)));
  double step = power;
  for (double factor : {0.1, 0.2, 0.5, 1.0}) {
    step = factor * power;
    // Stops at the finest step that gives at most ten intervals. A span of 30 has power 10: steps
    // 1 and 2 give 30 and 15 intervals, step 5 gives 6 and is taken.
    if (span / step <= 10 + tolerance) break;
  }
  const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + tolerance)));
  // Each tick is a fresh product of a whole n and the step, so rounding errors do not add up along
  // the axis.
  for (double n = std::ceil(low / step - tolerance); n * step <= high + tolerance * step; n += 1)
    ticks.push_back({n * step, true, true, decimals});
  return ticks;
}

std::string axis_number(const AxisTick& tick, int decimals, bool logarithmic) {
  if (logarithmic && decimals < 0 && tick.value > 0) {
    const int decade = static_cast<int>(std::floor(std::log10(tick.value) + tolerance));
    if (decade > 4 || decade < -4) {
      // Rounding to a whole multiple suits the 1 to 9 multiples of log_axis_ticks: 200000 becomes
      // "2E5", while 30000, in decade 4, stays in plain digits.
      const long multiple = std::lround(tick.value / std::pow(10.0, decade));
      return std::to_string(multiple) + "E" + std::to_string(decade);
    }
  }
  return fixed(tick.value, decimals < 0 ? tick.decimals : decimals);
}

}  // namespace kit
