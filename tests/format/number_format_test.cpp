/*
 * Pins down, character by character, the text that the kit's number formatters give. The fixed and
 * exponent forms fill a field of a given width, padded on the left, and turn into asterisks when
 * the number does not fit; the significant-digit form has no width and drops trailing zeros. Two
 * tables of cases drive the first two forms, and single checks cover non-finite values and the
 * third. The last test changes the process-wide locale and has to put it back.
 */
#include "kit/number_format.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

namespace {

struct Case {
  // Some cases give a float literal, which widens to double exactly and so keeps the float's own
  // rounding error: 8.49995f arrives as about 8.4999504.
  double value;
  int width;
  int decimals;
  const char* expected;
};

// Width counts sign, point and padding. With 9 and 4, 1000.0000 just fits, while 10000.0000 and
// -1000.0000 need 10 characters and give nine asterisks.
TEST(NumberFormat, FixedPointRoundsPadsAndOverflows) {
  const Case cases[] = {
      {1.0, 9, 4, "   1.0000"},      {1000.0, 9, 4, "1000.0000"},  {9999.99, 9, 4, "9999.9900"},
      {10000.0, 9, 4, "*********"},  {-999.5, 9, 4, "-999.5000"},  {-1000.0, 9, 4, "*********"},
      {0.5, 9, 4, "   0.5000"},      {0.00005, 9, 4, "   0.0001"},  // nearest double lies just above the tie
      {8.49995f, 9, 4, "   8.5000"},                                // the float is 8.4999504, above the tie
      {0.112, 6, 3, " 0.112"},       {1.0, 6, 3, " 1.000"},        {0.111898f, 6, 3, " 0.112"},
      {0.5, 7, 5, "0.50000"},        {1.0, 7, 5, "1.00000"},       {12.5, 7, 5, "*******"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(kit::format_fixed(c.value, c.width, c.decimals), c.expected);
  }
}

// The mantissa lies in 0.1 to 1, so 4065 is 0.4065E+04. Rounding can push it out of that range:
// 0.99996 rounds to 1.0000 and must be written 0.1000E+01.
TEST(NumberFormat, ExponentFormHasLeadingZeroAndTwoDigitExponent) {
  const Case cases[] = {
      {0.001234, 12, 4, "  0.1234E-02"}, {4065.0, 12, 4, "  0.4065E+04"},
      {0.99996, 12, 4, "  0.1000E+01"},  {0.0, 12, 4, "  0.0000E+00"},
      {1.0, 12, 4, "  0.1000E+01"},      {-2.5e-7, 12, 4, " -0.2500E-06"},
      {123456.0, 12, 4, "  0.1235E+06"}, {3.0e38, 12, 4, "  0.3000E+39"},
      {1.0e-40, 12, 4, "  0.1000E-39"},  {1.0, 5, 4, "*****"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(kit::format_exponent(c.value, c.width, c.decimals), c.expected);
  }
}

// Infinity is spelled out where its 8 letters fit, as in width 12, and shortened to Inf in width
// 6.
TEST(NumberFormat, NonFiniteValuesAreWordsNotGarbage) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(kit::format_exponent(inf, 12, 4), "    Infinity");
  EXPECT_EQ(kit::format_exponent(-inf, 12, 4), "   -Infinity");
  EXPECT_EQ(kit::format_fixed(std::nan(""), 9, 4), "      NaN");
  EXPECT_EQ(kit::format_fixed(inf, 6, 3), "   Inf");
}

TEST(NumberFormat, SignificantDigitsForGridCells) {
  EXPECT_EQ(kit::format_significant(0.0012345, 5), "0.0012345");
  EXPECT_EQ(kit::format_significant(100.0, 5), "100");
  EXPECT_EQ(kit::format_significant(1234567.0, 5), "1.2346E+06");
  EXPECT_EQ(kit::format_significant(8.49995f, 5), "8.5");
}

// Qt sets the process locale from the environment; the forms must not follow
// it. de_DE.UTF-8 writes a decimal comma; tools/install-deps.sh generates it.
TEST(NumberFormat, IgnoresTheProcessLocale) {
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
      << "the locale de_DE.UTF-8 is not installed; tools/install-deps.sh generates it "
         "(package locales)";
  // Proves that the comma is really in force; without it the checks below would pass and show
  // nothing.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(kit::format_fixed(1.5, 9, 4), "   1.5000");
  EXPECT_EQ(kit::format_exponent(0.001234, 12, 4), "  0.1234E-02");
  EXPECT_EQ(kit::format_significant(0.5, 5), "0.5");
  // The locale belongs to the whole process, so later tests would otherwise run with the decimal
  // comma.
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
