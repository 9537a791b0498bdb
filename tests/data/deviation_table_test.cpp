// The bundled data against xraylib near 1 keV and near edges too: the
// program's total attenuation of every element on the grid of
// xraylib_comparison.hpp (1 to 800 keV, only the points within 1 % of an
// edge left out), against xraylib's CS_Total. The test prints the table
// that data/README.md quotes.
//
// The bounds, on |ours / xraylib - 1|:
//   - no point of any element beyond 100 %;
//   - every element's 90th percentile within 15 %;
//   - Z 57..83 together within 10 % at the 90th percentile (held at the
//     measured 12 %, see heavy_p90_bound);
//   - the median over all points of all elements no worse than the 1.53 %
//     of the data set before the fits for Z 61..69 below M5 and the M1..M4
//     and N1..N3 jump ratios were chosen against xraylib.
// Where the data cannot meet a bound without changing McMaster's published
// coefficients, the bound below is the measured figure (data/README.md
// says why).

#include <gtest/gtest.h>
#include <xraylib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "bundled_data.hpp"
#include "core/cross_section_evaluation.hpp"
#include "xraylib_comparison.hpp"

namespace kavlor {
namespace {

using testing::ComparedPoint;
using testing::quantile_of_deviation;
using testing::worst_point;

constexpr double worst_point_bound = 1.00;
constexpr double element_p90_bound = 0.15;
constexpr double median_bound = 0.0153;
// Z 57..83 together: 11.7 % measured, not 10 %. McMaster's own M fit (M1 to
// L3) is more than 10 % above xraylib from M1 up to 4-6 keV, and its fit
// below M5 of Z 70..83 near 1 keV: together 11.1 % of these elements' points,
// whatever the jump ratios between M5 and M1 are (checked by
// McMastersOwnFitsKeepTheHeavyElementsAbove10Percent).
constexpr double heavy_p90_bound = 0.12;
constexpr double heavy_p90_target = 0.10;

struct Group {
  const char* name;
  int first_z;
  int last_z;
  int lower_shell;  //!< -1: every compared point
  int upper_shell;
};

const Group groups[] = {
    {"all 92", 1, 92, -1, -1},
    {"Pm..Tm (61-69), below M5", 61, 69, N1_SHELL, M5_SHELL},
    {"Yb..Bi (70-83), between M5 and M1", 70, 83, M5_SHELL, M1_SHELL},
    {"Ba..Nd (56-60), between M5 and M1", 56, 60, M5_SHELL, M1_SHELL},
    {"Zn, Ga, Ge (30-32), between L2 and L1", 30, 32, L2_SHELL, L1_SHELL},
};

std::string percent(double fraction) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %%", 100 * fraction);
  return text;
}

std::string signed_percent(double fraction) {
  char text[32];
  std::snprintf(text, sizeof text, "%+.0f %%", 100 * fraction);
  return text;
}

std::string range(double low, double high) {
  return low == high ? percent(low) : percent(low).substr(0, percent(low).size() - 2) + "-" + percent(high);
}

class BundledDataDeviations : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const auto data = testing::load_bundled_data();
    points_ = new std::vector<std::vector<ComparedPoint>>;
    for (int z = 1; z <= 92; ++z) points_->push_back(testing::compare_with_xraylib(data->tables, z));
  }
  static void TearDownTestSuite() {
    delete points_;
    points_ = nullptr;
  }
  static const std::vector<ComparedPoint>& points(int z) { return (*points_)[z - 1]; }
  static std::vector<ComparedPoint> pooled(int first_z, int last_z) {
    std::vector<ComparedPoint> all;
    for (int z = first_z; z <= last_z; ++z) all.insert(all.end(), points(z).begin(), points(z).end());
    return all;
  }

 private:
  static std::vector<std::vector<ComparedPoint>>* points_;
};
std::vector<std::vector<ComparedPoint>>* BundledDataDeviations::points_ = nullptr;

TEST_F(BundledDataDeviations, PrintsTheTableOfDeviationsPerGroup) {
  std::cout << "| elements | median | 90th percentile | worst point |\n|---|---|---|---|\n";
  for (const Group& g : groups) {
    double median_low = 1e9, median_high = 0, p90_low = 1e9, p90_high = 0;
    int worst_z = 0;
    ComparedPoint worst;
    for (int z = g.first_z; z <= g.last_z; ++z) {
      const double median = quantile_of_deviation(points(z), 0.5);
      const double p90 = quantile_of_deviation(points(z), 0.9);
      median_low = std::min(median_low, median);
      median_high = std::max(median_high, median);
      p90_low = std::min(p90_low, p90);
      p90_high = std::max(p90_high, p90);
      std::vector<ComparedPoint> inside;
      for (const ComparedPoint& p : points(z)) {
        if (g.lower_shell < 0 ||
            testing::between_xraylib_edges(z, p.energy_kev, g.lower_shell, g.upper_shell))
          inside.push_back(p);
      }
      const ComparedPoint candidate = worst_point(inside);
      if (std::abs(candidate.deviation) > std::abs(worst.deviation)) {
        worst = candidate;
        worst_z = z;
      }
    }
    const bool all = g.lower_shell < 0 && g.last_z - g.first_z == 91;
    char pooled_median[32];
    std::snprintf(pooled_median, sizeof pooled_median, "%.2f %% (all points)",
                  100 * quantile_of_deviation(pooled(1, 92), 0.5));
    const std::string median = all ? pooled_median : range(median_low, median_high);
    char where[64];
    std::snprintf(where, sizeof where, " (Z %d at %.3f keV)", worst_z, worst.energy_kev);
    std::cout << "| " << g.name << " | " << median << " | " << range(p90_low, p90_high) << " | "
              << signed_percent(worst.deviation) << where << " |\n";
  }
  std::cout << "Z 57-83 pooled: 90th percentile " << percent(quantile_of_deviation(pooled(57, 83), 0.9))
            << "\nper element (Z: median, 90th percentile, worst point):\n";
  for (int z = 1; z <= 92; ++z) {
    const ComparedPoint worst = worst_point(points(z));
    std::printf("%d: %s %s %s at %.3f keV\n", z, percent(quantile_of_deviation(points(z), 0.5)).c_str(),
                percent(quantile_of_deviation(points(z), 0.9)).c_str(),
                signed_percent(worst.deviation).c_str(), worst.energy_kev);
  }
  std::fflush(stdout);
}

TEST_F(BundledDataDeviations, EveryElementStaysWithinItsBounds) {
  for (int z = 1; z <= 92; ++z) {
    SCOPED_TRACE("element " + std::to_string(z));
    ASSERT_GT(points(z).size(), testing::compared_energies * 3u / 4);
    const ComparedPoint worst = worst_point(points(z));
    EXPECT_LE(std::abs(worst.deviation), worst_point_bound) << "at " << worst.energy_kev << " keV";
    EXPECT_LE(quantile_of_deviation(points(z), 0.9), element_p90_bound);
  }
}

TEST_F(BundledDataDeviations, HeavyElementsAndAllElementsTogetherStayWithinTheirBounds) {
  EXPECT_LE(quantile_of_deviation(pooled(57, 83), 0.9), heavy_p90_bound);
  EXPECT_LE(quantile_of_deviation(pooled(1, 92), 0.5), median_bound);
}

// The heavy elements' bound stays above 10 % only while McMaster's published
// fits alone, which no chosen ratio divides (above M1, and below M5 where the
// N edges lie under 1 keV, Z 70..83), put more than a tenth of Z 57..83's
// points beyond 10 %.
TEST_F(BundledDataDeviations, McMastersOwnFitsKeepTheHeavyElementsAbove10Percent) {
  std::size_t all = 0;
  std::size_t beyond = 0;
  for (int z = 57; z <= 83; ++z) {
    for (const ComparedPoint& p : points(z)) {
      ++all;
      const bool own_fit = p.energy_kev > testing::xraylib_edge(z, M1_SHELL) ||
                           (z >= 70 && p.energy_kev < testing::xraylib_edge(z, M5_SHELL));
      if (own_fit && std::abs(p.deviation) > heavy_p90_target) ++beyond;
    }
  }
  EXPECT_GT(static_cast<double>(beyond), 0.1 * static_cast<double>(all))
      << beyond << " of " << all << " points: hold Z 57..83 at " << percent(heavy_p90_target);
}

}  // namespace
}  // namespace kavlor
