#pragma once
// The energy list of a computation: 25 default energies, a pair of points
// around every absorption edge of the substance's elements inside the list,
// and the user's additional energies, sorted; with the coefficients at each.

#include <array>
#include <vector>

#include "core/additional_energy_list.hpp"
#include "core/cross_section_tables.hpp"
#include "core/result_arrays.hpp"
#include "core/substance.hpp"

namespace kavlor {

inline constexpr std::array<float, 25> default_energies = {  // keV
    1.0f,  1.5f,  2.0f,  3.0f,   4.0f,   5.0f,   6.0f,   8.0f,   10.0f,  15.0f,  20.0f,  30.0f,  40.0f,
    50.0f, 60.0f, 80.0f, 100.0f, 150.0f, 200.0f, 300.0f, 400.0f, 500.0f, 600.0f, 800.0f, 1000.0f};

// Distance of the points placed either side of an edge, keV. Held in single
// precision and applied in double: 4.999999873689375817775726318359375e-05.
inline constexpr float edge_point_offset = 5.0e-5f;

// Working lists, rebuilt by every computation. They grow as needed: a
// mixture of many heavy elements adds up to 24 points per element entry.
struct EnergyGrid {
  std::vector<float> points;        //!< keV, the grid being built
  std::vector<float> merge_buffer;  //!< keV, the grid rebuilt while one entry's edges go in
  std::vector<float> wavelengths;   //!< angstrom, one per energy of the finished list
};

// The second half of a computation, from the tables on: builds the grid from
// the default energies and the edges of every element entry (in entry
// order), appends the additional energies, sorts, and fills
// `results.energies` and `results.coefficients`. `results.mean_free_path` is
// left alone. Throws std::out_of_range for an atomic number outside 1..92 or
// an additional-energy count beyond its list.
void build_grid_and_results(const CrossSectionTables& tables, const Substance& substance,
                            const AdditionalEnergyList& additional_energies, EnergyGrid& grid,
                            ResultArrays& results);

}  // namespace kavlor
