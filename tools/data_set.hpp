#pragma once
// The bundled data set of elements 1..92, assembled from the text tables of
// data/ by the rules that data/README.md states:
//   - fits, conversion factor, atomic weight and density from McMaster et al.
//     where the 1969 compilation has the element, except a fit its table
//     only repeats from another region, which comes from xraylib_fits.txt;
//     otherwise fits to xraylib (xraylib_fits.txt), the weight of
//     fitted_elements.txt, Elam's density and the factor weight / 0.60221;
//   - K and L1..L3 edge energies from McMaster where it gives them, every
//     other edge from Elam et al.; jump ratios L1 1.16 and L2 1.41 (the
//     ratios McMaster's L fits assume), L3 McMaster's, M1..M4 and N1..N3
//     those xraylib_jump_ratios.txt chooses, the others Elam's;
//   - Elam's emission lines and the Cromer-Mann coefficients.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/cross_section_tables.hpp"
#include "core/data_file_codes.hpp"

namespace kavlor::data {

inline constexpr int element_count = 92;
// Edge and fit codes in slot order, fit_count and fit_term_counts: the core's.
inline constexpr int edge_count = edge_count_per_element;
// Two fits whose terms agree this closely (relative) are one fit printed
// twice; McMaster's table rounds to 6 digits, and differs in the last one.
inline constexpr double repeated_fit_tolerance = 1e-4;

inline constexpr double fixed_l1_jump_ratio = 1.16;
inline constexpr double fixed_l2_jump_ratio = 1.41;
// Avogadro's number times 1e-24 cm^2 per barn: a weight A in g/mol gives the
// factor A / 0.60221 from barns/atom to cm^2/g, as McMaster's factors are.
inline constexpr double barns_per_atom_to_cm2_per_mol = 0.60221;

struct EmissionLine {
  std::string name;  //!< 4 characters, blank-filled ("KA1 ")
  double energy_kev = 0;
  double relative_intensity = 0;
};

struct ElementData {
  int atomic_number = 0;
  std::string symbol;  //!< 2 characters, blank-filled ("H ", "Pb")
  double atomic_weight = 0;
  double density = 0;            //!< g/cm^3, 0 = unknown
  double conversion_factor = 0;  //!< barns/atom divided by this gives cm^2/g
  bool fitted_to_xraylib = false;
  std::array<bool, fit_count> fit_from_xraylib{};       //!< else McMaster's coefficients
  std::array<std::array<double, 4>, fit_count> fits{};  //!< fit_codes order, terms a0..a3
  std::array<double, edge_count> edge_energies_kev{};   //!< 0 = no edge
  std::array<double, edge_count> jump_ratios{};         //!< 0 where there is no edge
  std::vector<EmissionLine> lines;
  std::array<double, 9> cromer_mann{};  //!< a1 b1 a2 b2 a3 b3 a4 b4 c
};

struct DataSet {
  std::vector<ElementData> elements;  //!< atomic number Z at index Z-1
};

// The photoelectric fit of a higher region (K, L, M; index into `fits`)
// whose terms `fit` repeats, or -1. McMaster's table gives Z 61..69 their M
// fit again as the fit below M5: it has no fit of its own for that region.
int repeated_fit(const std::array<std::array<double, 4>, fit_count>& fits, int fit);

// The fits of McMaster's table that repeat another of the element's fits:
// atomic number and fit index (fit_codes order).
struct RepeatedFit {
  int atomic_number = 0;
  int fit = 0;
};
std::vector<RepeatedFit> find_repeated_mcmaster_fits(const std::filesystem::path& data_dir);

// The element symbols, elements 1..92, as the Elam table of data/ gives them
// (one-letter symbols blank-filled).
std::vector<std::string> read_element_symbols(const std::filesystem::path& data_dir);

// Reads every table of `data_dir` and applies the rules above. Throws
// TableError naming the table and line for a malformed row, a duplicate, an
// element without data, or a fit term outside its fit's form.
DataSet read_data_set(const std::filesystem::path& data_dir);

// The same without xraylib_jump_ratios.txt: every M1..M4 and N1..N3 jump
// ratio Elam's (what tools/choose_jump_ratios starts from).
DataSet read_data_set_with_elam_jump_ratios(const std::filesystem::path& data_dir);

// The edges whose jump ratios xraylib_jump_ratios.txt may choose: those
// the evaluation divides by that McMaster does not give.
inline constexpr std::array<int, 7> chosen_jump_edges = {edge_m1, edge_m2, edge_m3, edge_m4,
                                                         edge_n1, edge_n2, edge_n3};

// Elam's edges of one element, 0 where the table has none (also the region
// bounds of the fits to xraylib).
struct ElamEdges {
  std::array<double, edge_count> energies_kev{};
  std::array<double, edge_count> jump_ratios{};
};
std::vector<ElamEdges> read_elam_edges(const std::filesystem::path& data_dir);

// The atomic numbers and weights of the elements fitted to xraylib.
struct FittedElement {
  int atomic_number = 0;
  std::string symbol;
  double atomic_weight = 0;
};
std::vector<FittedElement> read_fitted_elements(const std::filesystem::path& data_dir);

}  // namespace kavlor::data
