// make_param: the committed data/ gives the committed param/ byte for byte,
// and a damaged table stops the build with a message naming table, line and
// token instead of writing wrong files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "test_support.hpp"
#include "tools/data_set.hpp"
#include "tools/param_files.hpp"
#include "tools/text_table.hpp"

namespace kavlor::data {
namespace {

namespace fs = std::filesystem;
using kavlor::testing::read_file_bytes;
using kavlor::testing::source_dir;
using kavlor::testing::write_file_bytes;

constexpr const char* param_files[] = {"param.bin", "quilvane.bin", "edges.bin", "lines.bin", "pelsik.bin"};

// Goes through the shell, which is what makes the "2> message.txt" in some commands work. The
// callers compare the result only with 0, since the value for a failed command depends on the
// platform.
int run(const std::string& command) {
  return std::system(command.c_str());
}

// Single quotes keep a path with spaces one shell word; the path itself must hold no single quote.
std::string quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

// The tool gets the committed data/ as its input and a relative output directory, so the files
// under test land away from the committed ones they are compared with.
TEST(MakeParam, RebuildsTheCommittedFilesByteForByte) {
  const kavlor::testing::ScratchDirectory scratch;
  ASSERT_EQ(run(quoted(KAVLOR_MAKE_PARAM) + " " + quoted(source_dir() / "data") + " param"), 0);
  for (const char* name : param_files) {
    SCOPED_TRACE(name);
    const std::string committed = read_file_bytes(source_dir() / "param" / name);
    // An empty committed file would match an empty rebuilt one, so this has to fail before the
    // comparison.
    ASSERT_FALSE(committed.empty());
    // Compared inside EXPECT_TRUE rather than with EXPECT_EQ, which would print both binary
    // contents on a mismatch.
    EXPECT_TRUE(read_file_bytes(fs::path("param") / name) == committed)
        << "param/" << name << " differs from data/";
  }
}

TEST(MakeParam, ADamagedTableFailsTheBuildAndSaysWhy) {
  const kavlor::testing::ScratchDirectory scratch;
  fs::copy(source_dir() / "data", "data");
  write_file_bytes("data/cromer_mann.txt", read_file_bytes("data/cromer_mann.txt") + "26 Fe 1 2 3\n");
  EXPECT_NE(run(quoted(KAVLOR_MAKE_PARAM) + " data param 2> message.txt"), 0);
  EXPECT_NE(
      read_file_bytes("message.txt").find("data/cromer_mann.txt line 96: 5 fields where 11 are expected"),
      std::string::npos)
      << read_file_bytes("message.txt");
  // The exit status alone would not show whether a file had been written before the damage was
  // noticed.
  EXPECT_FALSE(fs::exists("param/param.bin"));
}

// One edit of a copy of data/ and the message it must give. "{line}" stands
// for the number of the appended line.
struct DamagedTable {
  const char* file;
  // Compared with the start of the line, so the trailing space matters: "26 Fe " takes every row
  // of iron, "26 Fe L " only its L row.
  const char* remove_rows_starting;  // nullptr: remove nothing
  // Written without a newline, which the test adds. Null and "" mean different things here, so
  // test for null before looking at the first character.
  const char* append_row;            // nullptr: append nothing; "": delete the file
  const char* message;
};

// A case that both removes and appends replaces a row: "26 Fe L " goes and "26 Fe L 1 2 3 0.5"
// comes, so the reader meets the surplus fourth coefficient and not a second L fit. Cases that
// only remove rows, or delete the file, expect a message without a line number, as there is no
// offending row to point to.
const DamagedTable damaged_tables[] = {
    {"mcmaster_fits.txt", nullptr, "26 Fe Q 1 2 3 4",
     "data/mcmaster_fits.txt line {line}: 'Q' is not a fit (K, L, M, N, SC, SI)"},
    {"mcmaster_fits.txt", nullptr, "26 Fe K 1 2 3 4",
     "data/mcmaster_fits.txt line {line}: a second K fit of element 26"},
    {"mcmaster_fits.txt", "26 Fe L ", "26 Fe L 1 2 3 0.5",
     "data/mcmaster_fits.txt line {line}: term a3 is 0.5, but the L fit has 3 terms"},
    {"mcmaster_fits.txt", "26 Fe K ", "26 Fe K 1 2 3 4,5",
     "data/mcmaster_fits.txt line {line}: '4,5' is not a finite number"},
    {"mcmaster_fits.txt", "26 Fe SI ", nullptr, "data/mcmaster_fits.txt: element 26 has no SI fit"},
    {"mcmaster_fits.txt", "26 Fe ", nullptr,
     "element 26 (Fe) has no fits in data/mcmaster_fits.txt or data/xraylib_fits.txt"},
    {"xraylib_fits.txt", nullptr, "83 Bi N 1 2 0 0",
     "data/xraylib_fits.txt line {line}: element 83's N fit is McMaster's own; only a fit that McMaster's "
     "table repeats is replaced"},
    {"xraylib_fits.txt", "61 Pm N ", nullptr,
     "data/xraylib_fits.txt: element 61 has no N fit, and data/mcmaster_fits.txt repeats its M fit there"},
    {"xraylib_jump_ratios.txt", nullptr, "82 Pb L1 1.2 1.16 1 2 0.1 0.01",
     "data/xraylib_jump_ratios.txt line {line}: 'L1' is not an edge whose ratio is chosen (M1..M4, N1..N3)"},
    {"xraylib_jump_ratios.txt", "82 Pb M4 ", "82 Pb M4 0.9 1.265 1 2 0.1 0.01",
     "data/xraylib_jump_ratios.txt line {line}: jump ratio 0.9 is not above 1"},
    {"xraylib_jump_ratios.txt", nullptr, "82 Pb M1 1.2 1.04 1 2 0.1 0.01",
     "data/xraylib_jump_ratios.txt line {line}: a second M1 ratio of element 82"},
    {"xraylib_jump_ratios.txt", nullptr, "3 Li M1 1.2 1.04 1 2 0.1 0.01",
     "data/xraylib_jump_ratios.txt line {line}: element 3 has no M1 edge"},
    {"xraylib_jump_ratios.txt", nullptr, "82 Pb M1 1.2",
     "data/xraylib_jump_ratios.txt line {line}: 4 fields where 9 are expected"},
    {"xraylib_jump_ratios.txt", nullptr, "", "data/xraylib_jump_ratios.txt: cannot be opened"},
    {"elam_edges.txt", nullptr, "82 Bi K 90527 4.5",
     "data/elam_edges.txt line {line}: symbol 'Bi' is not that of element 82 (Pb)"},
    {"elam_edges.txt", nullptr, "93 Np K 118678 4",
     "data/elam_edges.txt line {line}: atomic number 93 lies outside 1..92"},
    {"elam_edges.txt", nullptr, "26 Fe L4 100 1",
     "data/elam_edges.txt line {line}: 'L4' is not an edge (K, L1..L3, M1..M5, N1..N3)"},
    {"elam_edges.txt", nullptr, "1 H L1 5 0",
     "data/elam_edges.txt line {line}: jump ratio 0 is not positive"},
    {"elam_edges.txt", nullptr, "26 Fe K 7112 4",
     "data/elam_edges.txt line {line}: a second K edge of element 26"},
    {"elam_lines.txt", nullptr, "26 Fe KA1XY 6400 0.5",
     "data/elam_lines.txt line {line}: line name 'KA1XY' is longer than 4 characters"},
    {"elam_lines.txt", nullptr, "", "data/elam_lines.txt: cannot be opened"},
    {"elam_elements.txt", "92 ", nullptr, "data/elam_elements.txt: element 92 is missing"},
    {"cromer_mann.txt", "26 ", nullptr, "data/cromer_mann.txt: element 26 is missing"},
    {"mcmaster_elements.txt", "26 ", "26 Fe 55.85 7.86 0 7112 842 0 0 94 0",
     "data/mcmaster_elements.txt line {line}: conversion factor 0 is not positive"},
    {"fitted_elements.txt", nullptr, "82 Pb 207.2",
     "data/fitted_elements.txt: element 82 is also in data/mcmaster_elements.txt"},
    {"fitted_elements.txt", "84 ", nullptr,
     "element 84 (Po) is in neither data/mcmaster_elements.txt nor data/fitted_elements.txt"},
};

// Looking for the prefix with rfind at position 0 tests the start of the line only. Each kept line
// is written back with a newline, even a last line that had none, so a row appended afterwards
// starts on a line of its own. An empty prefix would drop every line.
std::string without_rows_starting(const std::string& text, const std::string& prefix) {
  std::istringstream in(text);
  std::string kept;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(prefix, 0) != 0) kept += line + "\n";
  }
  return kept;
}

// Each case goes through the same steps: copy data/, remove rows, append a row or delete the file,
// work out the line number, then read. The relative "data" passed to the reader is what makes the
// paths in the expected messages start with "data/".
TEST(ReadDataSet, EveryDamagedTableIsRefusedWithItsPlace) {
  for (const DamagedTable& c : damaged_tables) {
    // The null pointers are swapped for "" because adding a null char pointer to a std::string is
    // undefined.
    SCOPED_TRACE(std::string(c.file) + " / " + (c.append_row ? c.append_row : "") + " / " +
                 (c.remove_rows_starting ? c.remove_rows_starting : ""));
    // A new directory and a new copy for each case, so that one case's damage cannot show up in
    // the next.
    const kavlor::testing::ScratchDirectory scratch;
    fs::copy(source_dir() / "data", "data");
    const fs::path path = fs::path("data") / c.file;
    std::string text = read_file_bytes(path);
    // Removal comes before the append. The other way round, a replacement row would be removed
    // too, as it starts with the same prefix: "26 Fe K 1 2 3 4,5" begins with "26 Fe K ".
    if (c.remove_rows_starting) text = without_rows_starting(text, c.remove_rows_starting);
    std::string message = c.message;
    if (c.append_row && *c.append_row == '\0') {
      fs::remove(path);
    } else {
      if (c.append_row) text += std::string(c.append_row) + "\n";
      write_file_bytes(path, text);
      // The appended row ends with a newline, so the number of newlines is that row's line number:
      // 95 lines and one more row give 96.
      const auto line = std::to_string(std::count(text.begin(), text.end(), '\n'));
      // 6 is the length of "{line}". Only the first placeholder is replaced, and messages without
      // one stay as they are.
      if (const auto at = message.find("{line}"); at != std::string::npos) message.replace(at, 6, line);
    }
    EXPECT_THROW_MSG(read_data_set("data"), TableError, message);
  }
}

// Works from the two source tables back to the data set: first which McMaster fits were replaced,
// then, row by row, that the others came through unchanged.
TEST(ReadDataSet, KeepsMcMastersCoefficientsExactlyAndReplacesOnlyTheFitsItsTableRepeats) {
  const DataSet set = read_data_set(source_dir() / "data");
  const TextTable mcmaster = read_text_table(source_dir() / "data" / "mcmaster_fits.txt");
  const TextTable xraylib = read_text_table(source_dir() / "data" / "xraylib_fits.txt");
  // Z 61..69 (Pm..Tm): McMaster's table gives the M fit again below M5.
  std::vector<std::pair<int, std::string>> replaced;
  for (const TableRow& row : xraylib.rows()) {
    const int z = xraylib.integer(row, 0);
    // Elements taken wholly from xraylib are left out, so what remains are xraylib rows that
    // replace a single McMaster fit. The elements array starts at hydrogen, hence z - 1.
    if (!set.elements[z - 1].fitted_to_xraylib) replaced.emplace_back(z, xraylib.text(row, 2));
  }
  const std::vector<std::pair<int, std::string>> repeated = {
      {61, "N"}, {62, "N"}, {63, "N"}, {64, "N"}, {65, "N"}, {66, "N"}, {67, "N"}, {68, "N"}, {69, "N"}};
  // The comparison includes the order, so the xraylib table must list these rows by rising atomic
  // number.
  EXPECT_EQ(replaced, repeated);
  for (const TableRow& row : mcmaster.rows()) {
    const int z = mcmaster.integer(row, 0);
    const std::string code = mcmaster.text(row, 2);
    // Codes are looked up as two characters: "K" becomes "K ", while "SC" becomes "SC " and is cut
    // back to "SC". An unknown code gives the index of the end, which the assertion is there to
    // stop before it is used as a subscript.
    const int fit = static_cast<int>(
        std::find(fit_codes.begin(), fit_codes.end(), (code + " ").substr(0, 2)) - fit_codes.begin());
    ASSERT_LT(fit, fit_count);
    const ElementData& element = set.elements[z - 1];
    SCOPED_TRACE(std::to_string(z) + " " + code);
    const bool is_repeat = std::find(repeated.begin(), repeated.end(), std::pair{z, code}) != repeated.end();
    // Checked in both directions: the flag must be set for the nine repeats and clear for every
    // other McMaster row.
    EXPECT_EQ(element.fit_from_xraylib[fit], is_repeat);
    if (is_repeat) continue;
    // Exact equality on purpose, so a rounding on the way from the table fails. Fields 3 to 6 hold
    // a0 to a3: in "26 Fe K 1 2 3 4", a0 is 1 and a3 is 4.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(element.fits[fit][k], mcmaster.number(row, 3 + k)) << "a" << k;
  }
}

TEST(EncodeParamFiles, RefusesMoreRecordsThanTheProgramHasRoomFor) {
  DataSet set = read_data_set(source_dir() / "data");
  std::size_t lines = 0;
  for (const ElementData& element : set.elements) lines += element.lines.size();
  // Makes the unsigned difference 2117 - lines at least 1; with more lines than that it would wrap
  // round to a huge size.
  ASSERT_LE(lines, 2116u);
  // Pads the first element with copies of one line until the total is 2117, one too many. With
  // 2100 lines in the data, 17 would be added.
  set.elements[0].lines.resize(set.elements[0].lines.size() + (2117 - lines), EmissionLine{"KA1 ", 0.01, 1});
  EXPECT_THROW_MSG(encode_param_files(set), TableError,
                   "lines.bin: 2117 records exceed the program's room for 2116");
  // Back to exactly 2116 records, which must still be accepted: the limit is inclusive.
  set.elements[0].lines.pop_back();
  EXPECT_NO_THROW(encode_param_files(set));
}

TEST(EncodeParamFiles, FramesEachRecordWithItsLengthBeforeAndAfter) {
  // The first param record, hydrogen: 30 payload bytes between two counts.
  const DataSet set = read_data_set(source_dir() / "data");
  const std::string bytes = encode_param_files(set)[0].bytes;
  // 4 + 30 + 4 bytes make one record. A shorter string would make the substr calls below throw or
  // compare cut-off pieces.
  ASSERT_GE(bytes.size(), 38u);
  // 0x1e is 30, stored low byte first. The explicit length 4 is needed because the string would
  // otherwise end at the first zero byte.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x1e\0\0\0", 4));
  EXPECT_EQ(bytes.substr(4, 2), "H ");
  EXPECT_EQ(bytes.substr(6, 4), std::string("\x01\0\0\0", 4));
  // The closing count starts at 4 + 30 = 34 and repeats the opening one.
  EXPECT_EQ(bytes.substr(34, 4), std::string("\x1e\0\0\0", 4));
  // 92 records of 38 bytes, 3496 in all, so there is no room for a file header or a trailer.
  EXPECT_EQ(bytes.size(), 92u * 38u);
}

}  // namespace
}  // namespace kavlor::data
