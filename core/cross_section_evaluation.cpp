/*
 * Evaluates the fits for single elements and sums them by weight fraction for a substance. A
 * wavelength first becomes a FitArgument, which photo_at and scattering_at feed to the polynomial
 * before per_gram scales and rounds the value. The photoelectric part also picks its fit by the
 * absorption edges, while the scattering parts have one fit each. The operations for one
 * coefficient and those for a whole row share these helpers, which is what keeps their results
 * identical. Nothing is stored between calls, and the tables must be filled beforehand.
 */
#include "core/cross_section_evaluation.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>

namespace kavlor {

namespace {

// The energy behind a wavelength, and its logarithm (taken in single
// precision, then widened).
struct FitArgument {
  // Holds a single-precision value although the type is double, so comparisons with the double
  // edge energies use the rounded energy.
  double energy_kev;
  double log_energy;
};

FitArgument fit_argument(float wavelength_angstrom) {
  const float energy_kev = wavelength_from_energy(wavelength_angstrom);
  const float log_energy = std::log(energy_kev);
  return {energy_kev, log_energy};
}

// exp of the fit polynomial, by Horner's rule from the highest power down.
double fit_value(std::span<const double> terms, double log_energy) {
  // Needs at least one term, the constant at index 0. With terms {1, 2, 3} and a logarithm of 2
  // the value runs 3, then 3 * 2 + 2 = 8, then 8 * 2 + 1 = 17, and the result is exp(17). The loop
  // tests k before decrementing it, so the unsigned index stops after 0.
  double polynomial = terms.back();
  for (std::size_t k = terms.size() - 1; k-- > 0;) polynomial = polynomial * log_energy + terms[k];
  return std::exp(polynomial);
}

// V divided by the jump ratio of every listed edge above E, one division each.
double divide_by_jumps_above(double value, double energy_kev, std::span<const double> energies,
                             std::span<const double> ratios, std::initializer_list<EdgeSlot> slots) {
  // For example, a value of 100 with both listed edges above E and ratios 1.25 and 2 becomes 80,
  // then 40. An edge left at 0 is never above E, so its ratio, 0 as well after clearing, is never
  // used as a divisor.
  for (const EdgeSlot slot : slots)
    if (energies[slot] > energy_kev) value /= ratios[slot];
  return value;
}

// Every element coefficient leaves through here, and this is where double precision ends. The
// atomic number is used as an index without a check.
float per_gram(const CrossSectionTables& tables, int atomic_number, double value) {
  return static_cast<float>(value / tables.conversion_factors[atomic_number - 1]);
}

// Each fit covers the energies from its region's lowest edge up to the next region. Inside the L,
// M and N regions some subshell edges may still lie above E, and the division by their jump ratios
// takes those steps out of the fitted value.
float photo_at(const CrossSectionTables& tables, int atomic_number, const FitArgument& argument) {
  const auto [energy, log_energy] = argument;
  const int index = atomic_number - 1;
  const std::span<const double> edges = tables.edge_energies[index];
  const std::span<const double> ratios = tables.jump_ratios[index];
  // The first region whose lower edge lies at or below E; an edge of 0 lies below every E.
  double value;
  // An energy exactly on an edge counts as above it, which agrees with the strict comparison in
  // divide_by_jumps_above. An element whose K edge is 0 uses the K fit at every energy.
  if (energy >= edges[edge_k]) {
    value = fit_value(tables.photo_fit_k[index], log_energy);
  } else if (energy >= edges[edge_l3]) {
    value = divide_by_jumps_above(fit_value(tables.photo_fit_l[index], log_energy), energy, edges, ratios,
                                  {edge_l1, edge_l2});
  } else if (energy >= edges[edge_m5]) {
    value = divide_by_jumps_above(fit_value(tables.photo_fit_m[index], log_energy), energy, edges, ratios,
                                  {edge_m1, edge_m2, edge_m3, edge_m4});
  } else {
    // Reached when E lies below the K, L3 and M5 edges. There is no further region, so this fit
    // serves down to the lowest energies.
    value = divide_by_jumps_above(fit_value(tables.photo_fit_n[index], log_energy), energy, edges, ratios,
                                  {edge_n1, edge_n2, edge_n3});
  }
  return per_gram(tables, atomic_number, value);
}

// A template because the coherent and incoherent tables may differ in their number of terms. There
// are no edges to consider here, so only the logarithm of the energy is used.
template <typename FitTable>
float scattering_at(const FitTable& fit, const CrossSectionTables& tables, int atomic_number,
                    const FitArgument& argument) {
  return per_gram(tables, atomic_number, fit_value(fit[atomic_number - 1], argument.log_energy));
}

// The element's four coefficients; the total is (photo + coherent) +
// incoherent, in single precision. Always inlined: as a call from the loop of
// substance_coefficients it slows a computation by about 8 %.
[[gnu::always_inline]] inline CoefficientRow element_row(const CrossSectionTables& tables, int atomic_number,
                                                         const FitArgument& argument) {
  CoefficientRow row;
  row[photoelectric] = photo_at(tables, atomic_number, argument);
  row[coherent] = scattering_at(tables.coherent_fit, tables, atomic_number, argument);
  row[incoherent] = scattering_at(tables.incoherent_fit, tables, atomic_number, argument);
  // The order of the additions is part of the result: single-precision sums are rounded at each
  // step, so another grouping could change the last bit.
  const float scattering_and_photo = row[photoelectric] + row[coherent];
  row[total] = scattering_and_photo + row[incoherent];
  return row;
}

// Takes the element operation as a callable, so the four substance operations share one loop.
// Coefficients 2 and 4 with fractions 0.25 and 0.75 give 0.5 + 3 = 3.5. Fractions are used as
// given, without normalising them to 1.
template <typename ElementCoefficient>
float weighted_sum(const Substance& substance, float wavelength_angstrom, ElementCoefficient element) {
  float sum = 0.0f;
  // Entries beyond max_elements are ignored, and a count of 0 or less leaves the sum at 0.
  const int count = std::min(substance.element_count, max_elements);
  for (int i = 0; i < count; ++i) {
    const float term =
        element(substance.atomic_numbers[i], wavelength_angstrom) * substance.weight_fractions[i];
    sum += term;
  }
  return sum;
}

}  // namespace

// The comparison also fails for NaN, so that input gives 0 too, and no input leads to a division
// by zero.
float wavelength_from_energy(float x) {
  return x > 0.0f ? hc_kev_angstrom / x : 0.0f;
}

float element_photo_coefficient(const CrossSectionTables& tables, int atomic_number,
                                float wavelength_angstrom) {
  return photo_at(tables, atomic_number, fit_argument(wavelength_angstrom));
}

float element_coherent_coefficient(const CrossSectionTables& tables, int atomic_number,
                                   float wavelength_angstrom) {
  return scattering_at(tables.coherent_fit, tables, atomic_number, fit_argument(wavelength_angstrom));
}

float element_incoherent_coefficient(const CrossSectionTables& tables, int atomic_number,
                                     float wavelength_angstrom) {
  return scattering_at(tables.incoherent_fit, tables, atomic_number, fit_argument(wavelength_angstrom));
}

float element_total_coefficient(const CrossSectionTables& tables, int atomic_number,
                                float wavelength_angstrom) {
  // Evaluates all three fits and keeps only the total, so a caller that needs several columns does
  // better with the whole row.
  return element_coefficients(tables, atomic_number, wavelength_angstrom)[total];
}

CoefficientRow element_coefficients(const CrossSectionTables& tables, int atomic_number,
                                    float wavelength_angstrom) {
  return element_row(tables, atomic_number, fit_argument(wavelength_angstrom));
}

float photo_coefficient(const Substance& substance, const CrossSectionTables& tables,
                        float wavelength_angstrom) {
  return weighted_sum(substance, wavelength_angstrom,
                      [&](int z, float lambda) { return element_photo_coefficient(tables, z, lambda); });
}

float coherent_coefficient(const Substance& substance, const CrossSectionTables& tables,
                           float wavelength_angstrom) {
  return weighted_sum(substance, wavelength_angstrom,
                      [&](int z, float lambda) { return element_coherent_coefficient(tables, z, lambda); });
}

float incoherent_coefficient(const Substance& substance, const CrossSectionTables& tables,
                             float wavelength_angstrom) {
  return weighted_sum(substance, wavelength_angstrom,
                      [&](int z, float lambda) { return element_incoherent_coefficient(tables, z, lambda); });
}

float total_coefficient(const Substance& substance, const CrossSectionTables& tables,
                        float wavelength_angstrom) {
  return weighted_sum(substance, wavelength_angstrom,
                      [&](int z, float lambda) { return element_total_coefficient(tables, z, lambda); });
}

CoefficientRow substance_coefficients(const Substance& substance, const CrossSectionTables& tables,
                                      float wavelength_angstrom) {
  CoefficientRow sums{};
  // The argument depends on the wavelength alone, so one logarithm serves every element of the
  // substance.
  const FitArgument argument = fit_argument(wavelength_angstrom);
  const int count = std::min(substance.element_count, max_elements);
  for (int i = 0; i < count; ++i) {
    // The same single-precision terms, summed in the same order, as the four operations above.
    const CoefficientRow element = element_row(tables, substance.atomic_numbers[i], argument);
    const float fraction = substance.weight_fractions[i];
    sums[photoelectric] += element[photoelectric] * fraction;
    sums[coherent] += element[coherent] * fraction;
    sums[incoherent] += element[incoherent] * fraction;
    // Accumulates the elements' own totals instead of adding the three finished sums, because only
    // that matches total_coefficient bit for bit.
    sums[total] += element[total] * fraction;
  }
  return sums;
}

}  // namespace kavlor
