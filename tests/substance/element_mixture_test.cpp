/*
 * Checks how the element mixture definition turns a typed count and a grid of symbols and
 * fractions into a substance, and how the count dialog behaves for both kinds of mixture. Most
 * tests build a script and pass it to run_mixture or expect_mixture_refused, which compare the
 * messages and start from the same earlier substance. The count is stored when its dialog is
 * accepted, before the grid is read, so it can change even though the definition then fails. The
 * substance itself must change only on success. The count dialog test runs its own driver, because
 * it calls the asking functions directly.
 */
#include "substance/element_mixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kit/dialogs.hpp"
#include "kit/driver.hpp"
#include "kit/events.hpp"
#include "resources/ids/definition_dialogs.hpp"
#include "substance/input_messages.hpp"
#include "tests/substance/dialog_test_support.hpp"

namespace kavlor {
namespace {

using namespace testing;  // the substance tests' helpers, Script and DriverRun

using namespace definition_dialogs;
constexpr int composition_dialog = element_mixture_dialog;

// The count dialog comes first in both kinds of mixture; the grid dialog passed here is what makes
// this the element one.
Script rows_script(const std::string& count, const std::vector<GridRow>& rows) {
  return mixture_script(composition_dialog, count, rows);
}

struct MixtureCase {
  const char* name;
  std::string count;
  std::vector<GridRow> rows;
  std::vector<ExpectedEntry> entries;
};

// Each fraction is divided by the sum of the rows: 0.1, 0.2 and 0.1 add up to 0.4 and give 0.25,
// 0.5 and 0.25. A repeated element keeps an entry per row, unlike in the compound mixture, where
// later rows merge. A typed 1.5 counts as 1, so with another 1 it gives 0.5 rather than 0.6.
TEST(ElementMixture, ScalesTheFractionsToSumOne) {
  const MixtureCase cases[] = {
      {"0.2 and 0.2", "2", {{"Fe", "0.2"}, {"C", "0.2"}}, {{26, "Fe", "0.5"}, {6, "C ", "0.5"}}},
      {"1 and 1", "2", {{"U", "1"}, {"Pb", "1"}}, {{92, "U ", "0.5"}, {82, "Pb", "0.5"}}},
      {"a single row", "1", {{"Si", "0.3"}}, {{14, "Si", "1"}}},
      {"a fraction above 1, brought to 1",
       "2",
       {{"Fe", "1.5"}, {"O", "1"}},
       {{26, "Fe", "0.5"}, {8, "O ", "0.5"}}},
      {"the same element twice",
       "3",
       {{"Fe", "0.1"}, {"O", "0.2"}, {"Fe", "0.1"}},
       {{26, "Fe", "0.25"}, {8, "O ", "0.5"}, {26, "Fe", "0.25"}}},
      {"ten rows",
       "10",
       {{"H", "0.1"},
        {"He", "0.1"},
        {"Li", "0.1"},
        {"Be", "0.1"},
        {"B", "0.1"},
        {"C", "0.1"},
        {"N", "0.1"},
        {"O", "0.1"},
        {"F", "0.1"},
        {"Ne", "0.1"}},
       {{1, "H ", "0.1"},
        {2, "He", "0.1"},
        {3, "Li", "0.1"},
        {4, "Be", "0.1"},
        {5, "B ", "0.1"},
        {6, "C ", "0.1"},
        {7, "N ", "0.1"},
        {8, "O ", "0.1"},
        {9, "F ", "0.1"},
        {10, "Ne", "0.1"}}},
  };
  for (const MixtureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto outcome = run_mixture(define_element_mixture, rows_script(c.count, c.rows), {});
    EXPECT_TRUE(outcome.ok);
    expect_entries(outcome.substance, c.entries);
    EXPECT_EQ(outcome.substance.name, earlier_substance().name);
    // Rows are not merged, so the number of entries is also the number of rows asked for.
    EXPECT_EQ(outcome.input.mixture_element_count, static_cast<int>(c.entries.size()));
    EXPECT_EQ(outcome.input.mixture_compound_count, 0);
  }
}

TEST(ElementMixture, NormalisesInSinglePrecision) {
  // 0.1 + 0.2 + 0.4 is 0.70000005 in single precision but 0.70000001 in
  // double, and every quotient shows the difference.
  const auto outcome =
      run_mixture(define_element_mixture, rows_script("3", {{"H", "0.1"}, {"O", "0.2"}, {"N", "0.4"}}), {});
  ASSERT_TRUE(outcome.ok);
  // Added in row order and in float, as the comparisons below are exact; a double sum or a
  // tolerance would defeat the test.
  const float sum = 0.1f + 0.2f + 0.4f;
  EXPECT_EQ(outcome.substance.weight_fractions[0], 0.1f / sum);
  EXPECT_EQ(outcome.substance.weight_fractions[1], 0.2f / sum);
  EXPECT_EQ(outcome.substance.weight_fractions[2], 0.4f / sum);
}

struct RefusalCase {
  const char* name;
  std::string count;
  std::vector<GridRow> rows;
  std::string_view message;
};

// The first failing row abandons the whole definition after its message; the
// substance keeps what it held.
TEST(ElementMixture, AFailingRowAbandonsTheDefinition) {
  // The symbol is tested before the fraction, so "Qq" without a fraction gets the unknown-element
  // message. Symbols must match in case and without a leading blank. Np and Mt are known symbols
  // but lie above 92, which has a message of its own. A fraction that is empty, unreadable or
  // brought to 0 counts as missing.
  const RefusalCase cases[] = {
      {"three rows, two filled", "3", {{"Fe", "0.5"}, {"O", "0.5"}}, unknown_element_text},
      {"rows left empty", "2", {}, unknown_element_text},
      {"lowercase symbol", "2", {{"Fe", "0.5"}, {"fe", "0.5"}}, unknown_element_text},
      {"uppercase symbol", "1", {{"FE", "0.5"}}, unknown_element_text},
      {"leading blank", "1", {{" O", "0.5"}}, unknown_element_text},
      {"Np, element 93", "2", {{"U", "0.5"}, {"Np", "0.5"}}, atomic_number_above_92_text},
      {"Mt, element 109", "1", {{"Mt", "0.5"}}, atomic_number_above_92_text},
      {"fraction 0", "2", {{"Fe", "0.5"}, {"O", "0"}}, element_without_fraction_text},
      {"fraction left empty", "2", {{"Fe", "0.5"}, {"O", ""}}, element_without_fraction_text},
      {"fraction no number", "1", {{"Fe", "abc"}}, element_without_fraction_text},
      {"fraction with a decimal comma", "1", {{"Fe", "0,5"}}, element_without_fraction_text},
      {"negative fraction, brought to 0", "1", {{"Fe", "-0.5"}}, element_without_fraction_text},
      {"symbol tested before fraction", "1", {{"Qq", ""}}, unknown_element_text},
      {"only the first failing row",
       "3",
       {{"Fe", "0.5"}, {"C", ""}, {"fe", "0.5"}},
       element_without_fraction_text},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    expect_mixture_refused(define_element_mixture, rows_script(c.count, c.rows), {c.message});
  }
}

TEST(ElementMixture, CancelAtEitherDialogChangesNothing) {
  struct Case {
    const char* name;
    Script script;
    // The count expected in the input afterwards: 7 if the count dialog was cancelled, otherwise
    // the number its OK accepted. The last case types nothing, so OK takes the field's initial 1.
    int kept_count;
  };
  Case cases[] = {
      {"Esc in the count dialog", Script().type(count_dialog, count_field, "4").escape(count_dialog), 7},
      {"close box of the count dialog", Script().close_box(count_dialog), 7},
      {"Esc in the composition dialog",
       Script()
           .type(count_dialog, count_field, "2")
           .click(count_dialog, kit::OkButton)
           .cell(composition_dialog, composition_grid, 1, 1, "Fe")
           .escape(composition_dialog),
       2},
      {"close box of the composition dialog",
       Script()
           .click(count_dialog, kit::OkButton)
           .cell(composition_dialog, composition_grid, 2, 1, "0.5")
           .close_box(composition_dialog),
       1},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    MixtureInput input;
    // No script here types 7 and the field does not start with it, so finding it again means that
    // the count was not written.
    input.mixture_element_count = 7;
    const auto outcome = run_mixture(define_element_mixture, std::move(c.script), {}, input);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.input.mixture_element_count, c.kept_count);  // written only by the count dialog's OK
    expect_same_substance(outcome.substance, earlier_substance());
  }
}

// Both dialogs are loaded fresh on every call: the count field starts at 1
// and the grid empty, whatever the last call left.
TEST(ElementMixture, EveryCallStartsAfresh) {
  const auto first =
      run_mixture(define_element_mixture, rows_script("2", {{"Fe", "0.5"}, {"Ni", "0.5"}}), {});
  ASSERT_TRUE(first.ok);
  int count_shown = 0;
  Script script;
  // The check runs while the count dialog is open, since the field can be read only then. The
  // lambda writes to count_shown by reference, so that variable has to outlive the run.
  script.check("count field", [&] { count_shown = kit::WDialogGetInteger(count_field); })
      .click(count_dialog, kit::OkButton)
      .click(composition_dialog, kit::OkButton);
  // The input passed on still holds the count 2 of the first call, so a field showing 1 was not
  // filled from it. Had the grid kept Fe and 0.5 in row 1, this call would succeed instead of
  // showing the message.
  const auto second =
      run_mixture(define_element_mixture, std::move(script), {unknown_element_text}, first.input);
  EXPECT_EQ(count_shown, 1);
  EXPECT_FALSE(second.ok);  // row 1 is empty again
}

// The count dialog refuses what is no count of rows, and stays open; its
// label names what is counted. Typed numbers are read as typed, and the grid
// and the rows have room for 10. (Typing into the spin field and leaving it
// empty restores the last number, so the empty field is made directly.)
TEST(CountDialog, RefusesACountOutsideZeroToTenAndStaysOpen) {
  // The pointer to member selects the count that belongs to the asking function, so one test body
  // serves both forms.
  struct Form {
    const char* name;
    int (*ask)(MixtureInput&);
    std::string label;
    std::string_view message;
    int MixtureInput::*kept;
  };
  const Form forms[] = {
      {"elements", ask_element_count, "number of elements", element_count_out_of_range_text,
       &MixtureInput::mixture_element_count},
      {"compounds", ask_compound_count, "Number of compounds", compound_count_out_of_range_text,
       &MixtureInput::mixture_compound_count},
  };
  // Each function adds the steps that leave a bad value in the count field, and the OK that must
  // be refused is added later. The values lie just outside 0 to 10 on either side, at the largest
  // int, and at no number at all.
  const std::vector<std::function<void(Script&)>> refusals = {
      [](Script& s) { s.type(count_dialog, count_field, "11"); },
      [](Script& s) { s.type(count_dialog, count_field, "-1"); },
      [](Script& s) { s.type(count_dialog, count_field, "2147483647"); },
      [](Script& s) {
        s.type(count_dialog, count_field, "5")  // the focus leaves the field
            .step("empty the count field", [] { kit::WDialogPutString(count_field, ""); });
      },
  };
  for (const Form& form : forms) {
    for (std::size_t r = 0; r < refusals.size(); ++r) {
      SCOPED_TRACE(std::string(form.name) + ", refusal " + std::to_string(r + 1));
      // These variables stand outside the block because the script's lambdas refer to them and the
      // expectations read them after the run has ended.
      MixtureInput input;
      input.*form.kept = 7;
      std::string label;
      int kept_after_refusal = -1;
      int count = -1;
      {
        Script script;
        script.check("label", [&] { label = kit::WDialogGetString(prompt_label, 30); });
        refusals[r](script);
        // The first OK must be refused with the stored count still 7; the second, after typing 3,
        // must close the dialog. If the first were accepted, the remaining steps would have no
        // dialog to act on.
        script.click(count_dialog, kit::OkButton)
            .check("still open", [&] { kept_after_refusal = input.*form.kept; })
            .type(count_dialog, count_field, "3")
            .click(count_dialog, kit::OkButton);
        // The run has to exist before ask opens the dialog, because its script supplies the user's
        // input.
        DriverRun run(std::move(script));
        count = form.ask(input);
        EXPECT_TRUE(run.finished()) << run.transcript();
        // Exactly one message is expected, so the accepted 3 must not add another.
        expect_error_messages(run, {form.message});
      }
      // The label is read with a length of 30, and trailing blanks are removed before the
      // comparison.
      EXPECT_EQ(trim_trailing(label), form.label);
      EXPECT_EQ(kept_after_refusal, 7);
      EXPECT_EQ(count, 3);
      EXPECT_EQ(input.*form.kept, 3);
    }
  }
}

// A count of 0 is taken, and ends the definition without a message.
TEST(ElementMixture, ACountOfZeroEndsTheDefinition) {
  Script script;
  script.type(count_dialog, count_field, "0").click(count_dialog, kit::OkButton);
  MixtureInput input;
  input.mixture_element_count = 7;
  const auto outcome = run_mixture(define_element_mixture, std::move(script), {}, input);
  EXPECT_FALSE(outcome.ok);
  // The 0 replaces the 7, so the count dialog accepted it; the definition ends before a grid step
  // is needed, and the script has none.
  EXPECT_EQ(outcome.input.mixture_element_count, 0);
  expect_same_substance(outcome.substance, earlier_substance());
}

}  // namespace
}  // namespace kavlor
