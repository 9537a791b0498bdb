#pragma once
// The program's total attenuation of one element, evaluated from the bundled
// tables, against xraylib's CS_Total on the grid that data/README.md reports:
// 200 log-spaced energies from 1 to 800 keV, leaving out every point within
// 1 % of one of xraylib's K, L or M edges (where the two edge energies may
// put a point on different sides of a step).

#include <xraylib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/cross_section_evaluation.hpp"
#include "core/cross_section_tables.hpp"
#include "tools/xraylib_values.hpp"

namespace kavlor::testing {

inline constexpr int compared_energies = 200;
inline constexpr double lowest_compared_kev = 1.0;
inline constexpr double highest_compared_kev = 800.0;
inline constexpr double edge_exclusion = 0.01;

using data::xraylib_edge;

struct ComparedPoint {
  float energy_kev = 0;
  double deviation = 0;  //!< ours / xraylib - 1
};

// True when `energy_kev` lies above xraylib's `lower_shell` edge and below
// its `upper_shell` edge (an edge of 0 bounds nothing).
inline bool between_xraylib_edges(int z, double energy_kev, int lower_shell, int upper_shell) {
  const double lower = xraylib_edge(z, lower_shell);
  const double upper = xraylib_edge(z, upper_shell);
  return energy_kev > lower && (upper <= 0 || energy_kev < upper);
}

inline std::vector<ComparedPoint> compare_with_xraylib(const CrossSectionTables& tables, int z) {
  std::vector<double> edges;
  for (int shell = K_SHELL; shell <= M5_SHELL; ++shell) {
    if (const double edge = xraylib_edge(z, shell); edge > 0) edges.push_back(edge);
  }
  std::vector<ComparedPoint> points;
  for (int i = 0; i < compared_energies; ++i) {
    const auto energy =
        static_cast<float>(lowest_compared_kev * std::pow(highest_compared_kev / lowest_compared_kev,
                                                          i / (compared_energies - 1.0)));
    if (std::any_of(edges.begin(), edges.end(),
                    [&](double edge) { return std::abs(energy / edge - 1) < edge_exclusion; })) {
      continue;
    }
    xrl_error* error = nullptr;
    const double theirs = CS_Total(z, energy, &error);
    if (error) {
      const std::string message = error->message;
      xrl_error_free(error);
      throw std::runtime_error("xraylib: " + message);
    }
    const float ours = element_total_coefficient(tables, z, wavelength_from_energy(energy));
    points.push_back({energy, ours / theirs - 1});
  }
  return points;
}

// The value at rank q (0..1) of the sorted absolute deviations.
inline double quantile_of_deviation(const std::vector<ComparedPoint>& points, double q) {
  std::vector<double> values;
  for (const ComparedPoint& p : points) values.push_back(std::abs(p.deviation));
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

inline ComparedPoint worst_point(const std::vector<ComparedPoint>& points) {
  ComparedPoint worst;
  for (const ComparedPoint& p : points) {
    if (std::abs(p.deviation) > std::abs(worst.deviation)) worst = p;
  }
  return worst;
}

}  // namespace kavlor::testing
