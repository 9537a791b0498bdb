/*
 * Checks the reading of energies at two levels: read_line_value on a single line and
 * read_energy_text on a whole text with a limit. Each test runs a table of cases and names the
 * current row with SCOPED_TRACE. The line table settles what is blank, a number or neither; the
 * text table shows how these outcomes skip a line, give an energy or end the reading.
 */
#include "ui/energy_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavlor {
namespace {

// A blank line is expected as an empty optional, a line without a usable number as a LineValue
// whose is_number is false. The value is compared only for numbers, so the 0.0f of the other rows
// is a filler.
struct LineCase {
  const char* line;
  bool blank;
  bool is_number;
  float value;
};

TEST(ReadLineValue, TakesTheFirstFreeFormNumber) {
  const LineCase cases[] = {
      {"10", false, true, 10.0f},
      {"20.5", false, true, 20.5f},
      {"1E2", false, true, 100.0f},
      {"1e2", false, true, 100.0f},
      {"2.5E-1", false, true, 0.25f},
      {"-3", false, true, -3.0f},
      {"+4.", false, true, 4.0f},
      {".5", false, true, 0.5f},
      {"1E+3", false, true, 1000.0f},
      {"   7.25   ", false, true, 7.25f},
      {"\t8", false, true, 8.0f},
      {"50 60", false, true, 50.0f},
      {"50,60", false, true, 50.0f},
      {"50\t60", false, true, 50.0f},
      {"9.75 keV from the source", false, true, 9.75f},
      {"12\r", false, true, 12.0f},
      {"0.1", false, true, 0.1f},  // the float nearest 0.1, as a typed field gives it
      {"", true, false, 0.0f},
      {"    ", true, false, 0.0f},
      {" \t \r", true, false, 0.0f},
      {"abc", false, false, 0.0f},
      {"10abc", false, false, 0.0f},
      {"1,5", false, true, 1.0f},  // a comma ends the value: no decimal comma
      {",5", false, false, 0.0f},
      {"1E", false, false, 0.0f},
      {"E2", false, false, 0.0f},
      {".", false, false, 0.0f},
      {"-", false, false, 0.0f},
      {"1.2.3", false, false, 0.0f},
      {"inf", false, false, 0.0f},
      {"nan", false, false, 0.0f},
      {"0x10", false, false, 0.0f},
      {"1E50", false, false, 0.0f},   // beyond single precision
      {"1E-50", false, false, 0.0f},  // would underflow to zero
      {"++1", false, false, 0.0f},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(std::string("line [") + c.line + "]");
    const std::optional<LineValue> value = read_line_value(c.line);
    // Fatal, because the lines below dereference value, which is empty if a line with text was
    // taken for a blank one.
    ASSERT_EQ(!value.has_value(), c.blank);
    if (c.blank) continue;
    EXPECT_EQ(value->is_number, c.is_number);
    if (c.is_number) {
      // Compared without tolerance: the result has to be the very float of the literal.
      EXPECT_EQ(value->value, c.value);
    }
  }
}

// In these cases left_out counts the positive numbers met once limit energies are kept, and
// not_positive the zeros and negative numbers. "0" followed by 1 to 130 with limit 100 gives 100
// energies, left_out 30 and not_positive 1.
struct TextCase {
  const char* description;
  std::string text;
  std::size_t limit;
  std::vector<float> energies;
  int left_out;
  int not_positive = 0;
};

TEST(ReadEnergyText, ReadsUntilTheEndOrTheFirstNonNumber) {
  // One number a line. The case cut at "103\n" holds 1 to 102, then "x" and 200: 1 to 100 are
  // kept, 101 and 102 are left out, and 200 is not counted because the reading ended at the x.
  std::string many;
  for (int i = 1; i <= 130; ++i) many += std::to_string(i) + "\n";
  std::vector<float> first_100;
  for (int i = 1; i <= 100; ++i) first_100.push_back(static_cast<float>(i));

  const TextCase cases[] = {
      {"blank line skipped", "10\n\n20.5\n1E2\n", 100, {10.0f, 20.5f, 100.0f}, 0},
      {"no final line end", "10\n20", 100, {10.0f, 20.0f}, 0},
      {"CR LF line ends", "10\r\n\r\n20.5\r\n", 100, {10.0f, 20.5f}, 0},
      {"lone CR line ends", "1\r2\r", 100, {1.0f, 2.0f}, 0},
      {"empty file", "", 100, {}, 0},
      {"only blank lines", "\n   \n\n", 100, {}, 0},
      {"third line abc", "1\n2\nabc\n3\n", 100, {1.0f, 2.0f}, 0},
      {"first line not a number", "energies\n1\n", 100, {}, 0},
      {"second value on a line ignored", "50 60\n", 100, {50.0f}, 0},
      // No energy: the computation gives NaN for them.
      {"negative and zero left out", "-5\n0\n7\n-0\n-1E-3\n", 100, {7.0f}, 0, 4},
      {"left out before the limit takes no place", "0\n" + many, 100, first_100, 30, 1},
      {"130 numbers, 100 kept", many, 100, first_100, 30},
      {"left out counted up to a non-number", many.substr(0, many.find("103\n")) + "x\n200\n", 100, first_100,
       2},
      {"limit 0", "1\n2\n", 0, {}, 2},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.description);
    const EnergyReading reading = read_energy_text(c.text, c.limit);
    EXPECT_EQ(reading.energies, c.energies);
    EXPECT_EQ(reading.left_out, c.left_out);
    EXPECT_EQ(reading.not_positive, c.not_positive);
  }
}

}  // namespace
}  // namespace kavlor
