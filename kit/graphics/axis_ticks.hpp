#pragma once
// Automatic ticks and numbers of a plot axis.
//
//   log_axis_ticks(1, 1000):   major ticks 1, 10, 100, 1000 (numbered), minor
//                              ticks 2..9 times each decade in between
//   axis_number(0.01, -1)   -> "0.01";  axis_number(1e5, -1) -> "1E5"

#include <string>
#include <vector>

namespace kit {

struct AxisTick {
  double value = 0;
  bool major = false;  //!< a decade on a logarithmic axis; a step on a linear one
  bool numbered = false;
  int decimals = 0;  //!< of its number, when decimals are automatic
};

// Ticks of a logarithmic axis over [from, to] (either order; values at or
// below 0 give none). Decades are major and numbered; when fewer than two
// decades fall in the range, every tick is numbered.
std::vector<AxisTick> log_axis_ticks(double from, double to);

// Ticks of a linear axis: steps of 1, 2 or 5 times a power of ten, four to
// ten of them over the range, every one numbered.
std::vector<AxisTick> linear_axis_ticks(double from, double to);

// The number written at a tick: `decimals` digits after the point, or, with
// -1, the tick's automatic decimals; powers of ten beyond 1E-4 .. 1E4 on a
// logarithmic axis are written in exponent form ("1E5", "2E-6").
std::string axis_number(const AxisTick& tick, int decimals, bool logarithmic);

}  // namespace kit
