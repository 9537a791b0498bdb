#include "core/cross_section_evaluation.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/energy_grid.hpp"

namespace kavlor {
namespace {

// The energy the fits see for a listed energy: back and forth through the wavelength.
float seen_energy(float energy_kev) {
  return wavelength_from_energy(wavelength_from_energy(energy_kev));
}

TEST(WavelengthFromEnergy, ConvertsBothWaysAndGivesZeroForNonPositive) {
  EXPECT_EQ(wavelength_from_energy(12.3981f), 1.0f);
  EXPECT_EQ(wavelength_from_energy(1.0f), 12.3981f);
  EXPECT_EQ(wavelength_from_energy(0.0f), 0.0f);
  EXPECT_EQ(wavelength_from_energy(-0.0f), 0.0f);
  EXPECT_EQ(wavelength_from_energy(-5.0f), 0.0f);
  EXPECT_EQ(hc_kev_angstrom, static_cast<float>(12.3981));
  // Every default energy comes back from the two conversions unchanged.
  for (const float energy : default_energies) EXPECT_EQ(seen_energy(energy), energy) << energy;
}

// One element whose photoelectric fits are constants (V = 3, 5, 7, 11 in the
// K, L, M and N regions) and whose jump ratios are powers of two, so every
// region and every division shows in an exact result. The ratios of K, L3 and
// M5 are never to be used: they would show as a factor 1000.
class PhotoRegions : public ::testing::Test {
 protected:
  static constexpr int z = 50;
  CrossSectionTables tables;

  void SetUp() override {
    const int i = z - 1;
    tables.photo_fit_k[i] = {std::log(3.0), 0, 0, 0};
    tables.photo_fit_l[i] = {std::log(5.0), 0, 0};
    tables.photo_fit_m[i] = {std::log(7.0), 0};
    tables.photo_fit_n[i] = {std::log(11.0), 0};
    // Edges placed on energies that survive the wavelength round trip, so
    // that "exactly at the edge" holds for the energy the fits see.
    const float edges[12] = {20.0f, 8.0f, 7.0f, 6.0f, 3.0f, 2.8f, 2.6f, 2.4f, 2.2f, 1.5f, 1.4f, 1.3f};
    const double ratios[12] = {1000, 2, 4, 1000, 2, 2, 2, 2, 1000, 2, 2, 2};
    for (int slot = 0; slot < 12; ++slot) {
      tables.edge_energies[i][slot] = seen_energy(edges[slot]);
      tables.jump_ratios[i][slot] = ratios[slot];
    }
    tables.conversion_factors[i] = 2.0;
  }

  float photo_at(float energy_kev) const {
    return element_photo_coefficient(tables, z, wavelength_from_energy(energy_kev));
  }
};

TEST_F(PhotoRegions, RegionAndJumpDivisionsFollowTheEdges) {
  struct Case {
    const char* name;
    float energy_kev;
    float expected;  // cm^2/g, V / jump ratios / conversion factor 2
  };
  const Case cases[] = {
      {"above K", 25.0f, 3.0f / 2},
      {"exactly at K: K region", 20.0f, 3.0f / 2},
      {"below K, L1 and L2 below E", 19.9f, 5.0f / 2},
      {"exactly at L1: not divided by it", 8.0f, 5.0f / 2},
      {"just below L1", 7.5f, 5.0f / 2 / 2},
      {"below L2", 6.5f, 5.0f / 8 / 2},
      {"exactly at L3: L region", 6.0f, 5.0f / 8 / 2},
      {"below L3, M edges below E", 5.9f, 7.0f / 2},
      {"below M1 to M3", 2.5f, 7.0f / 8 / 2},
      {"exactly at M5: M region, M1 to M4 above", 2.2f, 7.0f / 16 / 2},
      {"below M5, N edges below E", 2.1f, 11.0f / 2},
      {"below N1", 1.45f, 11.0f / 2 / 2},
      {"below every edge", 1.2f, 11.0f / 8 / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(photo_at(seen_energy(c.energy_kev)), c.expected);
  }
}

TEST_F(PhotoRegions, EachJumpRatioIsADivisionOfItsOwn) {
  // V = 1 in the L region, jump ratios 7 and 1.9 above 6.5 keV, and a
  // conversion factor that puts 1 / 7 / 1.9 / c next to a single-precision
  // rounding boundary: one division by the product 7 x 1.9 lands on the
  // other side of it.
  const int i = z - 1;
  tables.photo_fit_l[i] = {0, 0, 0};
  tables.jump_ratios[i][edge_l1] = 7.0;
  tables.jump_ratios[i][edge_l2] = 1.9;
  const double c = 1.9999999992549418;
  tables.conversion_factors[i] = c;
  const float expected = static_cast<float>(1.0 / 7.0 / 1.9 / c);
  ASSERT_NE(expected, static_cast<float>(1.0 / (7.0 * 1.9) / c));
  EXPECT_EQ(photo_at(seen_energy(6.5f)), expected);
}

TEST_F(PhotoRegions, AnEdgeOfZeroPassesEveryRegionTestAndDividesNothing) {
  tables.edge_energies[z - 1][edge_k] = 0.0;
  EXPECT_EQ(photo_at(1.2f), 3.0f / 2);  // K region at every energy
  SetUp();
  tables.edge_energies[z - 1][edge_l3] = 0.0;
  EXPECT_EQ(photo_at(1.2f), 5.0f / 8 / 2);  // L region below K
  // Without L edges and L fit: 1 / conversion factor below the K edge.
  for (int slot : {edge_l1, edge_l2, edge_l3}) tables.edge_energies[z - 1][slot] = 0.0;
  tables.photo_fit_l[z - 1] = {};
  EXPECT_EQ(photo_at(1.2f), 0.5f);
  EXPECT_EQ(photo_at(19.0f), 0.5f);
}

TEST(ElementCoefficients, FitsUseTheSinglePrecisionLogAndDoublePrecisionPolynomial) {
  CrossSectionTables tables;
  const int z = 26;
  const std::array<double, 4> k_fit = {14.0, -2.6, -0.12, 0.0055};
  const std::array<double, 4> coherent_fit = {6.1, -0.48, -0.21, 0.011};
  const std::array<double, 4> incoherent_fit = {-0.9, 1.32, -0.17, 0.0054};
  tables.photo_fit_k[z - 1] = k_fit;
  tables.coherent_fit[z - 1] = coherent_fit;
  tables.incoherent_fit[z - 1] = incoherent_fit;
  tables.conversion_factors[z - 1] = 92.74;
  // The reference: ln E in single precision, then everything in double,
  // one rounding to single at the end.
  auto reference = [&](const std::array<double, 4>& a, float energy_kev) {
    const double l = std::log(energy_kev);
    return static_cast<float>(std::exp(((a[3] * l + a[2]) * l + a[1]) * l + a[0]) / 92.74);
  };
  // At 20 keV p + (c + n) rounds otherwise than (p + c) + n, at 60 keV (p + n) + c does.
  for (const float energy : {1.0f, 3.7f, 8.5f, 20.0f, 59.3f, 60.0f, 1000.0f, 0.4f, 4000.0f}) {
    SCOPED_TRACE(energy);
    const float lambda = wavelength_from_energy(energy);
    const float seen = seen_energy(energy);
    const float photo = element_photo_coefficient(tables, z, lambda);
    const float coherent = element_coherent_coefficient(tables, z, lambda);
    const float incoherent = element_incoherent_coefficient(tables, z, lambda);
    EXPECT_EQ(photo, reference(k_fit, seen));
    EXPECT_EQ(coherent, reference(coherent_fit, seen));
    EXPECT_EQ(incoherent, reference(incoherent_fit, seen));
    const float photo_and_coherent = photo + coherent;
    EXPECT_EQ(element_total_coefficient(tables, z, lambda), photo_and_coherent + incoherent);
  }
}

TEST(ElementCoefficients, NonPositiveWavelengthGivesEnergyZeroInIeeeArithmetic) {
  CrossSectionTables tables;
  tables.conversion_factors[0] = 1.0;
  // L = -inf through Horner's rule: (L^3 ...) = -inf, exp(-inf) = 0; the
  // negated cubic gives +inf; a zero highest term gives 0 x -inf = NaN.
  tables.coherent_fit[0] = {0.0, 0.0, 0.0, 1.0};
  tables.incoherent_fit[0] = {0.0, 0.0, 0.0, -1.0};
  EXPECT_EQ(element_coherent_coefficient(tables, 1, 0.0f), 0.0f);
  EXPECT_EQ(element_incoherent_coefficient(tables, 1, -1.0f), std::numeric_limits<float>::infinity());
  tables.coherent_fit[0] = {0.0, 1.0, 0.0, 0.0};
  EXPECT_TRUE(std::isnan(element_coherent_coefficient(tables, 1, 0.0f)));
  // No fit at all gives V = exp(0) = 1; a conversion factor of 0 gives infinity.
  EXPECT_EQ(element_photo_coefficient(tables, 1, 1.0f), 1.0f);
  EXPECT_EQ(element_photo_coefficient(tables, 2, 1.0f), std::numeric_limits<float>::infinity());
}

class SubstanceCoefficients : public ::testing::Test {
 protected:
  CrossSectionTables tables;
  void SetUp() override {
    for (const int z : {1, 8, 82}) {
      const int i = z - 1;
      tables.photo_fit_k[i] = {2.0 + 0.1 * z, -2.9, 0.01, 0.0};
      tables.photo_fit_n[i] = {1.0 + 0.1 * z, -2.5};
      tables.edge_energies[i][edge_k] = 0.0136 * z * z;
      tables.coherent_fit[i] = {0.3 * z, -1.1, -0.1, 0.002};
      tables.incoherent_fit[i] = {0.05 * z, 0.2, -0.1, 0.001};
      tables.conversion_factors[i] = 1.67 * z;
    }
  }
};

TEST_F(SubstanceCoefficients, NoElementEntriesGiveZero) {
  Substance empty;
  for (const float lambda : {0.1f, 12.3981f}) {
    EXPECT_EQ(photo_coefficient(empty, tables, lambda), 0.0f);
    EXPECT_EQ(coherent_coefficient(empty, tables, lambda), 0.0f);
    EXPECT_EQ(incoherent_coefficient(empty, tables, lambda), 0.0f);
    EXPECT_EQ(total_coefficient(empty, tables, lambda), 0.0f);
  }
}

TEST_F(SubstanceCoefficients, OneElementOfWeightOneIsTheElementItself) {
  Substance lead;
  lead.element_count = 1;
  lead.atomic_numbers[0] = 82;
  lead.weight_fractions[0] = 1.0f;
  lead.atomic_numbers[1] = 1;  // stale entry beyond element_count
  lead.weight_fractions[1] = 1.0f;
  for (const float energy : {1.0f, 60.0f, 91.5f, 100.0f}) {
    SCOPED_TRACE(energy);
    const float lambda = wavelength_from_energy(energy);
    EXPECT_EQ(photo_coefficient(lead, tables, lambda), element_photo_coefficient(tables, 82, lambda));
    EXPECT_EQ(coherent_coefficient(lead, tables, lambda), element_coherent_coefficient(tables, 82, lambda));
    EXPECT_EQ(incoherent_coefficient(lead, tables, lambda),
              element_incoherent_coefficient(tables, 82, lambda));
    EXPECT_EQ(total_coefficient(lead, tables, lambda), element_total_coefficient(tables, 82, lambda));
  }
}

TEST_F(SubstanceCoefficients, AMixtureSumsSinglePrecisionWeightedTermsInEntryOrder) {
  // Three entries whose fractions make the single-precision sum in entry
  // order differ, in some of the cases below, from a double-precision sum and
  // from the sum in the reverse order.
  const int atomic_numbers[] = {1, 8, 82};
  const float fractions[] = {0.499f, 0.458f, 0.043f};
  Substance mixture;
  mixture.element_count = 3;
  for (int i = 0; i < 3; ++i) {
    mixture.atomic_numbers[i] = atomic_numbers[i];
    mixture.weight_fractions[i] = fractions[i];
  }
  struct Sums {
    float in_order = 0.0f, reversed = 0.0f;
    double wide = 0.0;
  };
  int distinguishing_cases = 0;
  for (const float energy : {1.0f, 10.0f, 1000.0f}) {
    SCOPED_TRACE(energy);
    const float lambda = wavelength_from_energy(energy);
    auto mix = [&](float (*element)(const CrossSectionTables&, int, float)) {
      Sums sums;
      for (int i = 0; i < 3; ++i) {
        const float term = element(tables, atomic_numbers[i], lambda) * fractions[i];
        sums.in_order += term;
        sums.wide += term;
        const float reversed_term = element(tables, atomic_numbers[2 - i], lambda) * fractions[2 - i];
        sums.reversed += reversed_term;
      }
      if (sums.in_order != static_cast<float>(sums.wide) && sums.in_order != sums.reversed)
        ++distinguishing_cases;
      return sums.in_order;
    };
    EXPECT_EQ(photo_coefficient(mixture, tables, lambda), mix(element_photo_coefficient));
    EXPECT_EQ(coherent_coefficient(mixture, tables, lambda), mix(element_coherent_coefficient));
    EXPECT_EQ(incoherent_coefficient(mixture, tables, lambda), mix(element_incoherent_coefficient));
    EXPECT_EQ(total_coefficient(mixture, tables, lambda), mix(element_total_coefficient));
  }
  EXPECT_GT(distinguishing_cases, 0) << "the fractions no longer tell the sums apart";
}

TEST_F(SubstanceCoefficients, TheRowOfAllFourIsTheFourOperationsBitForBit) {
  // Lead with all four photoelectric regions and jump ratios, in a mixture
  // whose single-precision sums depend on the order of the terms.
  const int pb = 82 - 1;
  tables.photo_fit_l[pb] = {9.1, -2.4, -0.05};
  tables.photo_fit_m[pb] = {8.2, -2.2};
  const double edges[12] = {88.0,  15.86, 15.2,  13.035, 3.851, 3.554,
                            3.066, 2.586, 2.484, 0.891,  0.761, 0.644};
  for (int slot = 0; slot < 12; ++slot) {
    tables.edge_energies[pb][slot] = edges[slot];
    tables.jump_ratios[pb][slot] = 1.1 + 0.05 * slot;
  }
  Substance mixture;
  const int atomic_numbers[] = {1, 8, 82, 8};
  const float fractions[] = {0.499f, 0.358f, 0.043f, 0.1f};
  mixture.element_count = 4;
  for (int i = 0; i < 4; ++i) {
    mixture.atomic_numbers[i] = atomic_numbers[i];
    mixture.weight_fractions[i] = fractions[i];
  }
  std::vector<float> energies = {0.0f, -3.0f, 1.0e-30f, 1.0e30f};
  for (int k = 0; k <= 400; ++k) energies.push_back(static_cast<float>(0.3 * std::pow(10.0, k / 100.0)));
  for (const double edge : edges)
    for (const double offset : {-5.0e-5, 0.0, 5.0e-5}) energies.push_back(static_cast<float>(edge + offset));
  auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  for (const Substance& substance : {mixture, Substance{}})
    for (const float energy : energies) {
      SCOPED_TRACE(energy);
      const float lambda = wavelength_from_energy(energy);
      const CoefficientRow row = substance_coefficients(substance, tables, lambda);
      EXPECT_EQ(bits(row[photoelectric]), bits(photo_coefficient(substance, tables, lambda)));
      EXPECT_EQ(bits(row[coherent]), bits(coherent_coefficient(substance, tables, lambda)));
      EXPECT_EQ(bits(row[incoherent]), bits(incoherent_coefficient(substance, tables, lambda)));
      EXPECT_EQ(bits(row[total]), bits(total_coefficient(substance, tables, lambda)));
    }
  // One element's row is its four operations too.
  for (const int z : {1, 8, 82})
    for (const float energy : energies) {
      SCOPED_TRACE(::testing::Message() << "Z " << z << " at " << energy << " keV");
      const float lambda = wavelength_from_energy(energy);
      const CoefficientRow row = element_coefficients(tables, z, lambda);
      EXPECT_EQ(bits(row[photoelectric]), bits(element_photo_coefficient(tables, z, lambda)));
      EXPECT_EQ(bits(row[coherent]), bits(element_coherent_coefficient(tables, z, lambda)));
      EXPECT_EQ(bits(row[incoherent]), bits(element_incoherent_coefficient(tables, z, lambda)));
      EXPECT_EQ(bits(row[total]), bits(element_total_coefficient(tables, z, lambda)));
    }
}

}  // namespace
}  // namespace kavlor
