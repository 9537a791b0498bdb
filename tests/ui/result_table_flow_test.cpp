// TABLE and HARD COPY from the main dialog: the result dialogs' grids and
// the text files, compared line by line and column by column with what the
// core computed.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/fixed_text.hpp"
#include "kit/dialogs.hpp"
#include "kit/events.hpp"
#include "kit/grids.hpp"
#include "kit/messages.hpp"
#include "kit/testing.hpp"
#include "program_flow.hpp"
#include "resources/ids/energy_dialog.hpp"
#include "resources/ids/main_panel.hpp"
#include "resources/ids/result_dialogs.hpp"
#include "ui/program_banner.hpp"

namespace kavlor::testing {
namespace {

namespace fs = std::filesystem;
using kit::driver::Script;
using namespace result_dialogs;

// Splits a file at CR LF, so "a\r\n\r\n" gives two lines, "a" and an empty one, and an empty file
// gives none. The bytes are searched as read, which makes a bare LF part of its line instead of an
// end. A last piece without CR LF is reported as a failure and left out of the result.
std::vector<std::string> file_lines(const fs::path& path) {
  const std::string text = read_file_bytes(path);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << path << ": a line without CR LF at the end";
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The iteration order of a directory is unspecified; a set makes the names comparable as a whole,
// so an unexpected extra file fails a test just like a missing one.
std::set<std::string> directory_entries() {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) names.insert(entry.path().filename().string());
  return names;
}

// Reads one number from a fixed-width line. Columns count from 1 and both ends belong to the
// field: 11 to 22 becomes substr(10, 12). The line must reach the field, as substr throws when its
// start lies past the end; expect_result_file checks the length first.
float field_value(const std::string& line, std::size_t first_column, std::size_t last_column) {
  const std::string field = line.substr(first_column - 1, last_column - first_column + 1);
  const std::size_t start = field.find_first_not_of(' ');
  // NaN compares false with everything, so after a field that could not be read the caller's
  // EXPECT_LE fails too.
  float value = NAN;
  if (start == std::string::npos) {
    ADD_FAILURE() << "empty field in [" << line << "]";
    return value;
  }
  // from_chars does not skip leading blanks, hence the start offset. The number must also run to
  // the end of the field, so a value that is not right-aligned fails.
  const auto [end, error] = std::from_chars(field.data() + start, field.data() + field.size(), value);
  EXPECT_TRUE(error == std::errc() && end == field.data() + field.size()) << "field [" << field << "]";
  return value;
}

// F9.4 keeps 4 decimals; E12.4 keeps 4 significant digits, so a written
// value is within half a unit of its fourth digit: 5e-4 of the value at most.
void expect_fixed_9_4(const std::string& line, float expected) {
  // The first term is half a unit of the fourth decimal. The second allows for float precision,
  // which matters for large energies: neighbouring floats near 9000 are about 0.001 apart, and the
  // term gives 0.0009 there.
  EXPECT_LE(std::fabs(field_value(line, 1, 9) - expected), 0.00005f + 1e-7f * std::fabs(expected)) << line;
}
void expect_exponent_12_4(const std::string& line, std::size_t first_column, float expected) {
  // The field is 12 columns wide, so one that starts at column 11 ends at column 22.
  const float written = field_value(line, first_column, first_column + 11);
  // The bound is reached at the mantissa 0.1000, where 0.00005 is 5e-4 of the value. The small
  // excess over 5e-4 leaves room for float rounding.
  EXPECT_LE(std::fabs(written - expected), 5.0001e-4f * std::fabs(expected)) << line;
  // The index first_column + 1 is the third character of the field, because first_column counts
  // from 1. The "E" follows the four digits, six characters further on.
  EXPECT_EQ(line.substr(first_column + 1, 2), "0.") << line;  // 0.dddd form, two leading blanks
  EXPECT_EQ(line.substr(first_column + 7, 1), "E") << line;
}

// The blank columns between the fields.
void expect_blanks(const std::string& line, const std::vector<std::pair<std::size_t, std::size_t>>& spans) {
  // Both ends count, so the span {23, 26} stands for four blanks from index 22.
  for (const auto& [first, last] : spans)
    EXPECT_EQ(line.substr(first - 1, last - first + 1), std::string(last - first + 1, ' ')) << line;
}

// What sets the two layouts apart.
struct Layout {
  // The title and the two heading lines are compared literally. line_length applies to the data
  // lines alone and is the last column of the last value field.
  const char* title;
  const char* heading;
  const char* units;
  std::size_t line_length;
  std::vector<std::size_t> value_columns;                   // first column of each E12.4 field
  std::vector<std::pair<std::size_t, std::size_t>> blanks;  // first and last column
};

// Energy takes columns 1 to 9 and the values 11 to 22, 27 to 38, 43 to 54 and 58 to 69. Together
// with the blank spans this accounts for each of the 69 columns, so no stray character can pass
// unnoticed. A moved field needs its blanks and the length changed with it.
const Layout coefficient_layout = {"# ATTENUATION COEFFICIENTS CALCULATED WITH",
                                   "#   ENERGY      TAU         SIGMA COHER.   SIGMA INCOHER.       MU",
                                   "#    [keV]    [cm^2/g]         [cm^2/g]      [cm^2/g]        [cm^2/g]",
                                   69,
                                   {11, 27, 43, 58},
                                   {{10, 10}, {23, 26}, {39, 42}, {55, 57}}};

// The single value column is also what tells expect_result_file to compare with mean_free_path
// instead of coefficients.
const Layout mean_free_path_layout = {"# MEAN FREE PATH CALCULATED WITH",
                                      "#   ENERGY      MEAN FREE PATH",
                                      "#    [keV]    [cm]",
                                      22,
                                      {11},
                                      {{10, 10}}};

// Checks a result file against the results: 14 header lines around the
// composition, then one data line per energy with the table's values.
void expect_result_file(const std::vector<std::string>& lines, const Layout& layout,
                        const std::string& substance_line, const std::vector<std::string>& composition,
                        const ResultArrays& results) {
  const std::size_t k = composition.size();
  const std::size_t n = results.energies.size();
  // Two elements and 25 energies make 14 + 2 + 25 = 41 lines. The check is fatal because the lines
  // are indexed below, but it leaves only this function: the calling test goes on.
  ASSERT_EQ(lines.size(), 14 + k + n);
  // Nine lines stand before the composition and five after it, which makes the 14 that the line
  // count and the data offset rely on.
  std::vector<std::string> header = {"",
                                     "",
                                     layout.title,
                                     "#" + program_banner(),
                                     "",
                                     substance_line,
                                     "",
                                     "",
                                     "#     ELEMENT    WEIGHT FRACTION"};
  header.insert(header.end(), composition.begin(), composition.end());
  header.insert(header.end(), {"", "", layout.heading, layout.units, ""});
  for (std::size_t i = 0; i < header.size(); ++i) EXPECT_EQ(lines[i], header[i]) << "line " << i + 1;

  // The number of value columns picks the source of the expected numbers.
  const bool mean_free_path = layout.value_columns.size() == 1;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& line = lines[14 + k + i];
    SCOPED_TRACE("data line " + std::to_string(i + 1));
    // Must come before the column checks, which cut fixed positions out of the line.
    ASSERT_EQ(line.size(), layout.line_length) << line;
    // F9.4 has room for 9999.9999 at most. 10000.0000 needs ten characters, and a field that is
    // too narrow is filled with asterisks, so there is no number to read back.
    if (results.energies[i] < 10000.0f)
      expect_fixed_9_4(line, results.energies[i]);
    else
      EXPECT_EQ(line.substr(0, 9), "*********");
    expect_blanks(line, layout.blanks);
    // The order of value_columns must match the order of the coefficients: column 11 holds
    // coefficients[i][0] and column 58 coefficients[i][3], the one under MU.
    for (std::size_t c = 0; c < layout.value_columns.size(); ++c)
      expect_exponent_12_4(line, layout.value_columns[c],
                           mean_free_path ? results.mean_free_path[i] : results.coefficients[i][c]);
  }
}

// Two hydrogen atoms weigh 2.016 of water's 18.015, which gives 0.112, and oxygen's 15.999 gives
// 0.888.
const std::vector<std::string> water_composition = {"#           H            0.112",
                                                    "#           O            0.888"};

using ResultTableFlow = ProgramFlow;

// The baseline flow: the dialog is inspected while it is open, inside the check step, and the file
// and the computed arrays after the program has ended. The arrays are still there because the
// fixture owns the state and run only borrows it.
TEST_F(ResultTableFlow, WaterTableAndHardCopy) {
  Script script;
  script.type(main_panel::dialog, main_panel::name_field, "water");
  define_water(script)
      .click(main_panel::dialog, main_panel::coefficient_table)
      .check("the coefficient dialog",
             [&] {
               EXPECT_EQ(kit::testing::dialog_title(coefficient_dialog), "Results");
               EXPECT_EQ(kit::testing::field_text(coefficient_dialog, substance_field), "water");
               EXPECT_EQ(kit::testing::grid_rows(coefficient_dialog, value_grid), 25);
               EXPECT_EQ(kit::testing::grid_rows(coefficient_dialog, composition_grid), 2);
               // The cell is addressed by column, then row: 1, 1 and 1, 2 are the two symbols in
               // the first column.
               EXPECT_EQ(kit::testing::grid_cell(coefficient_dialog, composition_grid, 1, 1), "H");
               EXPECT_EQ(kit::testing::grid_cell(coefficient_dialog, composition_grid, 1, 2), "O");
               EXPECT_EQ(kit::testing::grid_cell(coefficient_dialog, value_grid, 1, 1),
                         "1");  // the first default energy, keV
             })
      .click(coefficient_dialog, hard_copy_button)
      .click(coefficient_dialog, kit::OkButton)
      .click(main_panel::dialog, main_panel::exit_button);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);
  // The one message comes from HARD COPY; opening and closing the table must add none.
  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_EQ(message_summary(result.messages[0]), table_saved("water.TXT"));
  EXPECT_EQ(result.messages[0].icon, kit::InformationIcon);
  EXPECT_EQ(result.messages[0].buttons, kit::OkOnly);

  const ResultArrays& results = state->core.result_arrays;
  ASSERT_EQ(results.energies.size(), 25u);
  // The name fills a field of 20 columns, here "water" and 15 blanks.
  expect_result_file(file_lines("water.TXT"), coefficient_layout, "#SUBSTANCE: water               ",
                     water_composition, results);
  EXPECT_EQ(directory_entries(), (std::set<std::string>{"param", "water.TXT"}));
}

// Computes the paths twice in one program run, at density 1 and then 2, to show that the density
// is taken at the click and not kept from the first table. The second dialog is left by its close
// box, so both ways out are used.
TEST_F(ResultTableFlow, MeanFreePathFollowsTheDensityOfEachClick) {
  // Declared outside the script because the check step fills it during the run and the comparison
  // needs it afterwards.
  std::vector<float> first_paths;
  Script script;
  script.type(main_panel::dialog, main_panel::name_field, "water");
  define_water(script)
      .type(main_panel::dialog, main_panel::density_field, "1")
      .click(main_panel::dialog, main_panel::mean_free_path_table)
      .check("the mean-free-path dialog",
             [&] {
               EXPECT_EQ(kit::testing::dialog_title(mean_free_path_dialog), "Mean Free Path");
               EXPECT_EQ(kit::testing::grid_rows(mean_free_path_dialog, value_grid), 25);
             })
      .click(mean_free_path_dialog, hard_copy_button)
      .check("water_MFP.TXT at density 1",
             [&] {
               const ResultArrays& results = state->core.result_arrays;
               // A copy, since the second click on the table button replaces the paths in the
               // state.
               first_paths = results.mean_free_path;
               for (std::size_t i = 0; i < results.energies.size(); ++i)
                 EXPECT_FLOAT_EQ(results.mean_free_path[i], 1.0f / results.coefficients[i][3]);
               // The file has to be read inside the run, as the second HARD COPY writes to the
               // same name.
               expect_result_file(file_lines("water_MFP.TXT"), mean_free_path_layout,
                                  "#SUBSTANCE: water               ", water_composition, results);
             })
      .click(mean_free_path_dialog, kit::OkButton)
      .type(main_panel::dialog, main_panel::density_field, "2")
      .click(main_panel::dialog, main_panel::mean_free_path_table)
      .click(mean_free_path_dialog, hard_copy_button)
      .close_box(mean_free_path_dialog)
      .click(main_panel::dialog, main_panel::exit_button);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);
  ASSERT_EQ(result.messages.size(), 2u);
  EXPECT_EQ(message_summary(result.messages[1]), table_saved("water_MFP.TXT"));

  // The second file replaced the first, with the paths of density 2.
  const ResultArrays& results = state->core.result_arrays;
  // Also fails if the check step never filled first_paths, in which case the loop below would pass
  // without comparing anything.
  ASSERT_EQ(first_paths.size(), results.mean_free_path.size());
  // Twice the density halves the path at each energy.
  for (std::size_t i = 0; i < first_paths.size(); ++i)
    EXPECT_FLOAT_EQ(results.mean_free_path[i], first_paths[i] / 2);
  expect_result_file(file_lines("water_MFP.TXT"), mean_free_path_layout, "#SUBSTANCE: water               ",
                     water_composition, results);
}

// The density field as the panel starts it, zero of either sign, and emptied:
// an empty field gives no density at all and is refused like a zero.
TEST_F(ResultTableFlow, DensityZeroOrNoneShowsOnlyItsMessage) {
  // The optional keeps two cases apart that an empty string alone would merge: a field left as the
  // panel shows it, and a field whose text was typed away.
  struct Case {
    const char* name;
    std::optional<std::string> typed;  // nullopt: the field is never touched
  };
  const Case cases[] = {{"untouched", std::nullopt}, {"0", "0"}, {"-0", "-0"}, {"emptied", ""}};
  for (const Case& c : cases)
    for (int button : {main_panel::mean_free_path_table, main_panel::mean_free_path_plot}) {
      SCOPED_TRACE(std::string(c.name) + ", button " + std::to_string(button));
      // Four cases with two buttons give eight runs in one test, and each starts from a new state
      // so that nothing computed or shown by the run before can affect it.
      state = std::make_unique<ProgramState>();
      Script script;
      define_water(script);
      if (c.typed) script.type(main_panel::dialog, main_panel::density_field, *c.typed);
      script.click(main_panel::dialog, button)
          .check("no result dialog, no plot window",
                 [&] {
                   EXPECT_FALSE(kit::testing::dialog_loaded(mean_free_path_dialog));
                   // Both buttons are held to the same three conditions, so a plot request may not
                   // leave a table behind, nor a table request a plot window. The step must
                   // precede the exit, while the program is still running.
                   EXPECT_EQ(state->plot_windows.count, 0);
                   EXPECT_TRUE(state->table_source.empty());
                 })
          .click(main_panel::dialog, main_panel::exit_button);
      const FlowResult result = run(std::move(script));
      EXPECT_EQ(result.status, 0);
      // Exactly one message, so the refusal is neither silent nor repeated.
      ASSERT_EQ(result.messages.size(), 1u);
      EXPECT_EQ(message_summary(result.messages[0]), "Error!|density cannot be 0!");
      EXPECT_EQ(result.messages[0].icon, kit::ExclamationIcon);
      EXPECT_EQ(result.messages[0].buttons, kit::OkOnly);
    }
}

// One name as typed, with the file name and the substance line it must lead to. The two differ:
// the file name replaces certain characters, the line shows the name as typed.
struct FileNameCase {
  const char* description;
  std::string typed_name;  // empty: the field is never changed
  int button;              // coefficient_table or mean_free_path_table
  std::string file;
  std::string substance_line;
};

TEST_F(ResultTableFlow, FilesAreNamedAfterTheSubstanceInTheWorkingDirectory) {
  // A slash or backslash becomes an underscore, so "../../up" turns into ".._.._up" and names a
  // file here instead of a path. All 25 letters of the long name reach the file name, but the
  // substance line holds 20 and ends at "t". An empty name gives NONAME as the file, while the
  // line stays blank.
  const FileNameCase cases[] = {
      {"blank name", "", main_panel::coefficient_table, "NONAME.TXT", "#SUBSTANCE:                     "},
      {"blank name, mean free path", "", main_panel::mean_free_path_table, "NONAME_MFP.TXT",
       "#SUBSTANCE:                     "},
      {"25 characters", "abcdefghijklmnopqrstuvwxy", main_panel::coefficient_table,
       "abcdefghijklmnopqrstuvwxy.TXT", "#SUBSTANCE: abcdefghijklmnopqrst"},
      {"a slash stays in the directory", "salt/water", main_panel::coefficient_table, "salt_water.TXT",
       "#SUBSTANCE: salt/water          "},
      {"a path upwards stays here", "../../up", main_panel::mean_free_path_table, ".._.._up_MFP.TXT",
       "#SUBSTANCE: ../../up            "},
      {"a backslash too", "a\\b", main_panel::coefficient_table, "a_b.TXT",
       "#SUBSTANCE: a\\b                 "},
  };
  for (const FileNameCase& c : cases) {
    SCOPED_TRACE(c.description);
    // Clears the files of the case before, since the directory is compared as a whole below. The
    // param link must stay: the fixture makes it once, in its constructor, and each run needs the
    // data.
    for (const auto& entry : fs::directory_iterator("."))
      if (entry.path().filename() != "param") fs::remove(entry.path());
    state = std::make_unique<ProgramState>();
    const int dialog = c.button == main_panel::coefficient_table ? coefficient_dialog : mean_free_path_dialog;
    Script script;
    if (!c.typed_name.empty()) script.type(main_panel::dialog, main_panel::name_field, c.typed_name);
    // The density is typed for each case because the mean-free-path button refuses zero; the
    // coefficient cases do not depend on it.
    define_water(script)
        .type(main_panel::dialog, main_panel::density_field, "1")
        .click(main_panel::dialog, c.button)
        .click(dialog, hard_copy_button)
        .click(dialog, kit::OkButton)
        .click(main_panel::dialog, main_panel::exit_button);
    const FlowResult result = run(std::move(script));
    EXPECT_EQ(result.status, 0);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(message_summary(result.messages[0]), table_saved(c.file));
    EXPECT_EQ(directory_entries(), (std::set<std::string>{"param", c.file}));
    const std::vector<std::string> lines = file_lines(c.file);
    // Guards lines[5], the sixth header line, which holds the substance.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[5], c.substance_line);
  }
}

// Two clicks on HARD COPY against a write-protected file must give two warnings, which shows that
// the first refusal left the dialog open and its button working.
TEST_F(ResultTableFlow, ReadOnlyTargetKeepsItsContentAndTheDialogStaysOpen) {
  write_file_bytes("water.TXT", "an earlier table\r\n");
  // Replaces the permissions with read bits alone; it has to follow the writing of the file.
  fs::permissions("water.TXT", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  Script script;
  script.type(main_panel::dialog, main_panel::name_field, "water");
  define_water(script)
      .click(main_panel::dialog, main_panel::coefficient_table)
      .click(coefficient_dialog, hard_copy_button)
      .check("the dialog stays open", [] { EXPECT_TRUE(kit::testing::dialog_loaded(coefficient_dialog)); })
      .click(coefficient_dialog, hard_copy_button)
      .click(coefficient_dialog, kit::OkButton)
      .click(main_panel::dialog, main_panel::exit_button);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);
  ASSERT_EQ(result.messages.size(), 2u);
  for (const kit::driver::RecordedMessage& message : result.messages) {
    EXPECT_EQ(message_summary(message), "Warning!|Cannot write water.TXT: the file is read-only");
    EXPECT_EQ(message.icon, kit::ExclamationIcon);
  }
  EXPECT_EQ(read_file_bytes("water.TXT"), "an earlier table\r\n");
  EXPECT_EQ(directory_entries(), (std::set<std::string>{"param", "water.TXT"}));
  // Gives the write permission back, as some platforms, Windows among them, refuse to delete a
  // read-only file.
  fs::permissions("water.TXT", fs::perms::owner_all);
}

// Exceeds the limits of both grids in one run. The dialog shows the first 100 energies and the
// first 10 elements, while the file must hold each energy and all 12 elements.
TEST_F(ResultTableFlow, GridsKeepTheirFirstRowsAndTheFileHoldsAll) {
  // 12 elements, lead's edges and 100 energies of the user's: more than 100
  // result energies. 12000 keV is too wide for the energy column.
  std::string energies;
  // Gives 9.5 to 940.5 in steps of 9.5, which is 99 energies; the 12000 added below makes 100, the
  // maximum the main dialog states.
  for (int i = 1; i <= 99; ++i) energies += std::to_string(i * 9.5) + "\n";
  energies += "12000\n";
  write_file_bytes("energies.dat", energies);

  Script script;
  // The name is typed before the formula: the argument is evaluated first and hands the same
  // script on by reference.
  define_formula(script.type(main_panel::dialog, main_panel::name_field, "twelve"), "HPbBeBCNOFNaMgAlSi")
      .click(main_panel::dialog, main_panel::custom_energies)
      .click(main_panel::dialog, main_panel::by_file)
      .click(main_panel::dialog, main_panel::browse_button)
      .file_answer((scratch.path() / "energies.dat").string())
      .click(main_panel::dialog, main_panel::coefficient_table)
      .check("the grids keep 100 and 10 rows",
             [&] {
               EXPECT_GT(state->core.result_arrays.energies.size(), 140u);
               EXPECT_EQ(kit::testing::grid_rows(coefficient_dialog, value_grid), 100);
               EXPECT_EQ(kit::testing::grid_rows(coefficient_dialog, composition_grid), 10);
               // Mg is the tenth element in the formula's order, so the composition grid ends
               // there and Al and Si appear in the file alone.
               EXPECT_EQ(kit::testing::grid_cell(coefficient_dialog, composition_grid, 1, 10), "Mg");
             })
      .click(coefficient_dialog, hard_copy_button)
      .click(coefficient_dialog, hard_copy_button)
      .click(coefficient_dialog, kit::OkButton)
      .click(main_panel::dialog, main_panel::exit_button);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);
  ASSERT_EQ(result.messages.size(), 3u);  // the reading, then each HARD COPY
  EXPECT_EQ(message_summary(result.messages[1]), table_saved("twelve.TXT"));
  EXPECT_EQ(message_summary(result.messages[2]), table_saved("twelve.TXT"));

  const Substance& substance = state->substance;
  // Fatal, as the loop below reads twelve symbols and fractions by index.
  ASSERT_EQ(substance.element_count, 12);
  std::vector<std::string> composition;
  for (int i = 0; i < 12; ++i) {
    char fraction[16];
    // A fraction such as 0.112 becomes " 0.112", six characters, so the buffer has ample room.
    std::snprintf(fraction, sizeof fraction, "%6.3f",
                  substance.weight_fractions[static_cast<std::size_t>(i)]);
    // The symbol is padded to two characters, "H " or "Pb", to keep the fractions in one column.
    // For hydrogen this gives the same spacing as in water_composition.
    composition.push_back("#           " + pad(substance.symbols[static_cast<std::size_t>(i)], 2) +
                          std::string(10, ' ') + fraction);
  }
  const ResultArrays& results = state->core.result_arrays;
  // The largest energy comes last, so the file's final line is the one with asterisks.
  EXPECT_EQ(results.energies.back(), 12000.0f);
  expect_result_file(file_lines("twelve.TXT"), coefficient_layout, "#SUBSTANCE: twelve              ",
                     composition, results);
}

// Takes the smallest energy that no longer fits F9.4. The grid has no such width and must show
// 10000, while the file shows asterisks in its place.
TEST_F(ResultTableFlow, EnergiesOfTenThousandKevShowInTheGridButNotInTheFile) {
  std::string last_cell;
  Script script;
  script.type(main_panel::dialog, main_panel::name_field, "water");
  define_water(script)
      .click(main_panel::dialog, main_panel::custom_energies)
      .click(main_panel::dialog, main_panel::enter_button)
      .cell(energy_dialog::dialog, energy_dialog::grid, 2, 1, "10000")
      .click(energy_dialog::dialog, kit::OkButton)
      .click(main_panel::dialog, main_panel::coefficient_table)
      .check("the grid", [&] { last_cell = kit::testing::grid_cell(coefficient_dialog, value_grid, 1, 26); })
      .click(coefficient_dialog, hard_copy_button)
      .click(coefficient_dialog, kit::OkButton)
      .click(main_panel::dialog, main_panel::exit_button);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(last_cell, "10000");
  const ResultArrays& results = state->core.result_arrays;
  ASSERT_EQ(results.energies.size(), 26u);
  EXPECT_EQ(results.energies.back(), 10000.0f);
  expect_result_file(file_lines("water.TXT"), coefficient_layout, "#SUBSTANCE: water               ",
                     water_composition, results);
  EXPECT_EQ(file_lines("water.TXT").back().substr(0, 9), "*********");
}

// With the table open, clicks on the main dialog's buttons must have no effect, yet Esc sent to
// that dialog closes the table. The final click on Exit works only because the table is gone by
// then.
TEST_F(ResultTableFlow, MainPanelWaitsWhileTheDialogIsOpenAndItsEscCloses) {
  Script script;
  define_water(script)
      .click(main_panel::dialog, main_panel::coefficient_table)
      .click(main_panel::dialog, main_panel::about_button)  // About: discarded while the table is open
      .click(main_panel::dialog, main_panel::mean_free_path_table)
      .check("still the one table",
             [] {
               EXPECT_TRUE(kit::testing::dialog_loaded(coefficient_dialog));
               EXPECT_FALSE(kit::testing::dialog_loaded(about_dialog::dialog));
               EXPECT_FALSE(kit::testing::dialog_loaded(mean_free_path_dialog));
             })
      .escape(main_panel::dialog)  // push button 2 from the main dialog ends the table, not the program
      .check("table closed", [] { EXPECT_FALSE(kit::testing::dialog_loaded(coefficient_dialog)); })
      .click(main_panel::dialog, main_panel::exit_button);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);
  // The density was never typed, so a mean-free-path click that got through would have brought the
  // message that it cannot be 0. An empty list confirms that the click was dropped.
  EXPECT_TRUE(result.messages.empty());
}

}  // namespace
}  // namespace kavlor::testing
