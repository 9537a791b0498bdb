#pragma once
// Per-element fits, absorption edges and conversion factors, atomic numbers
// 1..92 at index Z-1. Every fit gives ln(cross-section) as a polynomial in
// ln(E / keV); term k (index k) is the coefficient of (ln E)^k.

#include <array>
#include <span>
#include <type_traits>

#include "core/data_file_codes.hpp"
#include "core/data_file_records.hpp"
#include "core/substance.hpp"

namespace kavlor {

// Edge slots in table order, as edge_codes names them.
enum EdgeSlot {
  edge_k,
  edge_l1,
  edge_l2,
  edge_l3,
  edge_m1,
  edge_m2,
  edge_m3,
  edge_m4,
  edge_m5,
  edge_n1,
  edge_n2,
  edge_n3
};

// The six fits, in the order of fit_codes.
enum FitKind { fit_k, fit_l, fit_m, fit_n, fit_coherent, fit_incoherent };

template <int Terms>
using FitTable = std::array<std::array<double, Terms>, max_elements>;

struct CrossSectionTables {
  FitTable<4> photo_fit_k{};  //!< photoelectric, at and above the K edge
  FitTable<3> photo_fit_l{};  //!< photoelectric, L3 edge up to the K edge
  FitTable<2> photo_fit_m{};  //!< photoelectric, M5 edge up to the L3 edge
  FitTable<2> photo_fit_n{};  //!< photoelectric, below the M5 edge
  FitTable<4> coherent_fit{};
  FitTable<4> incoherent_fit{};
  std::array<std::array<double, edge_count_per_element>, max_elements> edge_energies{};  //!< keV, 0 = no edge
  std::array<std::array<double, edge_count_per_element>, max_elements> jump_ratios{};
  std::array<double, max_elements> conversion_factors{};  //!< divisor from a fitted value to cm^2/g
  // Bit f set when a coefficient record named a term of fit f (FitKind) of
  // the element: a fit whose terms are all 0 because no record exists is
  // missing data, not a fit.
  std::array<unsigned, max_elements> fits_named{};
};

// The terms of fit `fit` of the element at `index` (atomic number - 1);
// `Tables` is CrossSectionTables, const or not.
template <typename Tables>
auto fit_terms(Tables& tables, FitKind fit, int index) {
  using Term = std::conditional_t<std::is_const_v<Tables>, const double, double>;
  switch (fit) {
    case fit_k:
      return std::span<Term>(tables.photo_fit_k[index]);
    case fit_l:
      return std::span<Term>(tables.photo_fit_l[index]);
    case fit_m:
      return std::span<Term>(tables.photo_fit_m[index]);
    case fit_n:
      return std::span<Term>(tables.photo_fit_n[index]);
    case fit_coherent:
      return std::span<Term>(tables.coherent_fit[index]);
    default:
      return std::span<Term>(tables.incoherent_fit[index]);
  }
}

// Every fit term, edge energy, jump ratio and fits_named bit to 0; the
// conversion factors stay.
void clear_cross_section_tables(CrossSectionTables& tables);

// Applies coefficient records 1..coefficient_count, then edge records
// 1..edge_count, in file order; a later record for the same entry wins.
// An unrecognised coefficient code prints " ERROR: XY IS NOT CORRECT" on
// standard output; a record that names no entry of the tables (atomic number
// outside 1..92, power outside its fit, unknown edge code) is skipped with
// one line on standard error.
void apply_data_records(const DataFileRecords& records, int coefficient_count, int edge_count,
                        CrossSectionTables& tables);

}  // namespace kavlor
