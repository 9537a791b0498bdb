/*
 * Turns the records read from the coefficient and edge files into tables indexed by atomic number
 * minus 1. Each record is matched by its two-character code, checked, and then either written to
 * its place or reported and skipped, so one bad record does not stop the others. Entries that no
 * record names keep the value 0 from clear_cross_section_tables, which therefore has to run before
 * apply_data_records.
 */
#include "core/cross_section_tables.hpp"

#include <algorithm>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/data_files.hpp"

namespace kavlor {

namespace {

std::string_view code_text(const Code& code) {
  return std::string_view(code.data(), code.size());
}

bool atomic_number_in_tables(std::int32_t atomic_number) {
  return atomic_number >= 1 && atomic_number <= max_elements;
}

// One line on standard error; the pieces of the reason follow one another.
template <typename... Pieces>
void report_skipped(std::string_view file_name, int record_number, const Pieces&... reason) {
  std::cerr << file_name << ": record " << record_number << " skipped: ";
  (std::cerr << ... << reason) << '\n';
}

// The two characters of a code as one number.
constexpr unsigned code_key(char first, char second) {
  // The casts to unsigned char keep a character with its high bit set from spreading into the
  // upper bits. 'A' and 'B' give 65 * 256 + 66 = 16706, so different pairs always give different
  // numbers.
  return static_cast<unsigned>(static_cast<unsigned char>(first)) << 8 | static_cast<unsigned char>(second);
}
constexpr unsigned code_key(std::string_view code) {
  return code_key(code[0], code[1]);
}

// Position of `code` in `codes` (exact, case-sensitive), or codes.size():
// the two characters compared as one number with each code's number, known
// at compile time, rather than as text. Every record of two files passes here.
template <const auto& codes, std::size_t... positions>
std::size_t position_of(unsigned key, std::index_sequence<positions...>) {
  // The fold over || stops at the first match, since the assignment to found is followed by true.
  // Without a match found keeps codes.size(), which callers test before using it as an index.
  std::size_t found = codes.size();
  (void)((key == std::integral_constant<unsigned, code_key(codes[positions])>::value &&
          (found = positions, true)) ||
         ...);
  return found;
}
template <const auto& codes>
std::size_t position_of(const Code& code) {
  return position_of<codes>(code_key(code[0], code[1]), std::make_index_sequence<codes.size()>{});
}

template <typename Table>
constexpr int terms_of = static_cast<int>(std::tuple_size_v<typename Table::value_type>);
// Ties the row width of each table to its entry in fit_term_counts, in the order K, L, M, N,
// coherent, incoherent. Changing one without the other stops the build.
static_assert(terms_of<decltype(CrossSectionTables::photo_fit_k)> == fit_term_counts[0] &&
              terms_of<decltype(CrossSectionTables::photo_fit_l)> == fit_term_counts[1] &&
              terms_of<decltype(CrossSectionTables::photo_fit_m)> == fit_term_counts[2] &&
              terms_of<decltype(CrossSectionTables::photo_fit_n)> == fit_term_counts[3] &&
              terms_of<decltype(CrossSectionTables::coherent_fit)> == fit_term_counts[4] &&
              terms_of<decltype(CrossSectionTables::incoherent_fit)> == fit_term_counts[5]);

void apply_coefficient_record(const CoefficientRecord& record, int record_number,
                              CrossSectionTables& tables) {
  const std::string_view code = code_text(record.code);
  // The position is cast to FitKind below and also numbers the bit in fits_named, so the order of
  // fit_codes must follow that enumeration.
  const std::size_t fit = position_of<fit_codes>(record.code);
  if (fit == fit_codes.size()) {
    std::cout << " ERROR: " << code << " IS NOT CORRECT" << std::endl;
    return;
  }
  if (!atomic_number_in_tables(record.atomic_number)) {
    report_skipped(coefficient_file_path, record_number, "atomic number ", record.atomic_number,
                   " is outside 1..92");
    return;
  }
  const auto terms = fit_terms(tables, static_cast<FitKind>(fit), record.atomic_number - 1);
  // The power is the index of the term: a fit with four terms accepts 0 to 3 and skips 4. The
  // negative test comes first because the cast would turn -1 into a huge number.
  if (record.power < 0 || static_cast<std::size_t>(record.power) >= terms.size()) {
    report_skipped(coefficient_file_path, record_number, "power ", record.power, " is outside 0..",
                   terms.size() - 1, " of the \"", code, "\" fit");
    return;
  }
  // When two records name the same term, the later one wins.
  terms[static_cast<std::size_t>(record.power)] = record.value;
  // Marks the fit as named, for example bit 2 (value 4) for position 2. One accepted term is
  // enough to set it, so it does not show that all terms were given.
  tables.fits_named[record.atomic_number - 1] |= 1u << fit;
}

void apply_edge_record(const EdgeRecord& record, int record_number, CrossSectionTables& tables) {
  const std::string_view code = code_text(record.code);
  const std::size_t slot = position_of<edge_codes>(record.code);
  if (slot == edge_codes.size()) {
    report_skipped(edge_file_path, record_number, "\"", code, "\" is not an edge code");
    return;
  }
  if (!atomic_number_in_tables(record.atomic_number)) {
    report_skipped(edge_file_path, record_number, "atomic number ", record.atomic_number,
                   " is outside 1..92");
    return;
  }
  // Energy and jump ratio are stored together under one slot, so a repeated record replaces both
  // and the pair stays matched.
  tables.edge_energies[record.atomic_number - 1][slot] = record.energy;
  tables.jump_ratios[record.atomic_number - 1][slot] = record.jump_ratio;
}

}  // namespace

// Leaves conversion_factors as they are; the fits, the edges and the fits_named marks go back to
// 0.
void clear_cross_section_tables(CrossSectionTables& tables) {
  tables.photo_fit_k = {};
  tables.photo_fit_l = {};
  tables.photo_fit_m = {};
  tables.photo_fit_n = {};
  tables.coherent_fit = {};
  tables.incoherent_fit = {};
  tables.edge_energies = {};
  tables.jump_ratios = {};
  tables.fits_named = {};
}

void apply_data_records(const DataFileRecords& records, int coefficient_count, int edge_count,
                        CrossSectionTables& tables) {
  // The counts are capped at the room in the record arrays. Records are numbered from 1 in the
  // messages, so record 1 sits at index 0.
  const int coefficients = std::min(coefficient_count, static_cast<int>(records.coefficient_records.size()));
  for (int j = 1; j <= coefficients; ++j)
    apply_coefficient_record(records.coefficient_records[j - 1], j, tables);
  const int edges = std::min(edge_count, static_cast<int>(records.edge_records.size()));
  for (int j = 1; j <= edges; ++j) apply_edge_record(records.edge_records[j - 1], j, tables);
}

}  // namespace kavlor
