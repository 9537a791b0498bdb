/*
 * Builds one record per element, 1 to 92, from the text tables of a data directory, merging
 * sources that overlap. The symbol list is read first, since the other tables are checked against
 * it. The later steps write into one shared element vector, in which element z stands at z - 1;
 * which source supplies the fits and edges depends on the elements McMaster lists. Tables that
 * contradict each other end the read with an error. The chosen jump ratios are laid over the
 * finished set last.
 */
#include "tools/data_set.hpp"

#include <algorithm>
#include <cmath>

#include "core/cross_section_tables.hpp"
#include "core/fixed_text.hpp"
#include "tools/text_table.hpp"

namespace kavlor::data {

namespace {

constexpr std::string_view mcmaster_elements_file = "mcmaster_elements.txt";
constexpr std::string_view mcmaster_fits_file = "mcmaster_fits.txt";
constexpr std::string_view elam_elements_file = "elam_elements.txt";
constexpr std::string_view elam_edges_file = "elam_edges.txt";
constexpr std::string_view elam_lines_file = "elam_lines.txt";
constexpr std::string_view cromer_mann_file = "cromer_mann.txt";
constexpr std::string_view fitted_elements_file = "fitted_elements.txt";
constexpr std::string_view xraylib_fits_file = "xraylib_fits.txt";
constexpr std::string_view jump_ratios_file = "xraylib_jump_ratios.txt";

// The tables give energies in eV; dividing by this on reading makes the stored ones keV, so 7112
// becomes 7.112.
constexpr double ev_per_kev = 1000.0;

TextTable read_table(const std::filesystem::path& data_dir, std::string_view file) {
  return read_text_table(data_dir / file);
}

std::string padded_symbol(const TextTable& table, const TableRow& row, std::size_t column) {
  std::string symbol = table.text(row, column);
  // Blank-filling makes a one-letter symbol equal to its stored form, "H" as "H ". The length is
  // tested first because resize would silently cut a longer one.
  if (symbol.size() > 2) table.fail(row, "symbol '" + symbol + "' is longer than 2 characters");
  symbol.resize(2, ' ');
  return symbol;
}

std::string trimmed(std::string_view text) {
  return std::string(trim_trailing(text));
}

// The atomic number in column 0, checked against 1..92 and, when `symbols`
// is given, against the symbol in column 1.
int atomic_number(const TextTable& table, const TableRow& row, const std::vector<std::string>* symbols) {
  const int z = table.integer(row, 0);
  // Callers use the result as index z - 1 without another check, so fail has to leave by an
  // exception and not return.
  if (z < 1 || z > element_count) {
    table.fail(row,
               "atomic number " + std::to_string(z) + " lies outside 1.." + std::to_string(element_count));
  }
  if (symbols) {
    const std::string symbol = padded_symbol(table, row, 1);
    if (symbol != (*symbols)[z - 1]) {
      table.fail(row, "symbol '" + trimmed(symbol) + "' is not that of element " + std::to_string(z) + " (" +
                          trimmed((*symbols)[z - 1]) + ")");
    }
  }
  return z;
}

template <std::size_t N>
int code_index(const std::array<std::string_view, N>& codes, std::string code) {
  // The codes in the lists are two characters wide, so "K" has to become "K " before the search. A
  // code not found gives -1, which callers must rule out before they index with it.
  code.resize(2, ' ');
  const auto found = std::find(codes.begin(), codes.end(), code);
  return found == codes.end() ? -1 : static_cast<int>(found - codes.begin());
}

// Rows "Z symbol fit a0 a1 a2 a3" into `elements`; a term beyond a fit's
// form must be 0. Returns which fits each element was given.
std::vector<std::array<bool, fit_count>> read_fits(const TextTable& table,
                                                   const std::vector<std::string>& symbols,
                                                   std::vector<ElementData>& elements) {
  // A term of 0 is valid, so a missing fit cannot be told from its terms. These flags record which
  // rows were there and also catch a second row for the same fit.
  std::vector<std::array<bool, fit_count>> seen(element_count);
  for (const TableRow& row : table.rows()) {
    table.require_fields(row, 7);
    const int z = atomic_number(table, row, &symbols);
    const int fit = code_index(fit_codes, table.text(row, 2));
    if (fit < 0) table.fail(row, "'" + table.text(row, 2) + "' is not a fit (K, L, M, N, SC, SI)");
    if (seen[z - 1][fit])
      table.fail(row, "a second " + table.text(row, 2) + " fit of element " + std::to_string(z));
    seen[z - 1][fit] = true;
    for (int k = 0; k < 4; ++k) {
      const double term = table.number(row, 3 + k);
      // With a form of three terms, for example, a3 has to be 0 in the table. A nonzero value
      // there is refused instead of being dropped unseen.
      if (k >= fit_term_counts[fit] && term != 0) {
        table.fail(row, "term a" + std::to_string(k) + " is " + table.text(row, 3 + k) + ", but the " +
                            table.text(row, 2) + " fit has " + std::to_string(fit_term_counts[fit]) +
                            " terms");
      }
      elements[z - 1].fits[fit][k] = term;
    }
  }
  return seen;
}

bool none(const std::array<bool, fit_count>& given) {
  return std::none_of(given.begin(), given.end(), [](bool b) { return b; });
}

}  // namespace

// Tells whether a shell's fit copies that of a higher shell, and returns the first such shell, or
// -1. The search starts at K, so if L, M and N hold the same terms, both M and N report L. K has
// nothing above it and the scattering fits after N are not compared; both give -1.
int repeated_fit(const std::array<std::array<double, 4>, fit_count>& fits, int fit) {
  if (fit > fit_n) return -1;
  const auto& lower = fits[fit];
  for (int higher = 0; higher < fit; ++higher) {
    const auto& upper = fits[higher];
    // Without this, two shells whose terms are all 0 would count as a repeat.
    const bool all_zero = std::all_of(upper.begin(), upper.end(), [](double a) { return a == 0; });
    bool same = !all_zero;
    for (int k = 0; k < 4 && same; ++k) {
      // The tolerance is relative to the upper fit's term, so where that term is 0 the lower one
      // has to be exactly 0.
      same = std::abs(lower[k] - upper[k]) <= repeated_fit_tolerance * std::abs(upper[k]);
    }
    if (same) return higher;
  }
  return -1;
}

// Elam's table defines the symbols and must have exactly one row for each element. An empty string
// marks an element not yet seen, which serves both the test for a second row and the final search
// for gaps.
std::vector<std::string> read_element_symbols(const std::filesystem::path& data_dir) {
  const TextTable table = read_table(data_dir, elam_elements_file);
  std::vector<std::string> symbols(element_count);
  for (const TableRow& row : table.rows()) {
    table.require_fields(row, 4);
    const int z = atomic_number(table, row, nullptr);
    if (!symbols[z - 1].empty()) table.fail(row, "a second row for element " + std::to_string(z));
    symbols[z - 1] = padded_symbol(table, row, 1);
  }
  for (int z = 1; z <= element_count; ++z) {
    if (symbols[z - 1].empty())
      throw TableError(table.name() + ": element " + std::to_string(z) + " is missing");
  }
  return symbols;
}

// Compares the terms of McMaster's own table without reading the xraylib fits, so it does not
// depend on them. The result is ordered by element and then by fit.
std::vector<RepeatedFit> find_repeated_mcmaster_fits(const std::filesystem::path& data_dir) {
  std::vector<ElementData> elements(element_count);
  read_fits(read_table(data_dir, mcmaster_fits_file), read_element_symbols(data_dir), elements);
  std::vector<RepeatedFit> repeated;
  for (int z = 1; z <= element_count; ++z) {
    for (int fit = 0; fit < fit_count; ++fit) {
      if (repeated_fit(elements[z - 1].fits, fit) >= 0) repeated.push_back({z, fit});
    }
  }
  return repeated;
}

// An edge without a row keeps energy and jump ratio 0. Since accepted rows must be positive, 0 can
// mean absent, both in the test for a second row and in assign_edges.
std::vector<ElamEdges> read_elam_edges(const std::filesystem::path& data_dir) {
  const std::vector<std::string> symbols = read_element_symbols(data_dir);
  const TextTable table = read_table(data_dir, elam_edges_file);
  std::vector<ElamEdges> edges(element_count);
  for (const TableRow& row : table.rows()) {
    table.require_fields(row, 5);
    const int z = atomic_number(table, row, &symbols);
    const int edge = code_index(edge_codes, table.text(row, 2));
    if (edge < 0) table.fail(row, "'" + table.text(row, 2) + "' is not an edge (K, L1..L3, M1..M5, N1..N3)");
    ElamEdges& element = edges[z - 1];
    if (element.energies_kev[edge] != 0) {
      table.fail(row, "a second " + table.text(row, 2) + " edge of element " + std::to_string(z));
    }
    const double energy = table.number(row, 3);
    if (energy <= 0) table.fail(row, "edge energy " + table.text(row, 3) + " is not positive");
    const double jump = table.number(row, 4);
    if (jump <= 0) table.fail(row, "jump ratio " + table.text(row, 4) + " is not positive");
    element.energies_kev[edge] = energy / ev_per_kev;
    element.jump_ratios[edge] = jump;
  }
  return edges;
}

// Returns the elements in table order. Whether the list is complete shows only in read_all_fits,
// which refuses an element that neither this table nor McMaster's has.
std::vector<FittedElement> read_fitted_elements(const std::filesystem::path& data_dir) {
  const std::vector<std::string> symbols = read_element_symbols(data_dir);
  const TextTable table = read_table(data_dir, fitted_elements_file);
  std::vector<FittedElement> fitted;
  for (const TableRow& row : table.rows()) {
    table.require_fields(row, 3);
    const int z = atomic_number(table, row, &symbols);
    for (const FittedElement& earlier : fitted) {
      if (earlier.atomic_number == z) table.fail(row, "a second row for element " + std::to_string(z));
    }
    const double weight = table.number(row, 2);
    if (weight <= 0) table.fail(row, "atomic weight " + table.text(row, 2) + " is not positive");
    fitted.push_back(FittedElement{z, symbols[z - 1], weight});
  }
  return fitted;
}

namespace {

// McMaster's K and L1..L3 edges (keV, 0 = not given) and L3 jump ratio.
struct McMasterEdges {
  bool listed = false;  //!< the compilation has the element
  // Same order as the first four edge slots, K, L1, L2, L3, so that assign_edges can index both
  // with one number.
  std::array<double, 4> energies_kev{};
  double l3_jump_ratio = 0;
};

// Weight, density and conversion factor of McMaster's elements into `elements`.
std::vector<McMasterEdges> read_mcmaster_elements(const std::filesystem::path& data_dir,
                                                  const std::vector<std::string>& symbols,
                                                  std::vector<ElementData>& elements) {
  const TextTable table = read_table(data_dir, mcmaster_elements_file);
  std::vector<McMasterEdges> edges(element_count);
  for (const TableRow& row : table.rows()) {
    table.require_fields(row, 11);
    const int z = atomic_number(table, row, &symbols);
    McMasterEdges& mcmaster = edges[z - 1];
    if (mcmaster.listed) table.fail(row, "a second row for element " + std::to_string(z));
    mcmaster.listed = true;
    ElementData& element = elements[z - 1];
    element.atomic_weight = table.number(row, 2);
    element.density = table.number(row, 3);
    element.conversion_factor = table.number(row, 4);
    if (element.conversion_factor <= 0) {
      table.fail(row, "conversion factor " + table.text(row, 4) + " is not positive");
    }
    for (int edge = 0; edge < 4; ++edge) {
      const double energy = table.number(row, 5 + edge);
      // 0 passes, as it stands for an edge McMaster does not give; assign_edges then takes Elam's
      // energy.
      if (energy < 0) table.fail(row, "edge energy " + table.text(row, 5 + edge) + " is negative");
      mcmaster.energies_kev[edge] = energy / ev_per_kev;
    }
    // Column 10, McMaster's single M edge, is its M1 edge; Elam's M1 is used.
    table.number(row, 9);
    mcmaster.l3_jump_ratio = table.number(row, 10);
  }
  return edges;
}

// The elements the compilation lacks: weight of fitted_elements.txt, Elam's
// density, factor weight / 0.60221. Returns which elements they are.
std::vector<bool> apply_fitted_elements(const std::filesystem::path& data_dir,
                                        const std::vector<McMasterEdges>& mcmaster,
                                        std::vector<ElementData>& elements) {
  std::vector<double> elam_density(element_count);
  const TextTable elam = read_table(data_dir, elam_elements_file);
  // read_element_symbols has already gone through this table at the start of the read and refused
  // short, repeated and missing rows, so each density is set exactly once here.
  for (const TableRow& row : elam.rows()) {
    const int z = atomic_number(elam, row, nullptr);
    const double density = elam.number(row, 3);
    if (density < 0) elam.fail(row, "density " + elam.text(row, 3) + " is negative");
    elam_density[z - 1] = density;
  }
  std::vector<bool> fitted(element_count);
  for (const FittedElement& f : read_fitted_elements(data_dir)) {
    if (mcmaster[f.atomic_number - 1].listed) {
      throw TableError((data_dir / fitted_elements_file).string() + ": element " +
                       std::to_string(f.atomic_number) + " is also in " +
                       (data_dir / mcmaster_elements_file).string());
    }
    fitted[f.atomic_number - 1] = true;
    ElementData& element = elements[f.atomic_number - 1];
    element.fitted_to_xraylib = true;
    element.atomic_weight = f.atomic_weight;
    element.density = elam_density[f.atomic_number - 1];
    // One cm^2/g of an element with weight A is A / 0.60221 barns per atom, so a weight of 60.221
    // gives a factor of 100. McMaster's elements bring their own factor instead.
    element.conversion_factor = f.atomic_weight / barns_per_atom_to_cm2_per_mol;
  }
  return fitted;
}

// McMaster's fits for its elements, the fits to xraylib for the others and
// for the fits McMaster's table only repeats; every element with one source
// and its six fits.
void read_all_fits(const std::filesystem::path& data_dir, const std::vector<std::string>& symbols,
                   const std::vector<bool>& from_mcmaster, const std::vector<bool>& fitted,
                   std::vector<ElementData>& elements) {
  const std::string mcmaster_name = (data_dir / mcmaster_fits_file).string();
  const std::string xraylib_name = (data_dir / xraylib_fits_file).string();
  // An element in both lists has been refused by apply_fitted_elements, so after this loop each
  // one has exactly one source.
  for (int z = 1; z <= element_count; ++z) {
    if (!from_mcmaster[z - 1] && !fitted[z - 1]) {
      throw TableError("element " + std::to_string(z) + " (" + trimmed(symbols[z - 1]) + ") is in neither " +
                       (data_dir / mcmaster_elements_file).string() + " nor " +
                       (data_dir / fitted_elements_file).string());
    }
  }
  const TextTable mcmaster = read_table(data_dir, mcmaster_fits_file);
  const auto from_table = read_fits(mcmaster, symbols, elements);
  for (const TableRow& row : mcmaster.rows()) {
    const int z = atomic_number(mcmaster, row, &symbols);
    if (!from_mcmaster[z - 1]) {
      mcmaster.fail(
          row, "element " + std::to_string(z) + " is not in " + (data_dir / mcmaster_elements_file).string());
    }
  }
  // Found while elements still holds McMaster's fits alone. Once a fit is replaced below, it would
  // no longer equal the one it repeats and the comparison would miss it.
  std::vector<std::array<int, fit_count>> repeats(element_count);
  for (int z = 1; z <= element_count; ++z) {
    for (int fit = 0; fit < fit_count; ++fit) repeats[z - 1][fit] = repeated_fit(elements[z - 1].fits, fit);
  }

  const TextTable xraylib = read_table(data_dir, xraylib_fits_file);
  // The xraylib rows go into a copy, because read_fits overwrites what stands in the slot.
  // McMaster's terms stay in elements until the last loop decides, fit by fit, which to take over.
  std::vector<ElementData> replaced = elements;
  const auto from_xraylib = read_fits(xraylib, symbols, replaced);
  for (const TableRow& row : xraylib.rows()) {
    const int z = atomic_number(xraylib, row, &symbols);
    const int fit = code_index(fit_codes, xraylib.text(row, 2));
    // Two kinds of row are wanted: a fit of a fitted element, and one that replaces a repeated
    // McMaster fit. Any other row stops the read, so the xraylib table cannot hold terms that
    // would go unused. read_fits has accepted the same rows before, so fit is never -1 here.
    if (fitted[z - 1] || (from_mcmaster[z - 1] && repeats[z - 1][fit] >= 0)) continue;
    if (!from_mcmaster[z - 1]) {
      xraylib.fail(
          row, "element " + std::to_string(z) + " is not in " + (data_dir / fitted_elements_file).string());
    }
    xraylib.fail(row, "element " + std::to_string(z) + "'s " + trimmed(fit_codes[fit]) +
                          " fit is McMaster's own; only a fit that McMaster's table repeats is replaced");
  }

  for (int z = 1; z <= element_count; ++z) {
    const std::string element = "element " + std::to_string(z) + " (" + trimmed(symbols[z - 1]) + ")";
    // McMaster's elements need all six rows in McMaster's table, even for a fit that is replaced
    // afterwards, since a repeat can be found only from the terms given there.
    const auto& given = fitted[z - 1] ? from_xraylib[z - 1] : from_table[z - 1];
    if (none(given)) throw TableError(element + " has no fits in " + mcmaster_name + " or " + xraylib_name);
    for (int fit = 0; fit < fit_count; ++fit) {
      const std::string code = trimmed(fit_codes[fit]);
      if (!given[fit]) {
        throw TableError((fitted[z - 1] ? xraylib_name : mcmaster_name) + ": element " + std::to_string(z) +
                         " has no " + code + " fit");
      }
      const int original = repeats[z - 1][fit];
      // If N repeats M, for example, original is M's index and N is taken from the copy, while an
      // M that repeats nothing keeps McMaster's terms.
      if (fitted[z - 1] || original < 0) continue;
      if (!from_xraylib[z - 1][fit]) {
        throw TableError(xraylib_name + ": element " + std::to_string(z) + " has no " + code + " fit, and " +
                         mcmaster_name + " repeats its " + trimmed(fit_codes[original]) + " fit there");
      }
      elements[z - 1].fits[fit] = replaced[z - 1].fits[fit];
      elements[z - 1].fit_from_xraylib[fit] = true;
    }
    if (fitted[z - 1]) {
      elements[z - 1].fits = replaced[z - 1].fits;
      elements[z - 1].fit_from_xraylib.fill(true);
    }
  }
}

// K and L1..L3 energies from McMaster where it gives them, the rest from
// Elam; jump ratios L1 1.16, L2 1.41, L3 McMaster's, the others Elam's.
void assign_edges(const std::filesystem::path& data_dir, const std::vector<McMasterEdges>& mcmaster,
                  std::vector<ElementData>& elements) {
  const std::vector<ElamEdges> elam = read_elam_edges(data_dir);
  for (int z = 1; z <= element_count; ++z) {
    ElementData& element = elements[z - 1];
    for (int edge = 0; edge < edge_count; ++edge) {
      double energy = elam[z - 1].energies_kev[edge];
      // Testing edge first keeps the index within the four energies that McMaster's array holds.
      if (edge <= edge_l3 && mcmaster[z - 1].energies_kev[edge] > 0)
        energy = mcmaster[z - 1].energies_kev[edge];
      element.edge_energies_kev[edge] = energy;
      if (energy == 0) continue;
      double jump = elam[z - 1].jump_ratios[edge];
      if (edge == edge_l1) jump = fixed_l1_jump_ratio;
      if (edge == edge_l2) jump = fixed_l2_jump_ratio;
      if (edge == edge_l3 && mcmaster[z - 1].l3_jump_ratio > 0) jump = mcmaster[z - 1].l3_jump_ratio;
      // Reached when McMaster gives a K or L3 energy but Elam has no row for that edge and, for
      // L3, McMaster gives no ratio. M and N energies come from the same Elam row as their ratios.
      if (jump == 0) {
        throw TableError((data_dir / elam_edges_file).string() + ": element " + std::to_string(z) +
                         " has no " + trimmed(edge_codes[edge]) + " jump ratio");
      }
      element.jump_ratios[edge] = jump;
    }
  }
}

// Rows "Z symbol edge ratio ..." of the jump ratios chosen to follow xraylib.
void apply_chosen_jump_ratios(const std::filesystem::path& data_dir, const std::vector<std::string>& symbols,
                              std::vector<ElementData>& elements) {
  const TextTable table = read_table(data_dir, jump_ratios_file);
  std::vector<std::array<bool, edge_count>> seen(element_count);
  for (const TableRow& row : table.rows()) {
    // Z, symbol, edge and ratio are used. The other five columns, as choose_jump_ratios writes
    // them, record Elam's ratio, the interval's two ends and the two rms values.
    table.require_fields(row, 9);
    const int z = atomic_number(table, row, &symbols);
    const int edge = code_index(edge_codes, table.text(row, 2));
    if (std::find(chosen_jump_edges.begin(), chosen_jump_edges.end(), edge) == chosen_jump_edges.end()) {
      table.fail(row, "'" + table.text(row, 2) + "' is not an edge whose ratio is chosen (M1..M4, N1..N3)");
    }
    if (seen[z - 1][edge])
      table.fail(row, "a second " + table.text(row, 2) + " ratio of element " + std::to_string(z));
    seen[z - 1][edge] = true;
    // This needs the energies from assign_edges, so the chosen ratios can be applied only after
    // it.
    if (elements[z - 1].edge_energies_kev[edge] == 0) {
      table.fail(row, "element " + std::to_string(z) + " has no " + table.text(row, 2) + " edge");
    }
    const double ratio = table.number(row, 3);
    // Written as a negation so that NaN, for which the comparison is false, is refused too.
    if (!(ratio > 1)) table.fail(row, "jump ratio " + table.text(row, 3) + " is not above 1");
    elements[z - 1].jump_ratios[edge] = ratio;
  }
}

void read_lines(const std::filesystem::path& data_dir, const std::vector<std::string>& symbols,
                std::vector<ElementData>& elements) {
  const TextTable table = read_table(data_dir, elam_lines_file);
  for (const TableRow& row : table.rows()) {
    table.require_fields(row, 5);
    const int z = atomic_number(table, row, &symbols);
    std::string name = table.text(row, 2);
    if (name.size() > 4) table.fail(row, "line name '" + name + "' is longer than 4 characters");
    name.resize(4, ' ');
    const double energy = table.number(row, 3);
    if (energy <= 0) table.fail(row, "line energy " + table.text(row, 3) + " is not positive");
    // Lines are appended in table order. An element without rows is left with an empty list, which
    // is no error, unlike a gap in the Cromer-Mann table.
    elements[z - 1].lines.push_back(EmissionLine{name, energy / ev_per_kev, table.number(row, 4)});
  }
}

// Each element needs exactly one row; columns 2 to 10 hold its nine numbers, kept in table order.
void read_cromer_mann(const std::filesystem::path& data_dir, const std::vector<std::string>& symbols,
                      std::vector<ElementData>& elements) {
  const TextTable table = read_table(data_dir, cromer_mann_file);
  std::vector<bool> seen(element_count);
  for (const TableRow& row : table.rows()) {
    table.require_fields(row, 11);
    const int z = atomic_number(table, row, &symbols);
    if (seen[z - 1]) table.fail(row, "a second row for element " + std::to_string(z));
    seen[z - 1] = true;
    for (int i = 0; i < 9; ++i) elements[z - 1].cromer_mann[i] = table.number(row, 2 + i);
  }
  for (int z = 1; z <= element_count; ++z) {
    if (!seen[z - 1]) throw TableError(table.name() + ": element " + std::to_string(z) + " is missing");
  }
}

}  // namespace

// Does not open xraylib_jump_ratios.txt, which matters because choose_jump_ratios calls this to
// make that file. The order of the calls counts: apply_fitted_elements needs McMaster's list to
// refuse overlaps, and read_all_fits needs both lists to know each element's source.
DataSet read_data_set_with_elam_jump_ratios(const std::filesystem::path& data_dir) {
  const std::vector<std::string> symbols = read_element_symbols(data_dir);
  DataSet set;
  set.elements.resize(element_count);
  for (int z = 1; z <= element_count; ++z) {
    set.elements[z - 1].atomic_number = z;
    set.elements[z - 1].symbol = symbols[z - 1];
  }
  const std::vector<McMasterEdges> mcmaster = read_mcmaster_elements(data_dir, symbols, set.elements);
  std::vector<bool> from_mcmaster(element_count);
  for (int z = 1; z <= element_count; ++z) from_mcmaster[z - 1] = mcmaster[z - 1].listed;
  const std::vector<bool> fitted = apply_fitted_elements(data_dir, mcmaster, set.elements);
  read_all_fits(data_dir, symbols, from_mcmaster, fitted, set.elements);
  assign_edges(data_dir, mcmaster, set.elements);
  read_lines(data_dir, symbols, set.elements);
  read_cromer_mann(data_dir, symbols, set.elements);
  return set;
}

// The chosen ratios overwrite those set by assign_edges; an edge without a row in their table
// keeps the earlier one.
DataSet read_data_set(const std::filesystem::path& data_dir) {
  DataSet set = read_data_set_with_elam_jump_ratios(data_dir);
  apply_chosen_jump_ratios(data_dir, read_element_symbols(data_dir), set.elements);
  return set;
}

}  // namespace kavlor::data
