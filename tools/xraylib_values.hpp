#pragma once
// xraylib (Debian libxrl-dev) as the data tools and tests ask it: a value
// where it answers, a plain fallback where it refuses.

#include <xraylib.h>

#include <algorithm>
#include <cmath>

namespace kavlor::data {

// Edge energy of `shell` (K_SHELL, L1_SHELL, ...; the same numbering as
// the program's edge slots) in keV, 0 where the element has none.
inline double xraylib_edge(int z, int shell) {
  xrl_error* error = nullptr;
  const double energy = EdgeEnergy(z, shell, &error);
  if (error) {
    xrl_error_free(error);
    return 0;
  }
  return energy;
}

using CrossSection = double (*)(int, double, xrl_error**);

// sigma in barns/atom, or NaN where xraylib refuses the energy.
inline double xraylib_barns(CrossSection function, int z, double energy_kev) {
  xrl_error* error = nullptr;
  const double value = function(z, energy_kev, &error);
  if (error) {
    xrl_error_free(error);
    return std::nan("");
  }
  return value;
}

// Fit points keep this relative distance from the edges that bound their
// interval, so that none falls on the wrong side of an edge where xraylib's
// energy differs slightly from the data set's.
inline constexpr double edge_margin = 0.002;

// The lowest fit point above an edge (`ours` keV, xraylib's `shell`): the
// higher of the two energies, plus the margin; the highest point below one:
// the lower, less the margin.
inline double lowest_point_above(double ours, int z, int shell) {
  return std::max(ours, xraylib_edge(z, shell)) * (1 + edge_margin);
}
inline double highest_point_below(double ours, int z, int shell) {
  const double theirs = xraylib_edge(z, shell);
  return (theirs > 0 ? std::min(ours, theirs) : ours) * (1 - edge_margin);
}

}  // namespace kavlor::data
