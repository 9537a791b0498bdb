/*
 * Turns a substance into a sorted list of energies with a coefficient row for each.
 * build_grid_and_results checks the atomic numbers, starts from the default energies and lets
 * insert_edge_points rebuild the grid once per element entry, so each entry works on the grid left
 * by the one before. The user's energies then join a copy of that grid, which is sorted before
 * wavelengths and coefficients are worked out row by row.
 */
#include "core/energy_grid.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/cross_section_evaluation.hpp"

namespace kavlor {

namespace {

// Edge slots from the lowest edge to the highest.
constexpr std::array<EdgeSlot, edge_count_per_element> edges_lowest_first = {
    edge_n3, edge_n2, edge_n1, edge_m5, edge_m4, edge_m3,
    edge_m2, edge_m1, edge_l3, edge_l2, edge_l1, edge_k};

// Rebuilds `grid.points` with a point just below and just above every edge of
// one element that falls in a grid interval (p, q]; the pair goes in before q.
void insert_edge_points(const std::array<double, edge_count_per_element>& edge_energies, EnergyGrid& grid) {
  const double offset = edge_point_offset;
  std::vector<float>& merged = grid.merge_buffer;
  merged.clear();
  merged.push_back(grid.points.front());
  for (std::size_t l = 0; l + 1 < grid.points.size(); ++l) {
    const double lower = grid.points[l];
    const double upper = grid.points[l + 1];
    for (const EdgeSlot slot : edges_lowest_first) {
      const double edge = edge_energies[slot];
      // An edge at or below the first point or above the last is skipped, as is a slot holding 0.
      // An edge of exactly 8.0 keV belongs to (6, 8] and gives 6, 7.99995, 8.00005, 8, which is
      // out of order until the caller sorts.
      if (edge > 0.0 && edge > lower && edge <= upper) {
        merged.push_back(static_cast<float>(edge - offset));
        merged.push_back(static_cast<float>(edge + offset));
      }
    }
    merged.push_back(grid.points[l + 1]);
  }
  // The old points become the merge buffer, whose storage the next call clears and reuses.
  grid.points.swap(merged);
}

// Ascending; NaN (which no caller should pass) sorts last instead of
// breaking the sort's ordering.
bool energy_less(float a, float b) {
  return std::isnan(b) ? !std::isnan(a) : a < b;
}

}  // namespace

void build_grid_and_results(const CrossSectionTables& tables, const Substance& substance,
                            const AdditionalEnergyList& additional_energies, EnergyGrid& grid,
                            ResultArrays& results) {
  const int entries = std::min(substance.element_count, max_elements);
  // Checked for every entry before any lookup, because the atomic number minus 1 indexes the edge
  // table below.
  for (int i = 0; i < entries; ++i)
    if (substance.atomic_numbers[i] < 1 || substance.atomic_numbers[i] > max_elements)
      throw std::out_of_range("element entry " + std::to_string(i + 1) + " has the atomic number " +
                              std::to_string(substance.atomic_numbers[i]) + ", outside 1..92");

  grid.points.assign(default_energies.begin(), default_energies.end());
  for (int i = 0; i < entries; ++i)
    insert_edge_points(tables.edge_energies[substance.atomic_numbers[i] - 1], grid);

  // A negative count is taken as 0.
  const int additional = std::max(additional_energies.count, 0);
  if (static_cast<std::size_t>(additional) > additional_energies.energies.size())
    throw std::out_of_range("the additional-energy list holds " +
                            std::to_string(additional_energies.energies.size()) + " energies, not " +
                            std::to_string(additional));

  std::vector<float> energies(grid.points);
  energies.insert(energies.end(), additional_energies.energies.begin(),
                  additional_energies.energies.begin() + additional);
  std::sort(energies.begin(), energies.end(), energy_less);

  std::vector<CoefficientRow> coefficients(energies.size());
  grid.wavelengths.resize(energies.size());
  for (std::size_t h = 0; h < energies.size(); ++h) {
    const float wavelength = wavelength_from_energy(energies[h]);
    grid.wavelengths[h] = wavelength;
    coefficients[h] = substance_coefficients(substance, tables, wavelength);
  }
  // Moved in last, so an exception further up leaves the previous energies and coefficients
  // matching each other.
  results.energies = std::move(energies);
  results.coefficients = std::move(coefficients);
}

}  // namespace kavlor
