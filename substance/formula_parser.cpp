#include "substance/formula_parser.hpp"

#include <cstdint>
#include <limits>

#include "core/fixed_text.hpp"
#include "substance/element_tables.hpp"

namespace kavlor {

namespace {

inline constexpr int symbols_with_weight = atomic_weight_count;  // symbol lookups know 1..100

// Atomic numbers of the one-letter symbols, indexed by the letter A..Z.
constexpr std::array<int, 26> make_one_letter_lookup() {
  std::array<int, 26> lookup{};
  for (int z = 1; z <= symbols_with_weight; ++z) {
    const std::string_view symbol = element_tables.element_symbols[z - 1];
    if (symbol[1] == ' ') lookup[symbol[0] - 'A'] = z;
  }
  return lookup;
}

// The pair index of a two-letter symbol: 1 for Yb, 418 for Dy. The 86
// two-letter symbols of 1..100 all give different indices except Ge and Po
// (both 208), so one small table serves and a comparison with the symbol
// table settles the rest.
constexpr int pair_index(int c1, int c2) {
  return 9 * c2 - 10 * c1 + 9;
}

inline constexpr int pair_index_count = 418;
inline constexpr int shared_pair_index = 208;  // Ge and Po

// Entry h (index h, entry 0 unused): the element of 1..100 whose two-letter
// symbol gives index h; 0 where none does. Entry 208 holds Po (84), the later
// of the two.
constexpr std::array<int, pair_index_count + 1> make_two_letter_lookup() {
  std::array<int, pair_index_count + 1> lookup{};
  for (int z = 1; z <= symbols_with_weight; ++z) {
    const std::string_view symbol = element_tables.element_symbols[z - 1];
    if (symbol[1] != ' ') lookup[pair_index(symbol[0], symbol[1])] = z;
  }
  return lookup;
}

inline constexpr std::array<int, 26> one_letter_lookup = make_one_letter_lookup();
inline constexpr std::array<int, pair_index_count + 1> two_letter_lookup = make_two_letter_lookup();

constexpr int non_zero_entries(const std::array<int, pair_index_count + 1>& lookup) {
  int count = 0;
  for (const int z : lookup) count += z != 0 ? 1 : 0;
  return count;
}
static_assert(non_zero_entries(two_letter_lookup) == 85);
static_assert(two_letter_lookup[1] == 70 && two_letter_lookup[418] == 66);  // Yb, Dy
static_assert(two_letter_lookup[shared_pair_index] == 84);
static_assert(two_letter_lookup[102] == 11);  // Na

int char_class_of(int code) {
  if (code == ' ') return blank_char;
  if (code >= '0' && code <= '9') return digit_char;
  if (code >= 'A' && code <= 'Z') return uppercase_char;
  if (code >= 'a' && code <= 'z') return lowercase_char;
  return other_char;
}

}  // namespace

int one_letter_symbol(char uppercase) {
  if (uppercase < 'A' || uppercase > 'Z') return 0;
  return one_letter_lookup[uppercase - 'A'];
}

int two_letter_symbol(char uppercase, char lowercase) {
  const int h = pair_index(static_cast<unsigned char>(uppercase), static_cast<unsigned char>(lowercase));
  if (h < 1 || h > pair_index_count) return 0;
  int z = two_letter_lookup[h];
  if (h == shared_pair_index) z = uppercase == 'G' ? 32 : 84;
  if (z == 0) return 0;
  const std::string_view symbol = element_tables.element_symbols[z - 1];
  return symbol[0] == uppercase && symbol[1] == lowercase ? z : 0;
}

void parse_chemical_formula(FormulaParserWork& work, std::string_view formula, int& element_count,
                            std::array<int, max_elements>& atomic_numbers,
                            std::array<float, max_elements>& weight_fractions) {
  work.formula_valid = false;
  // A longer formula is refused rather than cut: cut, it could end in another
  // symbol (Ca cut to C) or lose its only element. Trailing blanks count for
  // nothing.
  if (trim_trailing(formula).size() > static_cast<std::size_t>(formula_length)) return;
  work.buffer.fill(' ');
  formula = formula.substr(0, formula_length);
  for (std::size_t i = 0; i < formula.size(); ++i) work.buffer[i] = formula[i];
  for (int i = 0; i < formula_length; ++i) {
    work.char_codes[i] = static_cast<unsigned char>(work.buffer[i]);
    work.char_classes[i] = char_class_of(work.char_codes[i]);
  }

  // The class at position p (0-based); past the 72nd position the formula
  // ends as at a blank: nothing follows it there, so a token or count that
  // fills the buffer is whole.
  const auto class_at = [&work](int p) {
    return p < formula_length ? work.char_classes[p] : int{blank_char};
  };

  int p = 0;
  while (p < formula_length && class_at(p) != digit_char && class_at(p) != uppercase_char &&
         class_at(p) != lowercase_char)
    ++p;
  if (p == formula_length) return;            // no digit and no letter at all
  if (class_at(p) != uppercase_char) return;  // 2H2O, h2o

  int entries = 0;
  for (;;) {  // p holds the uppercase letter that begins a token
    int z = 0;
    int after_symbol = p + 1;
    switch (class_at(p + 1)) {
      case other_char:
        return;
      case lowercase_char:
        z = two_letter_symbol(work.buffer[p], work.buffer[p + 1]);
        after_symbol = p + 2;
        break;
      default:
        z = one_letter_symbol(work.buffer[p]);
        break;
    }
    if (z == 0 || z > max_elements) return;  // no symbol, or an element without data (Np..Fm)
    atomic_numbers[entries] = z;
    ++entries;

    int next = after_symbol;
    int count = 1;
    if (class_at(next) == digit_char) {
      std::int64_t value = 0;
      int digits = 0;
      while (class_at(next) == digit_char) {
        work.digit_values[digits] = work.char_codes[next] - '0';
        value = value * 10 + work.digit_values[digits];
        if (value > std::numeric_limits<int>::max()) return;  // never a wrapped count
        ++digits;
        ++next;
      }
      if (value < 1) return;  // H0, H00
      count = static_cast<int>(value);
    }
    work.atom_counts[entries - 1] = count;

    const int following = class_at(next);
    if (following == blank_char) break;
    if (following != uppercase_char) return;  // H2o, Hex, H2-
    p = next;
  }

  // Single precision throughout: each product n*A and the running sum.
  const auto entry_mass = [&](int i) {
    return static_cast<float>(work.atom_counts[i]) * element_tables.atomic_weights[atomic_numbers[i] - 1];
  };
  float total = 0.0f;
  for (int i = 0; i < entries; ++i) total += entry_mass(i);
  for (int i = 0; i < entries; ++i) weight_fractions[i] = entry_mass(i) / total;
  element_count = entries;
  work.formula_valid = true;
}

}  // namespace kavlor
