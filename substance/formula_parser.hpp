#pragma once
// The chemical-formula parser: a formula such as H2O or CaCO3 becomes element
// entries (atomic number, atom count) and their weight fractions, each entry's
// share n*A / sum(n*A) of the formula's mass, A from the built-in atomic weights.
//
// The language is small: a run of element symbols, each optionally followed by
// a positive decimal count (leading zeros allowed), ended by the first blank.
// No parentheses, hydrate dots, charges, fractional counts or isotopes. A
// formula holds at most 72 characters (bytes), trailing blanks aside; a longer
// one is refused, never cut. Blanks and punctuation before the first letter
// are skipped; whatever follows the ending blank is ignored.
//
//   H2O      -> H  count 2  fraction 0.111898
//               O  count 1  fraction 0.888102
//   CH3COOH  -> C, H, C, O, O, H: an element named twice keeps two entries
//   "H2 O"   -> H  count 2  fraction 1 (the blank ends the formula)
//   h2o, H2O., Hex, H0, PuO2 -> refused
//   71 blanks and Fe           -> refused (73 characters), never F
//
// Elements above 92 are refused although the symbol table knows them: every
// record that takes the result has room for the atomic numbers 1..92 only.

#include <array>
#include <string_view>

#include "core/substance.hpp"

namespace kavlor {

inline constexpr int formula_length = 72;      //!< the most characters a formula holds
inline constexpr int formula_work_slots = 96;  //!< entries and digits the work areas hold

// Character classes of the positions of a formula.
enum FormulaCharClass : int {
  other_char = 1,
  blank_char = 2,
  digit_char = 3,
  uppercase_char = 4,
  lowercase_char = 5,
};

// The parser's work areas. Only `formula_valid` is read outside the parser:
// true when the outputs of the last call hold the formula's entries. Every call
// rewrites everything it reads, so nothing of one call influences the next.
struct FormulaParserWork {
  bool formula_valid = false;
  std::array<char, formula_length> buffer{};           //!< the formula, blank-padded
  std::array<int, formula_length> char_codes{};        //!< byte value 0..255 of each position
  std::array<int, formula_length> char_classes{};      //!< FormulaCharClass of each position
  std::array<int, formula_work_slots> atom_counts{};   //!< count of each entry read so far
  std::array<int, formula_work_slots> digit_values{};  //!< digits of the count being read
};

// Parses `formula` (any bytes; refused beyond 72 without its trailing
// blanks). On success sets
// `work.formula_valid`, `element_count` (1..72) and entries 1..count (index
// 0..count-1) of `atomic_numbers` (each 1..92) and `weight_fractions` (single
// precision, summing to 1 up to rounding). On a refusal `formula_valid` is
// false, `element_count` and `weight_fractions` are untouched, and the atomic
// numbers of the entries read before the fault may have been written.
void parse_chemical_formula(FormulaParserWork& work, std::string_view formula, int& element_count,
                            std::array<int, max_elements>& atomic_numbers,
                            std::array<float, max_elements>& weight_fractions);

// The parser's symbol lookups, for tests: the atomic number of a one-letter or
// two-letter symbol of the elements 1..100, 0 when the letters are none.
int one_letter_symbol(char uppercase);
int two_letter_symbol(char uppercase, char lowercase);

}  // namespace kavlor
