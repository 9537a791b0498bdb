#include "substance/element_tables.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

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

// A slip in the table (two symbols swapped, one left out) moves a symbol off
// its atomic number: the period ends, the lanthanides that sit side by side,
// and the ends of the table pin them down.
TEST(ElementSymbols, SitAtTheirAtomicNumbersAtKnownAnchors) {
  struct Anchor {
    int z;
    const char* symbol;
  };
  const Anchor anchors[] = {{1, "H "},  {2, "He"},  {3, "Li"},  {10, "Ne"}, {11, "Na"},  {18, "Ar"},
                            {19, "K "}, {26, "Fe"}, {36, "Kr"}, {37, "Rb"}, {54, "Xe"},  {55, "Cs"},
                            {57, "La"}, {61, "Pm"}, {62, "Sm"}, {63, "Eu"}, {64, "Gd"},  {71, "Lu"},
                            {82, "Pb"}, {86, "Rn"}, {87, "Fr"}, {92, "U "}, {103, "Lr"}, {109, "Mt"}};
  for (const Anchor& a : anchors) EXPECT_EQ(element_symbol(a.z), a.symbol) << "Z = " << a.z;
}

// The weights rise with Z but for the pairs where the heavier element comes
// first, and Cm and Bk, which hold the same value: a weight mistyped by a
// digit or moved to a neighbour breaks the rise somewhere else.
TEST(AtomicWeights, RiseWithAtomicNumberExceptAtTheKnownInversions) {
  std::vector<int> not_rising;  // Z whose weight is not below that of Z + 1
  for (int z = 1; z < atomic_weight_count; ++z)
    if (element_tables.atomic_weights[z - 1] >= element_tables.atomic_weights[z]) not_rising.push_back(z);
  // Ar/K, Co/Ni, Te/I, Th/Pa, U/Np, Cm/Bk
  EXPECT_EQ(not_rising, (std::vector<int>{18, 27, 52, 90, 92, 96}));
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
