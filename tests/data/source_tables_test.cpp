// The first three steps of tools/make-data.sh: exporting the Debian tables,
// fitting what McMaster lacks and choosing the jump ratios reproduce the
// committed text of data/, so that the committed param/ really follows from
// the named packages.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support.hpp"
#include "tools/text_table.hpp"

namespace kavlor::data {
namespace {

namespace fs = std::filesystem;
using kavlor::testing::read_file_bytes;
using kavlor::testing::source_dir;

// The shell that runs the command also handles the redirection of standard error used further
// down.
int run(const std::string& command) {
  return std::system(command.c_str());
}
std::string quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

// Same rows and words; numbers equal to `relative` (the fits' last digits
// follow the platform's log and exp).
void expect_same_table(const fs::path& made, const fs::path& committed, double relative) {
  // A failed ASSERT leaves only this helper, not the test that called it, so a caller's next
  // comparison still runs.
  const TextTable a = read_text_table(made);
  const TextTable b = read_text_table(committed);
  // Equal row counts here, and equal field counts below, are what allow one index to serve both
  // tables.
  ASSERT_EQ(a.rows().size(), b.rows().size()) << made;
  for (std::size_t r = 0; r < a.rows().size(); ++r) {
    const TableRow& x = a.rows()[r];
    const TableRow& y = b.rows()[r];
    ASSERT_EQ(x.fields.size(), y.fields.size()) << made << " line " << x.line_number;
    for (std::size_t f = 0; f < x.fields.size(); ++f) {
      // Words and identical numbers end here. Fields that differ must both read as numbers, so a
      // changed symbol or edge name does not pass as a small deviation.
      if (x.fields[f] == y.fields[f]) continue;
      const double u = a.number(x, f);
      const double v = b.number(y, f);
      // The tolerance scales with the committed value: 2.0 at 1e-9 allows 2e-9. A committed 0
      // allows no deviation at all.
      EXPECT_NEAR(u, v, relative * std::abs(v)) << made << " line " << x.line_number << " field " << f + 1;
    }
  }
}

TEST(ExportTables, GivesTheCommittedTablesAgain) {
  const kavlor::testing::ScratchDirectory scratch;
  fs::create_directory("data");
  ASSERT_EQ(run(quoted(KAVLOR_PERL) + " " + quoted(source_dir() / "tools" / "export_tables.pl") + " data"),
            0);
  for (const char* name : {"mcmaster_elements.txt", "mcmaster_fits.txt", "elam_elements.txt",
                           "elam_edges.txt", "elam_lines.txt", "cromer_mann.txt"}) {
    SCOPED_TRACE(name);
    // These tables are compared byte for byte, with no tolerance as for the fitted ones.
    EXPECT_TRUE(read_file_bytes(fs::path("data") / name) == read_file_bytes(source_dir() / "data" / name));
  }
}

TEST(FitMissingElements, GivesTheCommittedFitsAgain) {
  const kavlor::testing::ScratchDirectory scratch;
  fs::create_directory("data");
  // Only the tool's inputs are copied. With the whole of data/ in place, a tool that wrote nothing
  // would be compared with its own committed output and pass.
  for (const char* name :
       {"elam_elements.txt", "elam_edges.txt", "fitted_elements.txt", "mcmaster_fits.txt"}) {
    fs::copy(source_dir() / "data" / name, fs::path("data") / name);
  }
  ASSERT_EQ(run(quoted(KAVLOR_FIT_MISSING_ELEMENTS) + " data"), 0);
  expect_same_table("data/xraylib_fits.txt", source_dir() / "data" / "xraylib_fits.txt", 1e-9);
  // Residuals get a much wider tolerance than the fits, 1e-3 against 1e-9.
  expect_same_table("data/xraylib_fit_residuals.txt", source_dir() / "data" / "xraylib_fit_residuals.txt",
                    1e-3);
}

TEST(ChooseJumpRatios, GivesTheCommittedRatiosAgain) {
  const kavlor::testing::ScratchDirectory scratch;
  fs::copy(source_dir() / "data", "data");
  // Removed so that the table compared below can only be one the tool has just made.
  fs::remove("data/xraylib_jump_ratios.txt");
  ASSERT_EQ(run(quoted(KAVLOR_CHOOSE_JUMP_RATIOS) + " data"), 0);
  expect_same_table("data/xraylib_jump_ratios.txt", source_dir() / "data" / "xraylib_jump_ratios.txt", 1e-9);
}

TEST(DataTools, AMissingTableStopsEachWithTheTablesName) {
  struct Case {
    const char* tool;
    const char* message;
    const char* made;
  };
  const Case cases[] = {
      {KAVLOR_FIT_MISSING_ELEMENTS, "fit_missing_elements: data/elam_elements.txt: cannot be opened\n",
       "data/xraylib_fits.txt"},
      {KAVLOR_CHOOSE_JUMP_RATIOS, "choose_jump_ratios: data/elam_elements.txt: cannot be opened\n",
       "data/xraylib_jump_ratios.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    const kavlor::testing::ScratchDirectory scratch;
    // The directory exists but is empty, so the failure comes from the first table each tool
    // opens, data/elam_elements.txt in both cases.
    fs::create_directory("data");
    EXPECT_NE(run(quoted(c.tool) + " data 2> message.txt"), 0);
    // The whole of standard error must match, including the tool's name in front and the final
    // newline; any extra output fails.
    EXPECT_EQ(read_file_bytes("message.txt"), c.message);
    EXPECT_FALSE(fs::exists(c.made));
  }
}

}  // namespace
}  // namespace kavlor::data
