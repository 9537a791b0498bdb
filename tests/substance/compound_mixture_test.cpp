/*
 * Drives the compound mixture definition through scripted dialogs and checks the resulting
 * substance, the kept count and the error messages. A case supplies the typed count and the grid
 * rows; compounds turns them into a script, runs the definition over the sample earlier substance
 * and checks the messages itself, which leaves the outcome to the tests. Accepted input must
 * replace the element entries and keep the name, while a refusal or a cancel must leave the
 * earlier substance as it was. The last test checks the two-character count text without any
 * dialog.
 */
#include "substance/compound_mixture.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kit/driver.hpp"
#include "kit/events.hpp"
#include "resources/ids/definition_dialogs.hpp"
#include "substance/element_tables.hpp"
#include "substance/input_messages.hpp"
#include "tests/substance/dialog_test_support.hpp"

namespace kavlor {
namespace {

using namespace testing;  // the substance tests' helpers, Script and DriverRun

using namespace definition_dialogs;
constexpr int compound_dialog = compound_mixture_dialog;

// The compound mixture over these rows, from an earlier substance.
testing::MixtureOutcome compounds(const std::string& count, const std::vector<GridRow>& rows,
                                  const std::vector<std::string_view>& messages) {
  return run_mixture(define_compound_mixture, mixture_script(compound_dialog, count, rows), messages);
}

struct MixtureCase {
  const char* name;
  std::string count;
  std::vector<GridRow> rows;
  std::vector<ExpectedEntry> entries;
};

// Reference results come from the compounds' single-precision fractions,
// weighted, merged into the first entry of each element and scaled by the sum,
// rounded to six significant digits.
TEST(CompoundMixture, MergesByAtomicNumberAndScalesToSumOne) {
  // The first compound keeps an entry for each symbol in its formula; a later one adds to the
  // first entry of its element or appends a new one. So CH3COOH leaves six entries, and the
  // water's H goes into the first H alone: 3 * 0.00839215 + 0.0559492 gives 0.0811256. NaCl at 0.2
  // and 0.6 is divided by 0.8 and ends with NaCl's own fractions.
  const MixtureCase cases[] = {
      {"CH3COOH and H2O, 1 each",
       "2",
       {{"CH3COOH", "1"}, {"H2O", "1"}},
       {{6, "C ", "0.100004"},
        {1, "H ", "0.0811256"},
        {6, "C ", "0.100004"},
        {8, "O ", "0.577263"},
        {8, "O ", "0.133212"},
        {1, "H ", "0.00839215"}}},
      {"H2O and CH3COOH: the second C merges into the entry the first C appended",
       "2",
       {{"H2O", "1"}, {"CH3COOH", "1"}},
       {{1, "H ", "0.0895178"}, {8, "O ", "0.710474"}, {6, "C ", "0.200008"}}},
      {"H2O and NaCl, 0.3 each",
       "2",
       {{"H2O", "0.3"}, {"NaCl", "0.3"}},
       {{1, "H ", "0.0559492"}, {8, "O ", "0.444051"}, {11, "Na", "0.196687"}, {17, "Cl", "0.303313"}}},
      {"a single row", "1", {{"H2O", "0.7"}}, {{1, "H ", "0.111898"}, {8, "O ", "0.888102"}}},
      {"the same formula twice",
       "2",
       {{"NaCl", "0.2"}, {"NaCl", "0.6"}},
       {{11, "Na", "0.393374"}, {17, "Cl", "0.606626"}}},
      {"a blank ends a formula",
       "2",
       {{"H2 O", "0.5"}, {"Co", "0.5"}},
       {{1, "H ", "0.5"}, {27, "Co", "0.5"}}},
  };
  for (const MixtureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto outcome = compounds(c.count, c.rows, {});
    EXPECT_TRUE(outcome.ok);
    expect_entries(outcome.substance, c.entries);
    EXPECT_EQ(outcome.substance.name, earlier_substance().name);
    // Holds because the count typed in each of these cases equals the number of rows filled.
    EXPECT_EQ(outcome.input.mixture_compound_count, static_cast<int>(c.rows.size()));
  }
}

// Acetic acid and water: per element the same totals as C2H4O2 with H2O,
// whose entries are merged one per element.
TEST(CompoundMixture, EntriesAddUpToTheElementTotals) {
  // The loop stops at element_count because the earlier substance has stale values in the slots
  // after its own entries. The floats are added before rounding: the printed O parts 0.577263 and
  // 0.133212 would make 0.710475, not the expected 0.710474.
  const auto totals = [](const Substance& substance) {
    std::map<int, float> by_element;
    for (int j = 0; j < substance.element_count; ++j)
      by_element[substance.atomic_numbers[j]] += substance.weight_fractions[j];
    std::map<int, std::string> shown;
    for (const auto& [z, fraction] : by_element) shown[z] = six_digits(fraction);
    return shown;
  };
  const auto acetic = compounds("2", {{"CH3COOH", "1"}, {"H2O", "1"}}, {});
  const auto plain = compounds("2", {{"C2H4O2", "1"}, {"H2O", "1"}}, {});
  // After a refusal the totals would be those of the earlier substance, so there is no point in
  // going on.
  ASSERT_TRUE(acetic.ok && plain.ok);
  EXPECT_EQ(plain.substance.element_count, 3);
  const std::map<int, std::string> expected{{1, "0.0895178"}, {6, "0.200008"}, {8, "0.710474"}};
  EXPECT_EQ(totals(acetic.substance), expected);
  EXPECT_EQ(totals(plain.substance), expected);
}

// The count is separate from the rows so that a case can ask for more rows than it fills.
struct RefusalCase {
  const char* name;
  std::string count;
  std::vector<GridRow> rows;
  std::string_view message;
};

// A row's fraction is tested before its formula, the reverse of the element mixture: "h2o" without
// a fraction gets the fraction message. Good rows ahead of the failing one must leave no trace in
// the substance, and one message is expected even when a later row would fail too.
TEST(CompoundMixture, AFailingRowAbandonsTheDefinition) {
  const RefusalCase cases[] = {
      {"three rows, two filled", "3", {{"H2O", "0.5"}, {"NaCl", "0.5"}}, compound_without_fraction_text},
      {"rows left empty", "2", {}, compound_without_fraction_text},
      {"fraction 0", "2", {{"H2O", "0.5"}, {"NaCl", "0"}}, compound_without_fraction_text},
      {"fraction tested before formula", "1", {{"h2o", ""}}, compound_without_fraction_text},
      {"fraction no number", "1", {{"H2O", "abc"}}, compound_without_fraction_text},
      {"empty formula", "2", {{"H2O", "0.5"}, {"", "0.5"}}, wrong_formula_text},
      {"wrong formula", "1", {{"h2o", "0.5"}}, wrong_formula_text},
      {"element above 92", "2", {{"H2O", "0.5"}, {"PuO2", "0.5"}}, wrong_formula_text},
      {"only the first failing row", "3", {{"H2O", "0.5"}, {"Hex", "0.5"}, {"NaCl", ""}}, wrong_formula_text},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto outcome = compounds(c.count, c.rows, {c.message});
    EXPECT_FALSE(outcome.ok);
    expect_same_substance(outcome.substance, earlier_substance());
  }
}

// Formula rows of the symbols of the atomic numbers first..last, at most 58
// characters each (a COMPOUND cell's length).
std::vector<std::string> formulas_of(int first, int last) {
  // Starts with one empty formula so that back() is valid for the first symbol.
  std::vector<std::string> formulas(1);
  for (int z = first; z <= last; ++z) {
    const std::string symbol(trim_trailing(element_symbol(z)));
    // A symbol is never split between rows. For 2..35 the symbols up to Se take 57 characters, so
    // Br would make 59 and starts a second formula.
    if (formulas.back().size() + symbol.size() > 58) formulas.emplace_back();
    formulas.back() += symbol;
  }
  return formulas;
}

// 58 hydrogen entries from the first compound, then one new entry for each
// further element: 2..35 make 92 entries, 2..36 would make a 93rd.
TEST(CompoundMixture, HoldsAtMost92Entries) {
  // The further elements start at 2, since another H would merge into the first entry instead of
  // adding one. The fractions just have to be above 0 here; their scaled values are not checked.
  const auto rows_with_new_elements = [](int last) {
    std::vector<GridRow> rows{{std::string(58, 'H'), "0.5"}};
    for (const std::string& formula : formulas_of(2, last)) rows.push_back({formula, "0.5"});
    return rows;
  };
  const std::vector<GridRow> full = rows_with_new_elements(35);
  const auto accepted = compounds(std::to_string(full.size()), full, {});
  ASSERT_TRUE(accepted.ok);
  EXPECT_EQ(accepted.substance.element_count, 92);
  // Index 57 is the last of the 58 hydrogen entries, 58 is helium, and 91 is the last entry of a
  // full substance.
  EXPECT_EQ(accepted.substance.atomic_numbers[57], 1);
  EXPECT_EQ(accepted.substance.atomic_numbers[58], 2);
  EXPECT_EQ(accepted.substance.symbols[91], "Br");

  // Kr joins Br in the last formula, so both inputs have three rows and differ by one entry alone.
  const std::vector<GridRow> over = rows_with_new_elements(36);
  const std::string more_than_92 = "You entered more than 92elements!";
  EXPECT_EQ(more_than_92.size(), 33u);
  const auto refused = compounds(std::to_string(over.size()), over, {more_than_92});
  EXPECT_FALSE(refused.ok);
  expect_same_substance(refused.substance, earlier_substance());
}

TEST(CompoundMixture, CancelAtEitherDialogChangesNothing) {
  struct Case {
    const char* name;
    Script script;
  };
  Case cases[] = {
      {"Esc in the count dialog", Script().escape(count_dialog)},
      {"close box of the count dialog",
       Script().type(count_dialog, count_field, "3").close_box(count_dialog)},
      {"Esc in the compound grid", Script()
                                       .click(count_dialog, kit::OkButton)
                                       .cell(compound_dialog, composition_grid, 1, 1, "H2O")
                                       .escape(compound_dialog)},
      {"close box of the compound grid", Script()
                                             .click(count_dialog, kit::OkButton)
                                             .cell(compound_dialog, composition_grid, 2, 1, "0.5")
                                             .close_box(compound_dialog)},
  };
  // The reference is not const because the script is moved out of the case; each case can run
  // once.
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    expect_mixture_refused(define_compound_mixture, std::move(c.script), {});
  }
}

// Text that needs more than two characters becomes two asterisks. The minus sign counts as a
// character, so -5 just fits and -10 does not.
TEST(FormatTwoDigitCount, RightJustifiesInTwoCharacters) {
  const std::pair<int, std::string> cases[] = {{92, "92"}, {7, " 7"},   {0, " 0"},  {10, "10"},
                                               {99, "99"}, {100, "**"}, {-5, "-5"}, {-10, "**"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(format_two_digit_count(value), text) << value;
}

}  // namespace
}  // namespace kavlor
