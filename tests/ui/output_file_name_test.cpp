#include "ui/output_file_name.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/utf8_text.hpp"
#include "tests/ui/wide_name.hpp"

namespace kavlor {
namespace {

using testing::repeated;
using testing::wide_name;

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
  const NameCase cases[] = {
      {"plain name", "water", ".TXT", "NONAME.TXT", "water.TXT"},
      {"trailing blanks dropped", "water" + std::string(67, ' '), "_MFP.TXT", "NONAME_MFP.TXT",
       "water_MFP.TXT"},
      {"leading and inner blanks stay", "  sea water", ".TXT", "NONAME.TXT", "  sea water.TXT"},
      {"all-blank name", std::string(72, ' '), ".TXT", "NONAME.TXT", "NONAME.TXT"},
      {"empty name", "", "_MFP.EPS", "NONAME_MFP.EPS", "NONAME_MFP.EPS"},
      {"25 characters used whole", "abcdefghijklmnopqrstuvwxy", ".TXT", "NONAME.TXT",
       "abcdefghijklmnopqrstuvwxy.TXT"},
      {"the name is cut, never the suffix", name_70, ".TXT", "NONAME.TXT", name_70.substr(0, 64) + ".TXT"},
      {"cut alike for every suffix", name_72, "_MFP.TXT", "NONAME_MFP.TXT",
       name_72.substr(0, 64) + "_MFP.TXT"},
      {"characters counted, not bytes", wide_name, "_MFP.EPS", "NONAME_MFP.EPS", wide_name + "_MFP.EPS"},
      {"a cut keeps whole characters", repeated("水", 70), ".EPS", "NONAME.EPS", repeated("水", 64) + ".EPS"},
      {"slash cannot leave the directory", "../etc/passwd", ".TXT", "NONAME.TXT", ".._etc_passwd.TXT"},
      {"absolute path stays here", "/tmp/x", ".TXT", "NONAME.TXT", "_tmp_x.TXT"},
      {"backslash replaced too", "a\\b", ".TXT", "NONAME.TXT", "a_b.TXT"},
      {"NUL cannot cut the name", std::string("ab\0cd", 5), ".TXT", "NONAME.TXT", "ab_cd.TXT"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.description);
    const std::string name = output_file_name(c.substance_name, c.suffix, c.blank_name);
    ASSERT_EQ(character_count(name), 72u);
    EXPECT_EQ(name.substr(0, c.expected.size()), c.expected);
    EXPECT_EQ(name.find_first_not_of(' ', c.expected.size()), std::string::npos) << '[' << name << ']';
  }
}

// However long the name, .TXT, _MFP.TXT, .EPS and _MFP.EPS stay four files.
TEST(OutputFileName, TheFourOutputsOfASubstanceNeverShareAName) {
  const std::string names[] = {
      "water",
      wide_name,
      repeated("水", 30),
      std::string(72, 'a'),
      std::string(64, 'a') + "_MFP",  // a cut at 68 would make "aaaa_MFP.TXT" of it
      repeated("\U0001F600", 72),     // four bytes each
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::set<std::string> files = {
        output_file_name(name, ".TXT", "NONAME.TXT"), output_file_name(name, "_MFP.TXT", "NONAME_MFP.TXT"),
        output_file_name(name, ".EPS", "NONAME.EPS"), output_file_name(name, "_MFP.EPS", "NONAME_MFP.EPS")};
    EXPECT_EQ(files.size(), 4u);
  }
}

}  // namespace
}  // namespace kavlor
