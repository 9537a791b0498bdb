#pragma once
// The plot windows that are open, in the order they were opened.

#include <array>

namespace kavlor {

inline constexpr int max_plot_windows = 20;

struct PlotWindowList {
  int count = 0;                                //!< 0 .. max_plot_windows
  std::array<int, max_plot_windows> handles{};  //!< kit window handles; entries 1..count in use
};

}  // namespace kavlor
