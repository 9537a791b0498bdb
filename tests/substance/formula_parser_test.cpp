#include "substance/formula_parser.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "substance/element_tables.hpp"
#include "test_support.hpp"
#include "tests/substance/substance_test_support.hpp"

namespace kavlor {
namespace {

using testing::repeated;
using testing::six_digits;

struct Parsed {
  bool valid = false;
  int element_count = -1;
  std::array<int, max_elements> atomic_numbers{};
  std::array<float, max_elements> weight_fractions{};
  std::vector<int> atom_counts;
};

// Output slots start at values no parse writes, so a refusal shows what it touched.
Parsed parse(std::string_view formula) {
  FormulaParserWork work;
  Parsed parsed;
  parsed.atomic_numbers.fill(-1);
  parsed.weight_fractions.fill(-1.0f);
  parse_chemical_formula(work, formula, parsed.element_count, parsed.atomic_numbers, parsed.weight_fractions);
  parsed.valid = work.formula_valid;
  if (parsed.valid)
    parsed.atom_counts.assign(work.atom_counts.begin(), work.atom_counts.begin() + parsed.element_count);
  return parsed;
}

std::string shown(std::string_view formula) {
  std::string text;
  for (const char c : formula) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127) {
      text += c;
    } else {
      text += "\\x" + std::to_string(byte);
    }
  }
  return "formula \"" + text + "\"";
}

struct Entry {
  const char* symbol;
  int count;
  const char* fraction;  // six significant digits
};

struct GoodCase {
  std::string formula;
  std::vector<Entry> entries;
};

// The reference fractions are n*A / sum(n*A) worked in single precision from
// the built-in atomic weights, rounded to six significant digits.
TEST(ParseChemicalFormula, GivesEntriesCountsAndFractions) {
  const GoodCase cases[] = {
      {"H2O", {{"H ", 2, "0.111898"}, {"O ", 1, "0.888102"}}},
      {"HO", {{"H ", 1, "0.059265"}, {"O ", 1, "0.940735"}}},
      {"NaCl", {{"Na", 1, "0.393374"}, {"Cl", 1, "0.606626"}}},
      {"CaCO3", {{"Ca", 1, "0.400431"}, {"C ", 1, "0.120005"}, {"O ", 3, "0.479564"}}},
      {"CH3COOH",
       {{"C ", 1, "0.200008"},
        {"H ", 3, "0.0503529"},
        {"C ", 1, "0.200008"},
        {"O ", 1, "0.266423"},
        {"O ", 1, "0.266423"},
        {"H ", 1, "0.0167843"}}},
      {"UO2", {{"U ", 1, "0.881498"}, {"O ", 2, "0.118502"}}},
      {"SiO2", {{"Si", 1, "0.467435"}, {"O ", 2, "0.532565"}}},
      {"CO", {{"C ", 1, "0.428805"}, {"O ", 1, "0.571195"}}},
      {"Co", {{"Co", 1, "1"}}},
      {"Co2", {{"Co", 2, "1"}}},
      {"C6H12O6", {{"C ", 6, "0.400016"}, {"H ", 12, "0.0671372"}, {"O ", 6, "0.532847"}}},
      {"  Fe2O3  xyz", {{"Fe", 2, "0.699433"}, {"O ", 3, "0.300567"}}},
      {"H2 O", {{"H ", 2, "1"}}},
      {"H01", {{"H ", 1, "1"}}},
      {"H0002147483647", {{"H ", 2147483647, "1"}}},
      {"Na", {{"Na", 1, "1"}}},
      {"Ru", {{"Ru", 1, "1"}}},
      {"Ge", {{"Ge", 1, "1"}}},
      {"Po", {{"Po", 1, "1"}}},
      {"U", {{"U ", 1, "1"}}},
  };
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(shown(c.formula));
    const Parsed parsed = parse(c.formula);
    ASSERT_TRUE(parsed.valid);
    ASSERT_EQ(parsed.element_count, static_cast<int>(c.entries.size()));
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
      SCOPED_TRACE("entry " + std::to_string(i + 1));
      EXPECT_EQ(element_symbol(parsed.atomic_numbers[i]), c.entries[i].symbol);
      EXPECT_EQ(parsed.atom_counts[i], c.entries[i].count);
      EXPECT_EQ(six_digits(parsed.weight_fractions[i]), c.entries[i].fraction);
    }
  }
}

// Formulas that must give exactly what a plainer formula gives: skipped
// leading characters, ignored text after the ending blank, and the end of
// the 72 positions, which ends a token or count as a blank does when
// nothing but blanks follows.
TEST(ParseChemicalFormula, SkipsLeadingCharactersAndEndsAtTheFirstBlank) {
  struct Case {
    std::string formula;
    std::string same_as;
  };
  const Case cases[] = {
      {"(H2O", "H2O"},
      {"-NaCl", "NaCl"},
      {"\xff\x01 \t.H2O", "H2O"},
      {"H2O   ", "H2O"},
      {"H2 O", "H2"},
      {"NaCl Fe", "NaCl"},
      {"H2O (water)", "H2O"},
      {std::string(70, ' ') + "Fe", "Fe"},
      {std::string(71, ' ') + "O", "O"},
      {std::string(69, ' ') + "H12", "H12"},
      {std::string(70, ' ') + "H2", "H2"},
      {std::string(68, 'H') + "Fe2O", std::string(68, 'H') + "Fe2O"},
      {"H2O" + std::string(80, ' '), "H2O"},  // trailing blanks count for nothing
      {std::string(70, 'H') + "Ca" + std::string(10, ' '), std::string(70, 'H') + "Ca"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.formula));
    const Parsed parsed = parse(c.formula);
    const Parsed expected = parse(c.same_as);
    ASSERT_TRUE(expected.valid);
    ASSERT_TRUE(parsed.valid);
    ASSERT_EQ(parsed.element_count, expected.element_count);
    EXPECT_EQ(parsed.atom_counts, expected.atom_counts);
    for (int i = 0; i < expected.element_count; ++i) {
      EXPECT_EQ(parsed.atomic_numbers[i], expected.atomic_numbers[i]);
      EXPECT_EQ(parsed.weight_fractions[i], expected.weight_fractions[i]);
    }
  }
}

TEST(ParseChemicalFormula, RefusesWithoutTouchingCountOrFractions) {
  const std::string refused[] = {
      "", std::string(72, ' '), "()",
      "2H2O",  // a digit first
      "h2o",   // a lowercase letter first
      "A",     // no one-letter symbol
      "Q2",
      "Cx",     // no two-letter symbol
      "Qq",     // shares an index with Hg
      "Bh",     // shares an index with Kr; element 107 has no weight
      "Yy",     // shares an index with Po
      "Md",     // element 101
      "Hex",    // three letters
      "(H2O)",  // an other character before the ending blank
      "H2O.",
      "H\tO",  // a tab after a symbol
      "NaCl-", "H2-",
      "H2o",  // lowercase after a count
      "H0",   // a count below 1
      "H00", "CH0", "Na+Cl",
      "H\xc3\xa9",  // a byte above 122 after a symbol
      std::string("H\0O", 3),
      "PuO2",  // elements above 92
      "Np", "Fm",
      "H2147483648",  // a count beyond the 32-bit range
      "H99999999999999999999999",
      "O4294967297",  // would wrap to 1
      std::string(60, ' ') + "2H",
      // Longer than 72 characters: refused, never cut into another formula.
      std::string(71, ' ') + "Fe",                                        // cut: F
      std::string(71, ' ') + "H2",                                        // cut: H
      std::string(70, ' ') + "H2O", "H2O" + std::string(68, 'H') + "Ca",  // cut: ending in C
      std::string(68, 'H') + "Fe2O3",
      "H2O " + std::string(69, 'x'),     // the text after the ending blank counts too
      repeated("\xc3\xa9", 35) + "(He",  // 73 bytes; cut: H
  };
  for (const std::string& formula : refused) {
    SCOPED_TRACE(shown(formula));
    const Parsed parsed = parse(formula);
    EXPECT_FALSE(parsed.valid);
    EXPECT_EQ(parsed.element_count, -1);
    for (const float fraction : parsed.weight_fractions) EXPECT_EQ(fraction, -1.0f);
  }
}

TEST(ParseChemicalFormula, WorksInSinglePrecision) {
  // H2O: n*A, the sum and the quotients each rounded to float. Worked in
  // double and rounded once at the end, both fractions come out one unit
  // different, so this tells the two apart.
  const float hydrogen = 2.0f * element_tables.atomic_weights[0];
  const float oxygen = 1.0f * element_tables.atomic_weights[7];
  const float total = hydrogen + oxygen;
  const Parsed parsed = parse("H2O");
  ASSERT_TRUE(parsed.valid);
  EXPECT_EQ(parsed.weight_fractions[0], hydrogen / total);
  EXPECT_EQ(parsed.weight_fractions[1], oxygen / total);
  const double total_double =
      2.0 * element_tables.atomic_weights[0] + double{element_tables.atomic_weights[7]};
  EXPECT_NE(parsed.weight_fractions[0],
            static_cast<float>(2.0 * element_tables.atomic_weights[0] / total_double));
}

TEST(ParseChemicalFormula, KeepsEveryOccurrenceAsItsOwnEntry) {
  const Parsed parsed = parse(std::string(72, 'H'));
  ASSERT_TRUE(parsed.valid);
  ASSERT_EQ(parsed.element_count, 72);
  for (int i = 0; i < 72; ++i) {
    EXPECT_EQ(parsed.atomic_numbers[i], 1);
    EXPECT_EQ(parsed.weight_fractions[i], parsed.weight_fractions[0]);
  }
  EXPECT_EQ(six_digits(parsed.weight_fractions[0]), six_digits(1.0f / 72.0f));
  EXPECT_EQ(parsed.atomic_numbers[72], -1);  // nothing written past the entries
}

// The flag always tells the latest call, and nothing of one call leaks into the next.
TEST(ParseChemicalFormula, OneWorkAreaServesCallAfterCall) {
  FormulaParserWork work;
  int count = 0;
  std::array<int, max_elements> numbers{};
  std::array<float, max_elements> fractions{};
  parse_chemical_formula(work, std::string(72, 'C'), count, numbers, fractions);
  EXPECT_TRUE(work.formula_valid);
  parse_chemical_formula(work, "H2O.", count, numbers, fractions);
  EXPECT_FALSE(work.formula_valid);
  parse_chemical_formula(work, "H2O", count, numbers, fractions);
  ASSERT_TRUE(work.formula_valid);
  const Parsed fresh = parse("H2O");
  ASSERT_EQ(count, 2);
  EXPECT_EQ(numbers[0], fresh.atomic_numbers[0]);
  EXPECT_EQ(numbers[1], fresh.atomic_numbers[1]);
  EXPECT_EQ(fractions[0], fresh.weight_fractions[0]);
  EXPECT_EQ(fractions[1], fresh.weight_fractions[1]);
  parse_chemical_formula(work, "", count, numbers, fractions);
  EXPECT_FALSE(work.formula_valid);
}

// Exactly the symbols of the elements 1..100 are recognised, each with its own
// atomic number; every other pair of letters is none.
TEST(SymbolLookups, RecogniseExactlyTheSymbolsWithAtomicWeights) {
  const auto expected = [](char first, char second) {
    const char pair[2] = {first, second};
    for (int z = 1; z <= atomic_weight_count; ++z)
      if (element_tables.element_symbols[z - 1] == std::string_view(pair, 2)) return z;
    return 0;
  };
  int recognised = 0;
  for (char upper = 'A'; upper <= 'Z'; ++upper) {
    EXPECT_EQ(one_letter_symbol(upper), expected(upper, ' ')) << upper;
    for (char lower = 'a'; lower <= 'z'; ++lower) {
      EXPECT_EQ(two_letter_symbol(upper, lower), expected(upper, lower)) << upper << lower;
      recognised += two_letter_symbol(upper, lower) != 0 ? 1 : 0;
    }
  }
  EXPECT_EQ(recognised, 86);
  EXPECT_EQ(two_letter_symbol('G', 'e'), 32);
  EXPECT_EQ(two_letter_symbol('P', 'o'), 84);
  EXPECT_EQ(one_letter_symbol('a'), 0);
  EXPECT_EQ(one_letter_symbol('['), 0);
}

}  // namespace
}  // namespace kavlor
