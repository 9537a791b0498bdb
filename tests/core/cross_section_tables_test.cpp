/*
 * Checks how coefficient and edge records become rows of the cross-section tables, and how those
 * tables are emptied again. A test appends records to a StoredRecords, which keeps the two counts
 * that apply_data_records takes, applies them to fresh tables and compares the members exactly.
 * Table rows are indexed by atomic number minus 1, while messages count records from 1. Refused
 * records are judged by the text captured from stdout or stderr, together with a good record
 * placed after them that must still arrive.
 */
#include "core/cross_section_tables.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavlor {
namespace {

// Reads exactly two characters, so the text must have at least two: one-letter codes carry a
// trailing blank, as in "K ".
Code code(std::string_view text) {
  return {text[0], text[1]};
}

// Records as the reader would have stored them, counted from slot 1.
struct StoredRecords {
  DataFileRecords records;
  int coefficient_count = 0;
  int edge_count = 0;

  // The count is both the next free index and the number handed to apply_data_records, so the n-th
  // call here is record n in a message.
  void coefficient(std::string_view text, int atomic_number, int power, double value) {
    records.coefficient_records[coefficient_count++] = {code(text), atomic_number, power, value};
  }
  void edge(std::string_view text, int atomic_number, double energy_kev, double jump_ratio,
            double third = 0) {
    records.edge_records[edge_count++] = {code(text), atomic_number, energy_kev, jump_ratio, third};
  }
  // Leaves the records as they are, so one set can be applied to several tables.
  void apply(CrossSectionTables& tables) const {
    apply_data_records(records, coefficient_count, edge_count, tables);
  }
};

// Records that give every fit term and every edge slot of atomic number `z`
// a value of its own: fit f, power p gets 10 f + p; edge slot s gets energy
// 100 - s and jump ratio 1 + s.
StoredRecords every_term_and_slot(int z) {
  StoredRecords stored;
  // The position in this list is the tens digit of the stored value: "SC" is fit 4, so its power 2
  // holds 42. No two terms share a value, so a term that lands in the wrong fit or power shows.
  const char* fit_codes[] = {"K ", "L ", "M ", "N ", "SC", "SI"};
  // Number of terms of each fit, in the order of fit_codes. A larger number here would produce
  // powers outside the fit, which are skipped with a message.
  const int fit_terms[] = {4, 3, 2, 2, 4, 4};
  for (int fit = 0; fit < 6; ++fit)
    for (int power = 0; power < fit_terms[fit]; ++power)
      stored.coefficient(fit_codes[fit], z, power, 10.0 * fit + power);
  const char* edge_codes[] = {"K ", "L1", "L2", "L3", "M1", "M2", "M3", "M4", "M5", "N1", "N2", "N3"};
  // Slot 3, "L3", gets 97 keV and the ratio 4. The third value 55 lies outside both the energies
  // (89 to 100) and the ratios (1 to 12), so it would be noticed in either table.
  for (int slot = 0; slot < 12; ++slot) stored.edge(edge_codes[slot], z, 100.0 - slot, 1.0 + slot, 55.0);
  return stored;
}

// Member by member, so that a failure names the member.
void expect_same_tables(const CrossSectionTables& actual, const CrossSectionTables& expected) {
  // EXPECT, not ASSERT, lets the remaining members be compared after a mismatch. A member added to
  // CrossSectionTables needs a line here, or the tests that rely on this function will not notice
  // a change in it. The comparison is exact, so a NaN would count as a difference even against
  // itself.
  EXPECT_EQ(actual.photo_fit_k, expected.photo_fit_k) << "photo_fit_k";
  EXPECT_EQ(actual.photo_fit_l, expected.photo_fit_l) << "photo_fit_l";
  EXPECT_EQ(actual.photo_fit_m, expected.photo_fit_m) << "photo_fit_m";
  EXPECT_EQ(actual.photo_fit_n, expected.photo_fit_n) << "photo_fit_n";
  EXPECT_EQ(actual.coherent_fit, expected.coherent_fit) << "coherent_fit";
  EXPECT_EQ(actual.incoherent_fit, expected.incoherent_fit) << "incoherent_fit";
  EXPECT_EQ(actual.edge_energies, expected.edge_energies) << "edge_energies";
  EXPECT_EQ(actual.jump_ratios, expected.jump_ratios) << "jump_ratios";
  EXPECT_EQ(actual.conversion_factors, expected.conversion_factors) << "conversion_factors";
  EXPECT_EQ(actual.fits_named, expected.fits_named) << "fits_named";
}

TEST(ApplyDataRecords, FillsEachFitTermAndEdgeSlotFromItsCode) {
  const StoredRecords stored = every_term_and_slot(26);
  CrossSectionTables tables;
  stored.apply(tables);

  // From here on z is the row index 25, not the atomic number 26.
  const int z = 26 - 1;
  EXPECT_EQ(tables.photo_fit_k[z], (std::array<double, 4>{0, 1, 2, 3}));
  EXPECT_EQ(tables.photo_fit_l[z], (std::array<double, 3>{10, 11, 12}));
  EXPECT_EQ(tables.photo_fit_m[z], (std::array<double, 2>{20, 21}));
  EXPECT_EQ(tables.photo_fit_n[z], (std::array<double, 2>{30, 31}));
  EXPECT_EQ(tables.coherent_fit[z], (std::array<double, 4>{40, 41, 42, 43}));
  EXPECT_EQ(tables.incoherent_fit[z], (std::array<double, 4>{50, 51, 52, 53}));
  for (int slot = 0; slot < 12; ++slot) {
    EXPECT_EQ(tables.edge_energies[z][slot], 100.0 - slot) << "slot " << slot;
    EXPECT_EQ(tables.jump_ratios[z][slot], 1.0 + slot) << "slot " << slot;
  }
  // Neighbouring elements received nothing.
  EXPECT_EQ(tables.photo_fit_k[z - 1], (std::array<double, 4>{}));
  // Row 26 belongs to atomic number 27, the neighbour above; the row below was checked through the
  // K fit.
  EXPECT_EQ(tables.edge_energies[z + 1], (std::array<double, 12>{}));
}

TEST(ApplyDataRecords, ALaterRecordForTheSameEntryWinsAndUnnamedTermsStayZero) {
  StoredRecords stored;
  stored.coefficient("K ", 8, 1, -2.0);
  stored.coefficient("K ", 8, 1, -3.0);
  stored.edge("K ", 8, 0.532, 20.0);
  stored.edge("K ", 8, 0.543, 21.0);
  CrossSectionTables tables;
  stored.apply(tables);
  // The second value replaces the first; adding them would give -5. Powers 0, 2 and 3 had no
  // record and keep their zero.
  EXPECT_EQ(tables.photo_fit_k[7], (std::array<double, 4>{0, -3.0, 0, 0}));
  EXPECT_EQ(tables.photo_fit_l[7], (std::array<double, 3>{}));
  EXPECT_EQ(tables.edge_energies[7][edge_k], 0.543);
  EXPECT_EQ(tables.jump_ratios[7][edge_k], 21.0);
  EXPECT_EQ(tables.edge_energies[7][edge_l1], 0.0);
  EXPECT_EQ(tables.jump_ratios[7][edge_l1], 0.0);
}

TEST(ApplyDataRecords, OnlyTheCountedRecordsApply) {
  StoredRecords stored;
  stored.coefficient("SC", 1, 0, 5.0);
  stored.coefficient("SC", 1, 1, 6.0);  // left in slot 2 by an earlier, longer read
  stored.edge("K ", 1, 0.0136, 2.0);
  CrossSectionTables tables;
  // Passes the counts 1 and 0 by hand instead of calling apply, so the second coefficient and the
  // edge lie in filled slots beyond the counts.
  apply_data_records(stored.records, 1, 0, tables);
  EXPECT_EQ(tables.coherent_fit[0], (std::array<double, 4>{5.0, 0, 0, 0}));
  EXPECT_EQ(tables.edge_energies[0][edge_k], 0.0);

  // A count of 0 or less applies nothing of its kind, whatever the slots hold.
  const StoredRecords full = every_term_and_slot(7);
  // Already holds the 5.0 from the call above, so the comparison below also catches tables that
  // are wrongly cleared when there is nothing to apply.
  const CrossSectionTables before = tables;
  // The last pair starts with the smallest int, written as a subtraction because 2147483648 does
  // not fit an int. It would expose a count that is decremented or converted to unsigned before it
  // is tested.
  for (const auto& [coefficients, edges] :
       {std::pair{-1, -5}, std::pair{0, 0}, std::pair{-2147483647 - 1, 0}}) {
    SCOPED_TRACE(std::to_string(coefficients) + " coefficient and " + std::to_string(edges) +
                 " edge records");
    apply_data_records(full.records, coefficients, edges, tables);
    expect_same_tables(tables, before);
  }
}

TEST(ApplyDataRecords, AnUnrecognisedCodePrintsItsLineAndTheRestStillApplies) {
  StoredRecords stored;
  // Codes are compared with case and blank position: "k " and " K" are not "K ". "L1" is an edge
  // code but no fit code, so it is refused in a coefficient record.
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"K1", " ERROR: K1 IS NOT CORRECT\n"}, {"k ", " ERROR: k  IS NOT CORRECT\n"},
      {"sc", " ERROR: sc IS NOT CORRECT\n"}, {" K", " ERROR:  K IS NOT CORRECT\n"},
      {"L1", " ERROR: L1 IS NOT CORRECT\n"},
  };
  std::string expected;
  for (const auto& c : cases) {
    stored.coefficient(c.text, 20, 0, 1.0);
    expected += c.line;
  }
  // Comes after the five bad records, so its value arrives only if the loop goes on past them.
  stored.coefficient("SI", 20, 2, 7.5);
  CrossSectionTables tables;
  ::testing::internal::CaptureStdout();
  stored.apply(tables);
  const std::string output = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(output, expected);
  // The line is 25 characters without its newline, and the two-character code is printed with its
  // blank.
  EXPECT_EQ(std::string_view(output).substr(0, output.find('\n')).size(), 25u);
  // None of the near misses "K1", "k " and " K" may have put its 1.0 into the K fit.
  EXPECT_EQ(tables.photo_fit_k[19], (std::array<double, 4>{}));
  EXPECT_EQ(tables.incoherent_fit[19], (std::array<double, 4>{0, 0, 7.5, 0}));
}

TEST(ApplyDataRecords, RecordsOutsideTheTablesAreSkippedWithALineNamingFileAndRecord) {
  StoredRecords stored;
  stored.coefficient("K ", 0, 0, 1.0);
  stored.coefficient("K ", 93, 0, 1.0);
  // The L fit has the powers 0 to 2, so 3 is the first one past its end.
  stored.coefficient("L ", 5, 3, 1.0);
  stored.coefficient("M ", 5, -1, 1.0);
  // Power 1 is the last valid one of the N fit; together with the N3 edge below it shows that
  // skipping a record does not end the run.
  stored.coefficient("N ", 5, 1, 4.0);
  stored.edge("K ", 93, 130.0, 2.0);
  stored.edge("O1", 5, 0.01, 2.0);
  stored.edge("N3", 5, 0.02, 3.0);
  CrossSectionTables tables;
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  stored.apply(tables);
  // These skips are reported on stderr only, unlike an unrecognised fit code, which goes to
  // stdout. Both files number their records from 1.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "param/quilvane.bin: record 1 skipped: atomic number 0 is outside 1..92\n"
            "param/quilvane.bin: record 2 skipped: atomic number 93 is outside 1..92\n"
            "param/quilvane.bin: record 3 skipped: power 3 is outside 0..2 of the \"L \" fit\n"
            "param/quilvane.bin: record 4 skipped: power -1 is outside 0..1 of the \"M \" fit\n"
            "param/edges.bin: record 1 skipped: atomic number 93 is outside 1..92\n"
            "param/edges.bin: record 2 skipped: \"O1\" is not an edge code\n");
  EXPECT_EQ(tables.photo_fit_n[4], (std::array<double, 2>{0, 4.0}));
  EXPECT_EQ(tables.edge_energies[4][edge_n3], 0.02);
}

TEST(ClearCrossSectionTables, ZeroesEveryFitAndEdgeButKeepsConversionFactors) {
  // Every term of every fit and every edge slot holds a value, at both ends
  // of the range of atomic numbers.
  CrossSectionTables tables;
  every_term_and_slot(1).apply(tables);
  every_term_and_slot(92).apply(tables);
  tables.conversion_factors[0] = 0.6;
  tables.conversion_factors[91] = 395.3;
  clear_cross_section_tables(tables);
  // Fresh tables are the reference, so clearing must also bring fits_named back to its initial
  // state, not just the numbers.
  CrossSectionTables expected;
  expected.conversion_factors[0] = 0.6;
  expected.conversion_factors[91] = 395.3;
  expect_same_tables(tables, expected);
}

}  // namespace
}  // namespace kavlor
