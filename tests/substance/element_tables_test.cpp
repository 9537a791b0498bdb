#include "substance/element_tables.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>

namespace kavlor {
namespace {

constexpr int untouched = -777;  // an atomic number no lookup ever gives

TEST(FindAtomicNumber, MatchesExactlyWithCaseAndBlankSignificant) {
  struct Case {
    std::string symbol;
    int found;
    int atomic_number;  // expected value; `untouched` when the lookup misses
  };
  const Case cases[] = {
      {"Fe", 1, 26},
      {"fe", 0, untouched},
      {"FE", 0, untouched},
      {"fE", 0, untouched},
      {"O ", 1, 8},
      {" O", 0, untouched},
      {"H ", 1, 1},
      {"U ", 1, 92},
      {"Np", 1, 93},
      {"Mt", 1, 109},
      {"  ", 0, untouched},
      {"Xx", 0, untouched},
      {"O", 1, 8},                            // a one-letter text is taken as the letter and a blank
      {"", 0, untouched},                     // an empty text is a blank field
      {"Fez", 1, 26},                         // only the first two characters count
      {std::string("O\0", 2), 0, untouched},  // a NUL is not a blank
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("symbol \"" + c.symbol + "\"");
    int atomic_number = untouched;
    int found = 42;
    find_atomic_number(c.symbol, atomic_number, found);
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(atomic_number, c.atomic_number);
  }
}

TEST(FindAtomicNumber, FindsEverySymbolBackFromItsAtomicNumber) {
  for (int z = 1; z <= element_symbol_count; ++z) {
    SCOPED_TRACE("Z = " + std::to_string(z));
    int atomic_number = untouched;
    int found = 0;
    find_atomic_number(element_symbol(z), atomic_number, found);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(atomic_number, z);  // the first match is z itself: no symbol appears twice
  }
}

TEST(ElementSymbol, GivesTwoBlankPaddedCharacters) {
  EXPECT_EQ(element_symbol(8), "O ");
  EXPECT_EQ(element_symbol(26), "Fe");
  EXPECT_EQ(element_symbol(92), "U ");
  EXPECT_EQ(element_symbol(1), "H ");
  EXPECT_EQ(element_symbol(109), "Mt");
  EXPECT_THROW(element_symbol(0), std::out_of_range);
  EXPECT_THROW(element_symbol(110), std::out_of_range);
}

TEST(ElementSymbols, AreAnUppercaseLetterThenALowercaseLetterOrABlank) {
  std::string one_letter;
  for (int z = 1; z <= element_symbol_count; ++z) {
    const std::string_view symbol = element_tables.element_symbols[z - 1];
    SCOPED_TRACE("Z = " + std::to_string(z));
    ASSERT_EQ(symbol.size(), 2u);
    EXPECT_TRUE(symbol[0] >= 'A' && symbol[0] <= 'Z');
    EXPECT_TRUE(symbol[1] == ' ' || (symbol[1] >= 'a' && symbol[1] <= 'z'));
    if (symbol[1] == ' ') one_letter += symbol[0];
  }
  EXPECT_EQ(one_letter, "HBCNOFPSKVYIWU");
}

// Each weight must be the single-precision number nearest to the tabulated
// decimal value; std::from_chars rounds correctly, so it is the reference.
// The entries include those where the weights do not rise with Z.
TEST(AtomicWeights, AreTheNearestSinglePrecisionNumbers) {
  struct Case {
    int z;
    const char* decimal;
  };
  const Case cases[] = {{1, "1.00794"},    {2, "4.002602"},   {8, "15.9994"},   {18, "39.948"},
                        {19, "39.0983"},   {26, "55.847"},    {27, "58.9332"},  {28, "58.69"},
                        {52, "127.6"},     {53, "126.90447"}, {84, "208.9824"}, {90, "232.0381"},
                        {91, "231.03587"}, {92, "238.0289"},  {93, "237.0482"}, {96, "247.0703"},
                        {97, "247.0703"},  {100, "257.0951"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("Z = ") + std::to_string(c.z) + ", " + c.decimal);
    float nearest = 0.0f;
    const auto [end, error] = std::from_chars(c.decimal, c.decimal + std::strlen(c.decimal), nearest);
    ASSERT_EQ(error, std::errc());
    EXPECT_EQ(element_tables.atomic_weights[c.z - 1], nearest);
  }
}

}  // namespace
}  // namespace kavlor
