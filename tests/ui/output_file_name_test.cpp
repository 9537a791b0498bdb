/*
 * Checks how an output file gets its name: the substance name without trailing blanks plus a
 * suffix, or a ready name when the substance has none. The result has a fixed length of 72, so a
 * long name pushes the suffix out. Slashes, backslashes and NUL characters become underscores,
 * which keeps the file in the working directory and its name whole.
 */
#include "ui/output_file_name.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kavlor {
namespace {

// blank_name replaces the name and the suffix together, so it carries its own extension.
struct NameCase {
  const char* description;
  std::string substance_name;
  const char* suffix;
  const char* blank_name;
  std::string expected;  // without its trailing blanks
};

TEST(OutputFileName, NamesTheFileAfterTheSubstance) {
  const std::string name_72(72, 'a');
  const std::string name_70(70, 'b');
  // The cut comes after joining: 70 characters and ".TXT" make 74, of which the last two are lost,
  // leaving ".T".
  const NameCase cases[] = {
      {"plain name", "water", ".TXT", "NONAME.TXT", "water.TXT"},
      {"trailing blanks dropped", "water" + std::string(67, ' '), "_MFP.TXT", "NONAME_MFP.TXT",
       "water_MFP.TXT"},
      {"leading and inner blanks stay", "  sea water", ".TXT", "NONAME.TXT", "  sea water.TXT"},
      {"all-blank name", std::string(72, ' '), ".TXT", "NONAME.TXT", "NONAME.TXT"},
      {"empty name", "", "_MFP.EPS", "NONAME_MFP.EPS", "NONAME_MFP.EPS"},
      {"25 characters used whole", "abcdefghijklmnopqrstuvwxy", ".TXT", "NONAME.TXT",
       "abcdefghijklmnopqrstuvwxy.TXT"},
      {"cut to 72: suffix partly lost", name_70, ".TXT", "NONAME.TXT", name_70 + ".T"},
      {"cut to 72: suffix wholly lost", name_72, ".TXT", "NONAME.TXT", name_72},
      {"slash cannot leave the directory", "../etc/passwd", ".TXT", "NONAME.TXT", ".._etc_passwd.TXT"},
      {"absolute path stays here", "/tmp/x", ".TXT", "NONAME.TXT", "_tmp_x.TXT"},
      {"backslash replaced too", "a\\b", ".TXT", "NONAME.TXT", "a_b.TXT"},
      {"NUL cannot cut the name", std::string("ab\0cd", 5), ".TXT", "NONAME.TXT", "ab_cd.TXT"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.description);
    const std::string name = output_file_name(c.substance_name, c.suffix, c.blank_name);
    ASSERT_EQ(name.size(), 72u);
    EXPECT_EQ(name.substr(0, c.expected.size()), c.expected);
    // Everything behind the expected part must be blank; "water.TXT" is followed by 63 blanks.
    EXPECT_EQ(name.find_first_not_of(' ', c.expected.size()), std::string::npos) << '[' << name << ']';
  }
}

}  // namespace
}  // namespace kavlor
