// The bundled data against xraylib (Schoonjans et al.; Debian libxrl-dev):
// the program's own evaluation of the total mass attenuation coefficient of
// every element, 1.5 to 800 keV, at least 5 % away from every edge (the
// program's edges and xraylib's), compared with xraylib's CS_Total.
//
// The limits: McMaster's 1969 cubic fits follow modern data to a few per cent
// away from edges, so the median deviation stays under 3 % and the 90th
// percentile under 10 %; the six elements fitted to xraylib itself, under 5 %
// and 12 %. No single element may stray far: its median under 10 % (the
// worst, helium, is 5.6 %), so one element's wrong factor or fit shows.

#include <gtest/gtest.h>
#include <xraylib.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>
#include <vector>

#include "bundled_data.hpp"
#include "core/cross_section_evaluation.hpp"
#include "core/substance.hpp"

namespace kavlor {
namespace {

constexpr int energy_points = 400;
constexpr double lowest_kev = 1.5;
constexpr double highest_kev = 800.0;
constexpr double edge_distance = 0.05;
const std::set<int> fitted_elements = {84, 85, 87, 88, 89, 91};

double xraylib_value(double (*function)(int, double, xrl_error**), int z, double energy) {
  xrl_error* error = nullptr;
  const double value = function(z, energy, &error);
  if (error) {
    ADD_FAILURE() << "xraylib: " << error->message << " (Z " << z << ", " << energy << " keV)";
    xrl_error_free(error);
    return std::nan("");
  }
  return value;
}

bool near_an_edge(const CrossSectionTables& tables, int z, double energy) {
  const auto near = [&](double edge) { return edge > 0 && std::abs(energy / edge - 1) < edge_distance; };
  for (double edge : tables.edge_energies[z - 1]) {
    if (near(edge)) return true;
  }
  for (int shell = K_SHELL; shell <= N3_SHELL; ++shell) {
    xrl_error* error = nullptr;
    const double edge = EdgeEnergy(z, shell, &error);
    if (error) {
      xrl_error_free(error);
      continue;
    }
    if (near(edge)) return true;
  }
  return false;
}

double quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

TEST(BundledDataPhysics, TotalAttenuationOfEveryElementFollowsXraylib) {
  const auto data = testing::load_bundled_data();
  std::vector<double> mcmaster;
  std::vector<double> fitted;
  for (int z = 1; z <= 92; ++z) {
    SCOPED_TRACE(z);
    std::vector<double> element;
    for (int i = 0; i < energy_points; ++i) {
      const auto energy =
          static_cast<float>(lowest_kev * std::pow(highest_kev / lowest_kev, i / (energy_points - 1.0)));
      if (near_an_edge(data->tables, z, energy)) continue;
      const float ours = element_total_coefficient(data->tables, z, wavelength_from_energy(energy));
      const double theirs = xraylib_value(CS_Total, z, energy);
      element.push_back(std::abs(ours / theirs - 1));
    }
    ASSERT_GT(element.size(), energy_points / 2u);
    EXPECT_LT(quantile(element, 0.5), 0.10);
    auto& pool = fitted_elements.count(z) ? fitted : mcmaster;
    pool.insert(pool.end(), element.begin(), element.end());
  }
  const double mcmaster_median = quantile(mcmaster, 0.5);
  const double mcmaster_p90 = quantile(mcmaster, 0.9);
  const double fitted_median = quantile(fitted, 0.5);
  const double fitted_p90 = quantile(fitted, 0.9);
  std::cout << "McMaster elements: " << mcmaster.size() << " points, median " << mcmaster_median
            << ", 90th percentile " << mcmaster_p90 << "\nfitted elements: " << fitted.size()
            << " points, median " << fitted_median << ", 90th percentile " << fitted_p90 << '\n';
  EXPECT_LT(mcmaster_median, 0.03);
  EXPECT_LT(mcmaster_p90, 0.10);
  EXPECT_LT(fitted_median, 0.05);
  EXPECT_LT(fitted_p90, 0.12);
}

TEST(BundledDataPhysics, MixturesFollowXraylibsCompounds) {
  // Weight fractions from xraylib's own atomic weights, so that only the
  // cross-sections differ. Energies away from every edge of the elements.
  const auto data = testing::load_bundled_data();
  const struct {
    const char* formula;
    std::vector<float> energies_kev;
    double tolerance;  // relative; McMaster's fits are a few per cent off
  } cases[] = {
      {"H2O", {2, 10, 30, 100, 662}, 0.06},
      {"PbO", {10, 30, 60, 100, 300}, 0.06},
      {"CaCO3", {5, 20, 100, 500}, 0.06},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    xrl_error* error = nullptr;
    compoundData* compound = CompoundParser(c.formula, &error);
    ASSERT_NE(compound, nullptr);
    Substance substance;
    substance.element_count = compound->nElements;
    for (int i = 0; i < compound->nElements; ++i) {
      substance.atomic_numbers[i] = compound->Elements[i];
      substance.weight_fractions[i] = static_cast<float>(compound->massFractions[i]);
    }
    FreeCompoundData(compound);
    for (float energy : c.energies_kev) {
      SCOPED_TRACE(energy);
      const float ours = total_coefficient(substance, data->tables, wavelength_from_energy(energy));
      xrl_error* cp_error = nullptr;
      const double theirs = CS_Total_CP(c.formula, energy, &cp_error);
      ASSERT_EQ(cp_error, nullptr);
      EXPECT_NEAR(ours / theirs, 1.0, c.tolerance) << ours << " cm^2/g against " << theirs;
    }
  }
}

}  // namespace
}  // namespace kavlor
