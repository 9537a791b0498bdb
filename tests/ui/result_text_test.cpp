/*
 * Tests the printed result tables, the program banner inside them and the file names that go with
 * them. The layout tests fill a ResultArrays by hand, let prepare_table_source turn it into a
 * TableSource for one mode, and pass that with a Substance and the energies to result_text.
 * crlf_lines then cuts the text into lines and checks the line ends on the way, so the comparisons
 * work on whole lines. The numbers are chosen for how they print, not for their physics.
 */
#include "ui/result_text.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/fixed_text.hpp"
#include "core/utf8_text.hpp"
#include "kavlor_version.hpp"
#include "tests/ui/wide_name.hpp"
#include "ui/program_banner.hpp"
#include "ui/result_file_name.hpp"

namespace kavlor {
namespace {

using testing::repeated;
using testing::wide_name;

// Splits at CR LF and checks that every line ends with it and nothing follows the last.
std::vector<std::string> crlf_lines(const std::string& text) {
  // Two CR LF pairs in a row give an empty string, so blank lines keep their place and the tests
  // can index lines by position. The checks are EXPECT because Google Test's ASSERT cannot be used
  // in a function that returns a value.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "last line without CR LF";
    // Without this break, end + 2 would wrap from npos round to 1 and the loop would start over
    // near the beginning of the text. The unfinished rest is reported above but not added to the
    // lines.
    if (end == std::string::npos) break;
    const std::string line = text.substr(start, end - start);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "stray line end in [" << line << "]";
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

Substance two_element_substance(std::string_view name) {
  Substance water;
  water.name = pad(name, name_length);
  water.element_count = 2;
  water.atomic_numbers[0] = 1;
  water.atomic_numbers[1] = 8;
  water.symbols[0] = "H ";
  water.symbols[1] = "O ";
  water.weight_fractions[0] = 0.111894f;
  water.weight_fractions[1] = 0.888106f;
  return water;
}

void expect_lines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  // ASSERT returns from this helper only, which keeps the loop from indexing past the shorter
  // list; the calling test goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
}

// The expected lines are written out in full, blanks counted from the
// layout's column table, so that a shifted field shows as a changed line.
TEST(ResultText, CoefficientLayout) {
  ResultArrays results;
  // Energies print with four decimals in nine characters: 1000.0000 just fills the field, while
  // 10000.0000 needs ten and comes out as asterisks.
  results.energies = {1.0f, 1000.0f, 10000.0f};
  // Each row is tau, coherent, incoherent, mu. The printed mantissa lies below 1 and has four
  // digits, so 0.99996 rounds up to 1.0000 and becomes 0.1000E+01, 99999 becomes 0.1000E+06 in the
  // same way, and 1e-30 shows as 0.1000E-29.
  results.coefficients = {{4065.0f, 0.001234f, 0.99996f, 0.0f},
                          {1.0f, 0.5f, 12345678.0f, -0.25f},
                          {1e-30f, 1e30f, 0.00005f, 99999.0f}};
  TableSource table;
  prepare_table_source(coefficients_mode, results, table);

  const std::string text = result_text(two_element_substance("water"), table, results.energies);
  expect_lines(crlf_lines(text), {
                                     "",
                                     "",
                                     "# ATTENUATION COEFFICIENTS CALCULATED WITH",
                                     "#" + program_banner(),
                                     "",
                                     "#SUBSTANCE: water               ",
                                     "",
                                     "",
                                     "#     ELEMENT    WEIGHT FRACTION",
                                     "#           H            0.112",
                                     "#           O            0.888",
                                     "",
                                     "",
                                     "#   ENERGY      TAU         SIGMA COHER.   SIGMA INCOHER.       MU",
                                     "#    [keV]    [cm^2/g]         [cm^2/g]      [cm^2/g]        [cm^2/g]",
                                     "",
                                     "   1.0000   0.4065E+04      0.1234E-02      0.1000E+01     0.0000E+00",
                                     "1000.0000   0.1000E+01      0.5000E+00      0.1235E+08    -0.2500E+00",
                                     "*********   0.1000E-29      0.1000E+31      0.5000E-04     0.1000E+06",
                                 });
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST(ResultText, MeanFreePathLayout) {
  ResultArrays results;
  // As a float, 9999.99995 is exactly 10000, because neighbouring floats there are about 0.001
  // apart. The energy therefore overflows its nine characters and prints as asterisks.
  results.energies = {0.5f, 9999.99995f, 150.0f};
  results.coefficients = {{0, 0, 0, 2.0f}, {0, 0, 0, 4.0f}, {0, 0, 0, 0.0f}};
  // The last path, -3 beside a fourth coefficient of 0, is no reciprocal of it. The expected
  // -0.3000E+01 thus shows that the table prints the stored path instead of working it out.
  results.mean_free_path = {0.5f, 0.25f, -3.0f};
  TableSource table;
  prepare_table_source(mean_free_path_mode, results, table);

  Substance lead;
  lead.name = pad("", name_length);
  lead.element_count = 1;
  lead.atomic_numbers[0] = 82;
  lead.symbols[0] = "Pb";
  lead.weight_fractions[0] = 1.0f;

  expect_lines(crlf_lines(result_text(lead, table, results.energies)), {
                                                                           "",
                                                                           "",
                                                                           "# MEAN FREE PATH CALCULATED WITH",
                                                                           "#" + program_banner(),
                                                                           "",
                                                                           "#SUBSTANCE:                     ",
                                                                           "",
                                                                           "",
                                                                           "#     ELEMENT    WEIGHT FRACTION",
                                                                           "#           Pb           1.000",
                                                                           "",
                                                                           "",
                                                                           "#   ENERGY      MEAN FREE PATH",
                                                                           "#    [keV]    [cm]",
                                                                           "",
                                                                           "   0.5000   0.5000E+00",
                                                                           "*********   0.2500E+00",
                                                                           " 150.0000  -0.3000E+01",
                                                                       });
}

struct NameCase {
  const char* description;
  std::string name;
  std::string substance_line;
};

TEST(ResultText, BannerAndSubstanceLinesHaveFixedLengths) {
  // The line shows 20 characters of the name whatever their bytes: 20 of the three-byte characters
  // take 60 bytes, and five two-byte ones are followed by 15 blanks.
  const NameCase cases[] = {
      {"25 characters: the first 20 shown", "abcdefghijklmnopqrstuvwxy", "#SUBSTANCE: abcdefghijklmnopqrst"},
      {"leading blanks stay", "  sea water", "#SUBSTANCE:   sea water         "},
      {"all 72 used", std::string(72, 'x'), "#SUBSTANCE: " + std::string(20, 'x')},
      {"characters counted, not bytes: 24 of 3 bytes", wide_name, "#SUBSTANCE: " + repeated("水", 20)},
      {"short wide name blank-filled", repeated("ä", 5),
       "#SUBSTANCE: " + repeated("ä", 5) + std::string(15, ' ')},
  };
  ResultArrays results;
  results.energies = {1.0f};
  results.coefficients = {{1, 1, 1, 3}};
  TableSource table;
  prepare_table_source(coefficients_mode, results, table);
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.description);
    const std::vector<std::string> lines =
        crlf_lines(result_text(two_element_substance(c.name), table, results.energies));
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[3].size(), 73u);
    EXPECT_EQ(lines[5], c.substance_line);
    // The heading takes 12 characters and the name 20. The size in bytes would differ between the
    // cases, 72 for the wide name against 32 for plain ASCII.
    EXPECT_EQ(character_count(lines[5]), 32u);
  }
}

TEST(ResultText, EveryCompositionEntryAndEveryRowIsWritten) {
  Substance many;
  many.element_count = 12;
  for (int i = 0; i < 12; ++i) {
    many.atomic_numbers[i] = i + 1;
    many.symbols[i] = "X" + std::string(1, static_cast<char>('a' + i));
    many.weight_fractions[i] = 1.0f / 12;
  }
  ResultArrays results;
  for (int i = 1; i <= 140; ++i) {
    results.energies.push_back(static_cast<float>(i));
    results.coefficients.push_back({1, 2, 3, 6});
  }
  TableSource table;
  prepare_table_source(coefficients_mode, results, table);
  const std::vector<std::string> lines = crlf_lines(result_text(many, table, results.energies));
  // Nine header lines stand before the composition and five after it, so the elements take
  // lines[9] to lines[20] and the first energy row is lines[26].
  ASSERT_EQ(lines.size(), 14u + 12u + 140u);  // 14 header lines
  EXPECT_EQ(lines[9], "#           Xa           0.083");
  EXPECT_EQ(lines[20], "#           Xl           0.083");
  EXPECT_EQ(lines.back().substr(0, 9), " 140.0000");
}

TEST(ProgramBanner, NamesTheProgramInSeventyTwoCharacters) {
  const std::string& banner = program_banner();
  EXPECT_EQ(banner.size(), 72u);
  // rfind with position 0 can match only at the start, so this is a prefix test. The blank after
  // the version keeps a longer number, such as 1.20 for 1.2, from passing.
  EXPECT_EQ(banner.rfind("Kavlor v" KAVLOR_VERSION " ", 0), 0u);
  // Shown trimmed in the About dialog's one-line field, which holds about 40 characters.
  EXPECT_LE(trim_trailing(banner).size(), 40u);
}

TEST(ResultText, FileNamingFollowsTheLayout) {
  ResultArrays results;
  results.energies = {1.0f};
  results.coefficients = {{1, 1, 1, 3}};
  results.mean_free_path = {0.3f};
  TableSource table;
  prepare_table_source(coefficients_mode, results, table);
  EXPECT_EQ(result_file_naming(table.kind(), ".TXT").suffix, ".TXT");
  EXPECT_EQ(result_file_naming(table.kind(), ".TXT").blank_name, "NONAME.TXT");
  // The same TableSource is prepared again, and its kind must follow the newer mode: both the
  // suffix and the name used for a blank one gain _MFP before the extension.
  prepare_table_source(mean_free_path_mode, results, table);
  EXPECT_EQ(result_file_naming(table.kind(), ".TXT").suffix, "_MFP.TXT");
  EXPECT_EQ(result_file_naming(table.kind(), ".TXT").blank_name, "NONAME_MFP.TXT");
}

}  // namespace
}  // namespace kavlor
