/*
 * Checks how the energy grid is built and how the result rows are computed on it.
 * build_grid_and_results starts from the default energies, puts a point on either side of each
 * element edge within their range, merges in the additional energies and sorts the whole into
 * results.energies. Each sorted energy then gets a wavelength and a row of four coefficients.
 * grid.points keeps the order of construction and leaves out the additional energies, whereas
 * grid.wavelengths follows the sorted list. Expected energies are compared exactly, so the helpers
 * must round just as the grid does.
 */
#include "core/energy_grid.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/cross_section_evaluation.hpp"

namespace kavlor {
namespace {

// The two points the grid places beside an edge: double arithmetic, single result.
float below(double edge_kev) {
  // The subtraction is done in double and rounded once. Narrowing the edge first could end on a
  // neighbouring float and break the exact comparison.
  return static_cast<float>(edge_kev - static_cast<double>(edge_point_offset));
}
// Near 1000, floats lie about 0.000061 apart, so 1000 + 0.00005 rounds to about 1000.00006 and
// stays distinct from the edge.
float above(double edge_kev) {
  return static_cast<float>(edge_kev + static_cast<double>(edge_point_offset));
}

// Sorts but keeps duplicates, so an extra energy equal to a default one is expected twice.
std::vector<float> defaults_with(std::vector<float> extra) {
  std::vector<float> energies(default_energies.begin(), default_energies.end());
  energies.insert(energies.end(), extra.begin(), extra.end());
  std::sort(energies.begin(), energies.end());
  return energies;
}

// Gives every listed number its own entry of equal weight, 1/3 each for three numbers. Repeats
// stay separate entries and numbers are not checked, which the tests with {26, 8, 26} and {93}
// depend on.
Substance substance_of(std::initializer_list<int> atomic_numbers) {
  Substance substance;
  for (const int z : atomic_numbers) {
    substance.atomic_numbers[substance.element_count] = z;
    substance.weight_fractions[substance.element_count] = 1.0f / static_cast<float>(atomic_numbers.size());
    ++substance.element_count;
  }
  return substance;
}

AdditionalEnergyList additional(std::vector<float> energies) {
  AdditionalEnergyList list;
  // The count must be taken before the vector is moved away.
  list.count = static_cast<int>(energies.size());
  list.energies = std::move(energies);
  // Pads the list with zeros beyond the count. If the count were ignored, they would turn up as
  // energies of 0.
  list.energies.resize(max_additional_energies);
  return list;
}

TEST(EdgePointOffset, IsFiveTimesTenToTheMinusFiveHeldInSinglePrecision) {
  // The float nearest to 0.00005 lies slightly below it. Widening it to double and comparing with
  // its exact decimal value fails if the constant is ever held in double.
  EXPECT_EQ(static_cast<double>(edge_point_offset), 4.999999873689375817775726318359375e-05);
}

TEST(BuildGridAndResults, EdgesInsideTheListAddAPointEitherSide) {
  struct Case {
    const char* name;
    std::vector<double> edges_kev;  // of element 30, slot K first
    std::vector<float> added;
  };
  // An edge counts when it lies above 1 keV and at most at 1000 keV: 1.0 adds nothing, 1000.0 adds
  // both points and 1000.1 adds none.
  const Case cases[] = {
      {"no edges", {}, {}},
      {"edges at or below 1 keV", {1.0, 0.5, 0.25}, {}},
      {"edge at 8.5 keV", {8.5}, {below(8.5), above(8.5)}},
      {"edge exactly at 10 keV: 10 stays", {10.0}, {below(10.0), above(10.0)}},
      {"edge exactly at 1000 keV: the upper point beyond the list", {1000.0}, {below(1000.0), above(1000.0)}},
      {"edge above the list", {1000.1, 2500.0}, {}},
      {"several edges of one element",
       {9.659, 1.196, 1.044, 1.021},
       {below(9.659), above(9.659), below(1.196), above(1.196), below(1.044), above(1.044), below(1.021),
        above(1.021)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CrossSectionTables tables;
    // Slots without a listed edge stay at 0, below the range, and add no points.
    for (std::size_t slot = 0; slot < c.edges_kev.size(); ++slot)
      tables.edge_energies[29][slot] = c.edges_kev[slot];
    EnergyGrid grid;
    ResultArrays results;
    build_grid_and_results(tables, substance_of({30}), AdditionalEnergyList{}, grid, results);
    EXPECT_EQ(results.energies, defaults_with(c.added));
    // Without additional energies, the grid and the results hold the same number of points.
    EXPECT_EQ(grid.points.size(), results.energies.size());
  }
}

TEST(BuildGridAndResults, TheGridTakesEachPairBeforeTheIntervalsUpperEnd) {
  CrossSectionTables tables;
  // K has the lower slot but the higher energy. Its pair is expected after that of L1, so pairs do
  // not follow ascending slot order.
  tables.edge_energies[29][edge_k] = 10.0;
  tables.edge_energies[29][edge_l1] = 8.5;
  EnergyGrid grid;
  ResultArrays results;
  build_grid_and_results(tables, substance_of({30}), AdditionalEnergyList{}, grid, results);
  // Interval (6, 8], then (8, 10] with the L1 pair and then the K pair, then 10.
  const std::vector<float> middle(grid.points.begin() + 6, grid.points.begin() + 13);
  EXPECT_EQ(middle,
            (std::vector<float>{6.0f, 8.0f, below(8.5), above(8.5), below(10.0), above(10.0), 10.0f}));
  // Sorted, 10 lies between its two points.
  const std::vector<float> sorted(results.energies.begin() + 7, results.energies.begin() + 13);
  EXPECT_EQ(sorted, (std::vector<float>{8.0f, below(8.5), above(8.5), below(10.0), 10.0f, above(10.0)}));
}

TEST(BuildGridAndResults, AnElementInTwoEntriesAddsItsPairsTwice) {
  CrossSectionTables tables;
  tables.edge_energies[25][edge_k] = 7.112;
  tables.edge_energies[7][edge_k] = 0.532;  // oxygen, below the list
  EnergyGrid grid;
  ResultArrays results;
  build_grid_and_results(tables, substance_of({26, 8, 26}), AdditionalEnergyList{}, grid, results);
  // Element 26 is entered twice, so both points of its edge appear twice; the grid does not merge
  // equal energies.
  EXPECT_EQ(results.energies, defaults_with({below(7.112), below(7.112), above(7.112), above(7.112)}));
  ASSERT_EQ(results.coefficients.size(), results.energies.size());
  // Indices 7 and 8 hold the two copies of below(7.112), right after 6 keV. Equal energies must
  // give equal rows.
  EXPECT_EQ(results.coefficients[7], results.coefficients[8]);
}

TEST(BuildGridAndResults, AdditionalEnergiesAreSortedInAndKeptEvenWhenEqualOrNotPositive) {
  CrossSectionTables tables;
  tables.conversion_factors[0] = 1.0;
  EnergyGrid grid;
  ResultArrays results;
  build_grid_and_results(tables, substance_of({1}), additional({700.0f, 3.0f, -2.0f, 0.0f, 1.25f}), grid,
                         results);
  EXPECT_EQ(results.energies, defaults_with({700.0f, 3.0f, -2.0f, 0.0f, 1.25f}));
  EXPECT_EQ(results.energies.front(), -2.0f);
  // After sorting, indices 0 and 1 are the energies -2 and 0. Both are kept, and the conversion
  // gives wavelength 0 for anything not positive.
  EXPECT_EQ(grid.wavelengths[0], 0.0f);
  EXPECT_EQ(grid.wavelengths[1], 0.0f);
  // 3 keV is a default energy as well, so it occurs once from each source.
  EXPECT_EQ(std::count(results.energies.begin(), results.energies.end(), 3.0f), 2);
  // Entries beyond the count are not energies.
  AdditionalEnergyList two = additional({5.5f, 6.5f, 7.5f});
  two.count = 2;
  // The same grid and results are passed again: a build replaces their earlier contents instead of
  // adding to them.
  build_grid_and_results(tables, substance_of({1}), two, grid, results);
  EXPECT_EQ(results.energies, defaults_with({5.5f, 6.5f}));
}

TEST(BuildGridAndResults, NoElementEntriesGiveTheDefaultsAndTheAdditionalEnergies) {
  CrossSectionTables tables;
  EnergyGrid grid;
  ResultArrays results;
  build_grid_and_results(tables, Substance{}, additional({45.0f}), grid, results);
  EXPECT_EQ(results.energies, defaults_with({45.0f}));
  // A sum over no entries is 0, whatever the tables hold.
  for (const auto& row : results.coefficients) EXPECT_EQ(row, (std::array<float, 4>{}));
}

TEST(BuildGridAndResults, EachRowHoldsTheFourSubstanceCoefficientsAtItsEnergy) {
  CrossSectionTables tables;
  for (const int z : {6, 29}) {
    tables.photo_fit_k[z - 1] = {8.0, -2.8, 0.02, 0.0};
    tables.photo_fit_l[z - 1] = {6.5, -2.6, 0.0};
    tables.coherent_fit[z - 1] = {3.0, -1.0, -0.1, 0.0};
    tables.incoherent_fit[z - 1] = {0.1 * z, 0.1, -0.1, 0.0};
    tables.conversion_factors[z - 1] = 2.0 * z;
  }
  // The other edges of element 29 are 0, so it uses the L fit below 8.979 keV and the K fit from
  // there on. The rows thus cover both sides of a change of fit.
  tables.edge_energies[28][edge_k] = 8.979;
  tables.jump_ratios[28][edge_k] = 7.5;
  const Substance substance = substance_of({6, 29});
  EnergyGrid grid;
  ResultArrays results;
  build_grid_and_results(tables, substance, additional({0.0f, 8.979f}), grid, results);
  ASSERT_EQ(results.coefficients.size(), results.energies.size());
  for (std::size_t h = 0; h < results.energies.size(); ++h) {
    SCOPED_TRACE(results.energies[h]);
    // Derived from the sorted energy, so rows or wavelengths left in grid order would no longer
    // match.
    const float lambda = wavelength_from_energy(results.energies[h]);
    EXPECT_EQ(grid.wavelengths[h], lambda);
    const std::array<float, 4> expected = {
        photo_coefficient(substance, tables, lambda), coherent_coefficient(substance, tables, lambda),
        incoherent_coefficient(substance, tables, lambda), total_coefficient(substance, tables, lambda)};
    // Compare bit patterns: the row of energy 0 may hold NaN or infinities.
    for (int column = 0; column < 4; ++column)
      EXPECT_EQ(std::bit_cast<std::uint32_t>(results.coefficients[h][column]),
                std::bit_cast<std::uint32_t>(expected[column]));
  }
}

TEST(BuildGridAndResults, AManyElementMixtureWithAHundredEnergiesIsComputedWhole) {
  // Ten heavy elements with all twelve edges between 1 and 1000 keV: 25 + 10 x 24 grid
  // energies, beyond any fixed room of 200, and 100 additional energies on top.
  CrossSectionTables tables;
  Substance mixture;
  for (int entry = 0; entry < 10; ++entry) {
    const int z = 83 + entry;
    mixture.atomic_numbers[entry] = z;
    mixture.weight_fractions[entry] = 0.1f;
    // Edges run from 23 (entry 0, slot 11) to 104.5 (entry 9, slot 0). Entries shift them by at
    // most 4.5, less than the step of 7 between slots, so all 120 differ.
    for (int slot = 0; slot < 12; ++slot)
      tables.edge_energies[z - 1][slot] = 100.0 + 0.5 * entry - 7.0 * slot;
    tables.conversion_factors[z - 1] = 380.0;
  }
  mixture.element_count = 10;
  std::vector<float> extra(100);
  // Runs downwards from 1000 to 59.5, so the result is in order only if the additional energies
  // are really sorted in.
  for (int i = 0; i < 100; ++i) extra[i] = 1000.0f - 9.5f * static_cast<float>(i);
  EnergyGrid grid;
  ResultArrays results;
  build_grid_and_results(tables, mixture, additional(extra), grid, results);
  // 120 edges with two points each give 240. The 100 additional energies count only towards the
  // 365 results.
  EXPECT_EQ(grid.points.size(), 25u + 240u);
  EXPECT_EQ(results.energies.size(), 365u);
  EXPECT_EQ(results.coefficients.size(), 365u);
  EXPECT_TRUE(std::is_sorted(results.energies.begin(), results.energies.end()));
  // The lowest edge, of the first element's last slot, must be present exactly once.
  EXPECT_EQ(std::count(results.energies.begin(), results.energies.end(), below(23.0 + 0.5 * 0)), 1);
  EXPECT_EQ(results.energies.back(), 1000.0f);
}

TEST(BuildGridAndResults, RefusesWhatItCannotIndex) {
  CrossSectionTables tables;
  EnergyGrid grid;
  ResultArrays results;
  // Element 93 would need index 92, one past the last of the 92 table entries.
  EXPECT_THROW(build_grid_and_results(tables, substance_of({93}), AdditionalEnergyList{}, grid, results),
               std::out_of_range);
  AdditionalEnergyList claims_more;
  // Filled by hand because additional() takes its count from the vector and could not claim three
  // energies while holding two.
  claims_more.count = 3;
  claims_more.energies = {1.0f, 2.0f};
  EXPECT_THROW(build_grid_and_results(tables, substance_of({1}), claims_more, grid, results),
               std::out_of_range);
}

}  // namespace
}  // namespace kavlor
