/*
 * Refuses a computation whose substance lacks data or whose results are unusable, by throwing a
 * missing-data DataFileError at the first fault found. check_substance_data inspects the tables
 * themselves, while check_coefficients inspects computed results, where finite inputs can still
 * overflow. Both only read their arguments and keep no state between calls. The coefficient and
 * edge records must already be applied to the tables, because fits_named and the edge energies are
 * read from there.
 */
#include "core/data_check.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>

#include "core/cross_section_evaluation.hpp"
#include "core/data_file_error.hpp"
#include "core/fixed_text.hpp"

namespace kavlor {

namespace {

// Indexed by FitKind, so the order must follow that enum and fit_codes; swapped entries would
// still compile and name the wrong fit in a message.
constexpr std::array<const char*, fit_count> fit_names = {
    "photoelectric fit above the K edge",
    "photoelectric fit of the L region",
    "photoelectric fit of the M region",
    "photoelectric fit of the N region",
    "coherent-scattering fit",
    "incoherent-scattering fit",
};
constexpr std::array<const char*, coefficient_column_count> column_names = {
    "photoelectric (TAU)", "coherent-scattering (SIGMA COHER.)", "incoherent-scattering (SIGMA INCOHER.)",
    "total (MU)"};

// "Z 47 (Ag)", or "Z 47" when the entry carries no symbol.
std::string element_name(const Substance& substance, int entry) {
  std::string name = "Z " + std::to_string(substance.atomic_numbers[entry]);
  const std::string_view symbol = trim_trailing(substance.symbols[entry]);
  if (!symbol.empty()) name += " (" + std::string(symbol) + ")";
  return name;
}

// A number as the box shows it: "nan" whatever its sign bit, else %g.
std::string number_text(double value) {
  // A stream may print a NaN with its sign as "-nan", so NaN is caught first. Other values get the
  // stream's default six significant digits: 0.0000123456789 becomes 1.23457e-05.
  if (std::isnan(value)) return "nan";
  std::ostringstream text;
  text << value;
  return text.str();
}

// Rejects NaN, both infinities, zero and negative values; the comparison alone would let positive
// infinity through.
bool finite_positive(double value) {
  return std::isfinite(value) && value > 0.0;
}

[[gnu::cold, noreturn]] void refuse(std::string_view path, const std::string& problem) {
  throw missing_data_error({std::string(path)}, problem);
}

void check_param_data(const Substance& substance, int entry, const CrossSectionTables& tables,
                      const DataFileCounts& counts) {
  const int z = substance.atomic_numbers[entry];
  // Record i belongs to atomic number i, so the count tells whether the element has one: with 46
  // records, Z 47 is refused. The factor alone cannot tell, because clearing the tables keeps the
  // conversion factors and an earlier, longer file may have left one in this slot.
  if (z > counts.param_count)
    refuse(param_file_path, "holds no record for " + element_name(substance, entry));
  const double factor = tables.conversion_factors[z - 1];
  if (!finite_positive(factor))
    refuse(param_file_path, "gives " + element_name(substance, entry) + " the conversion factor " +
                                number_text(factor) + ", not a finite positive number");
}

void check_fits(const Substance& substance, int entry, const CrossSectionTables& tables) {
  const int index = substance.atomic_numbers[entry] - 1;
  // These fits are bits 4, 5 and 0 of the mask, so a mask of 17 has the K and coherent fits and is
  // refused for the incoherent one. The bits are needed because terms that were never given are 0
  // and would pass the finiteness loop below. The L, M and N fits may be absent.
  for (const FitKind needed : {fit_coherent, fit_incoherent, fit_k})
    if ((tables.fits_named[index] & (1u << needed)) == 0)
      refuse(coefficient_file_path, std::string("holds no ") + fit_names[needed] + " (code \"" +
                                        std::string(fit_codes[needed]) + "\") for " +
                                        element_name(substance, entry));
  for (int fit = 0; fit < fit_count; ++fit) {
    const auto terms = fit_terms(tables, static_cast<FitKind>(fit), index);
    for (std::size_t power = 0; power < terms.size(); ++power)
      if (!std::isfinite(terms[power]))
        refuse(coefficient_file_path, "gives " + element_name(substance, entry) + " the value " +
                                          number_text(terms[power]) + " for power " + std::to_string(power) +
                                          " of its " + fit_names[fit] + ", not a finite number");
  }
}

void check_edges(const Substance& substance, int entry, const CrossSectionTables& tables) {
  const int index = substance.atomic_numbers[entry] - 1;
  const auto& energies = tables.edge_energies[index];
  const auto& ratios = tables.jump_ratios[index];
  // 0 marks an absent edge. It is tested ahead of the general check, which would also refuse it
  // but report a bad value instead of a missing record.
  if (energies[edge_k] == 0.0)
    refuse(edge_file_path, "holds no K edge for " + element_name(substance, entry));
  if (!finite_positive(energies[edge_k]))
    refuse(edge_file_path, "gives " + element_name(substance, entry) + " the K edge energy " +
                               number_text(energies[edge_k]) + ", not a finite positive number");
  // Here a 0 passes, since an element need not have the outer edges; only NaN and infinity are
  // refused. The K slot comes round again because its jump ratio has not been tested yet.
  for (int slot = 0; slot < edge_count_per_element; ++slot) {
    // "gives Z 1 (H) the M5 edge energy nan, not a finite number"
    auto refuse_value = [&](const char* what, double value) {
      refuse(edge_file_path, "gives " + element_name(substance, entry) + " the " +
                                 std::string(trim_trailing(edge_codes[static_cast<std::size_t>(slot)])) +
                                 " " + what + " " + number_text(value) + ", not a finite number");
    };
    if (!std::isfinite(energies[slot])) refuse_value("edge energy", energies[slot]);
    if (!std::isfinite(ratios[slot])) refuse_value("jump ratio", ratios[slot]);
  }
}

// Recomputes each element's own coefficient, because the stored result does not show which entry
// spoiled it. `value` arrives as that result and is replaced only when an entry is itself at
// fault; otherwise the message shows the overflowed sum beside the element with the largest
// weighted term.
[[gnu::cold, noreturn]] void refuse_coefficient(const Substance& substance, const CrossSectionTables& tables,
                                                float energy, std::size_t column, float value) {
  // The entry to name: the first whose own coefficient is at fault, else the
  // one whose term is largest (the sum overflowed).
  const float wavelength = wavelength_from_energy(energy);
  const int entries = std::min(substance.element_count, max_elements);
  int named = 0;
  // Starts below zero so that even a term of 0 replaces it. The strict comparison further down
  // keeps the earlier of equal terms: 2, 5, 5 names the second entry.
  float largest = -1.0f;
  for (int i = 0; i < entries; ++i) {
    const float own = element_coefficients(tables, substance.atomic_numbers[i], wavelength)[column];
    if (!finite_positive(own)) {
      named = i;
      value = own;
      break;
    }
    if (own * substance.weight_fractions[i] > largest) {
      largest = own * substance.weight_fractions[i];
      named = i;
    }
  }
  throw missing_data_error(
      {std::string(param_file_path), std::string(coefficient_file_path), std::string(edge_file_path)},
      "give " + element_name(substance, named) + " at " + number_text(energy) + " keV the " +
          column_names[column] + " coefficient " + number_text(value) +
          " cm^2/g, not a finite positive number");
}

}  // namespace

void check_substance_data(const Substance& substance, const CrossSectionTables& tables,
                          const DataFileCounts& counts) {
  const int entries = std::min(substance.element_count, max_elements);
  // An atomic number outside the tables is the evaluation's to refuse.
  auto in_tables = [&](int i) {
    // The checks index the tables with Z - 1, so they must not run for other entries: Z 0 would
    // give index -1.
    return substance.atomic_numbers[i] >= 1 && substance.atomic_numbers[i] <= max_elements;
  };
  // One pass over all entries per data file, so a missing param record of the last element is
  // reported before a missing fit of the first.
  for (int i = 0; i < entries; ++i)
    if (in_tables(i)) check_param_data(substance, i, tables, counts);
  for (int i = 0; i < entries; ++i)
    if (in_tables(i)) check_fits(substance, i, tables);
  for (int i = 0; i < entries; ++i)
    if (in_tables(i)) check_edges(substance, i, tables);
}

void check_coefficients(const Substance& substance, const CrossSectionTables& tables,
                        const ResultArrays& results) {
  // Goes through all columns of one energy before the next, so the error names the lowest-indexed
  // energy that has a bad value.
  for (std::size_t h = 0; h < results.coefficients.size(); ++h)
    // At an energy of 0 or less the fits meet ln 0: the values there are
    // the arithmetic's, whatever the data, and say nothing about the files.
    if (results.energies[h] > 0.0f)
      for (std::size_t column = 0; column < coefficient_column_count; ++column)
        if (!finite_positive(results.coefficients[h][column]))
          refuse_coefficient(substance, tables, results.energies[h], column, results.coefficients[h][column]);
}

}  // namespace kavlor
