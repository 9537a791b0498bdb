// Typed input at the edges of what the definitions hold: formulas longer than
// the parser's 72 characters, symbols whose second character is no single
// byte, and weight fractions so small that their sum vanishes. Each must be
// refused with a message, never read as another substance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/dialogs.hpp"
#include "kit/driver.hpp"
#include "kit/events.hpp"
#include "kit/testing.hpp"
#include "resources/ids/definition_dialogs.hpp"
#include "substance/compound_mixture.hpp"
#include "substance/element_mixture.hpp"
#include "substance/input_messages.hpp"
#include "substance/single_substance.hpp"
#include "test_support.hpp"
#include "tests/substance/dialog_test_support.hpp"

namespace kavlor {
namespace {

using namespace testing;  // the substance tests' helpers, Script and DriverRun

using namespace definition_dialogs;
constexpr int composition_dialog = element_mixture_dialog;
constexpr int compound_dialog = compound_mixture_dialog;

// 38 characters but 73 bytes ("é" is two): cut at 72 bytes it would be "...(H",
// hydrogen instead of helium.
const std::string helium_after_wide_characters = repeated("\u00e9", 35) + "(He";

// Runs `define` over `refused` typed into `field` and OK, then `good` and OK:
// the refusal shows `message` and keeps the dialog open and the substance whole.
void expect_refused_then_defined(void (*define)(Substance&, bool&), int dialog, int field,
                                 const std::string& refused, std::string_view message,
                                 const std::string& good,
                                 const std::vector<testing::ExpectedEntry>& entries) {
  Substance substance = earlier_substance();
  Substance after_refusal;
  bool open_after_refusal = false;
  bool ok = false;
  {
    DriverRun run(Script()
                      .type(dialog, field, refused)
                      .click(dialog, kit::OkButton)
                      .check("the dialog is still open",
                             [&] {
                               open_after_refusal = kit::testing::dialog_visible(dialog);
                               after_refusal = substance;
                             })
                      .type(dialog, field, good)
                      .click(dialog, kit::OkButton));
    define(substance, ok);
    EXPECT_TRUE(run.finished()) << run.transcript();
    expect_error_messages(run, {message});
  }
  EXPECT_TRUE(open_after_refusal);
  expect_same_substance(after_refusal, earlier_substance());
  EXPECT_TRUE(ok);
  expect_entries(substance, entries);
}

const std::vector<testing::ExpectedEntry> iron{{26, "Fe", "1"}};

// The field holds what the parser takes, 72 characters; the 73rd typed is not
// taken. 71 blanks and "Fe" cannot get past the field as 73 characters.
TEST(LongFormula, TheFormulaFieldHoldsSeventyTwoCharacters) {
  for (const std::string& typed : {"H2O" + std::string(68, 'H') + "Ca", std::string(71, ' ') + "Fe"}) {
    SCOPED_TRACE(typed);
    int max_length = -1;
    std::string held;
    Substance substance = earlier_substance();
    bool ok = true;
    {
      DriverRun run(Script()
                        .type(formula_dialog, formula_field, typed)
                        .check("the field",
                               [&] {
                                 max_length = kit::testing::field_max_length(formula_dialog, formula_field);
                                 held = kit::testing::field_text(formula_dialog, formula_field);
                               })
                        .escape(formula_dialog));
      define_compound_by_formula(substance, ok);
      EXPECT_TRUE(run.finished()) << run.transcript();
    }
    EXPECT_EQ(max_length, 72);
    EXPECT_EQ(held, typed.substr(0, 72));
    EXPECT_FALSE(ok);
  }
}

// A formula the parser would have to cut is refused, from the formula dialog
// and from a COMPOUND cell alike; cut, this one would be hydrogen.
TEST(LongFormula, AFormulaLongerThanSeventyTwoBytesIsRefused) {
  expect_refused_then_defined(define_compound_by_formula, formula_dialog, formula_field,
                              helium_after_wide_characters, wrong_formula_text, "Fe", iron);

  expect_mixture_refused(
      define_compound_mixture,
      mixture_script(compound_dialog, "2", {{"H2O", "0.5"}, {helium_after_wide_characters, "0.5"}}),
      {wrong_formula_text});
}

struct PasteCase {
  const char* name;
  std::string before;  //!< typed first; the paste then replaces it, or goes after it (`at_end`)
  bool at_end;
  const char* paste_key;
  std::string pasted;
  std::string held;  //!< the field's text after the paste
  int entries;       //!< of the substance OK defines; 0: the wrong-formula message
  int last_atomic_number;
};

const std::string seventy_characters = "H2O" + std::string(67, 'H');

// A paste into the formula field that does not fit whole in its 72
// characters is refused whole, as a key typed at the limit is: cut to fit,
// the first would end in carbon, the second be fluorine, the third Cl.
TEST(LongFormula, APasteThatDoesNotFitTheFormulaFieldIsRefusedWhole) {
  const PasteCase cases[] = {
      {"73 characters", "", false, "Ctrl+V", seventy_characters + "HCa", "", 0, 0},
      {"blanks and Fe over H2O", "H2O", false, "Shift+Ins", std::string(71, ' ') + "Fe", "H2O", 2, 8},
      {"more than is left", seventy_characters, true, "Ctrl+V", "Cl2", seventy_characters, 69, 1},
      {"just what is left", seventy_characters, true, "Ctrl+V", "Ca", seventy_characters + "Ca", 70, 20},
  };
  for (const PasteCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string held;
    kit::testing::Focus focus;
    Substance substance = earlier_substance();
    bool ok = false;
    {
      Script script;
      script.type(formula_dialog, formula_field, c.before).key(formula_dialog, "Shift+Tab");
      if (c.at_end) script.key(formula_dialog, "End");
      script.clipboard(c.pasted)
          .check("where the focus is", [&] { focus = kit::testing::keyboard_focus(); })
          .key(formula_dialog, c.paste_key)
          .check("the field", [&] { held = kit::testing::field_text(formula_dialog, formula_field); })
          .click(formula_dialog, kit::OkButton);
      if (c.entries == 0) script.escape(formula_dialog);
      DriverRun run(std::move(script));
      define_compound_by_formula(substance, ok);
      EXPECT_TRUE(run.finished()) << run.transcript();
      expect_error_messages(run, c.entries == 0 ? std::vector<std::string_view>{wrong_formula_text}
                                                : std::vector<std::string_view>{});
    }
    EXPECT_EQ(focus, (kit::testing::Focus{formula_dialog, formula_field}));
    EXPECT_EQ(held, c.held);
    EXPECT_EQ(ok, c.entries > 0);
    if (c.entries > 0) {
      EXPECT_EQ(substance.element_count, c.entries);
      EXPECT_EQ(substance.atomic_numbers[c.entries - 1], c.last_atomic_number);
    }
  }
}

// The same in a COMPOUND cell's editor, which takes 58 characters: cut to
// fit, the first would end in carbon.
TEST(LongFormula, APasteThatDoesNotFitACompoundCellIsRefusedWhole) {
  const std::string fifty_six = "H2O" + std::string(53, 'H');
  const PasteCase cases[] = {
      {"59 characters", "", false, "Ctrl+V", fifty_six + "HCa", "", 0, 0},
      {"60 characters", "", false, "Shift+Ins", fifty_six + "NaCl", "", 0, 0},
      {"58 characters", "", false, "Ctrl+V", fifty_six + "Ca", fifty_six + "Ca", 56, 20},
  };
  for (const PasteCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string held;
    Script script;
    script.type(count_dialog, count_field, "1")
        .click(count_dialog, kit::OkButton)
        .current_cell(compound_dialog, composition_grid, text_column, 1)
        .key(compound_dialog, "F2")
        .clipboard(c.pasted)
        .key(compound_dialog, c.paste_key)
        .check("the open cell",
               [&] { held = kit::testing::grid_cell(compound_dialog, composition_grid, text_column, 1); })
        .key(compound_dialog, "Return")
        .cell(compound_dialog, composition_grid, fraction_column, 1, "1")
        .click(compound_dialog, kit::OkButton);
    const auto outcome = run_mixture(
        define_compound_mixture, std::move(script),
        c.entries == 0 ? std::vector<std::string_view>{wrong_formula_text} : std::vector<std::string_view>{});
    EXPECT_EQ(held, c.held);
    EXPECT_EQ(outcome.ok, c.entries > 0);
    if (c.entries > 0) {
      EXPECT_EQ(outcome.substance.element_count, c.entries);
      EXPECT_EQ(outcome.substance.atomic_numbers[c.entries - 1], c.last_atomic_number);
    }
  }
}

// "Fé" read into the two characters of a symbol is not "F " (fluorine), nor
// "Hä" "H " (hydrogen).
TEST(WideSymbol, IsAnUnknownElement) {
  for (const std::string typed : {"F\u00e9", "H\u00e4"}) {
    SCOPED_TRACE(typed);
    expect_refused_then_defined(define_element_by_symbol, symbol_dialog, symbol_field, typed,
                                unknown_element_text, "Fe", iron);

    expect_mixture_refused(define_element_mixture,
                           mixture_script(composition_dialog, "2", {{"Fe", "0.5"}, {typed, "0.5"}}),
                           {unknown_element_text});
  }
}

struct VanishingCase {
  const char* name;
  void (*define)(Substance&, MixtureInput&, bool&);
  int grid_dialog;
  std::vector<GridRow> rows;
  std::string_view message;
};

// Fractions within the column's range whose sum is 0 or subnormal in single
// precision cannot be scaled to sum 1: dividing by the sum would give NaN
// (every product of 1e-45 and a compound's share underflows to 0) or
// fractions of no precision (1e-45 and 2.5e-45 are one and two units of the
// smallest subnormal: 1/3 and 2/3 instead of 2/7 and 5/7).
TEST(VanishingFractions, AreRefusedWithTheFractionMessage) {
  const VanishingCase cases[] = {
      {"compounds: every product 0",
       define_compound_mixture,
       compound_dialog,
       {{"NaClKBr", "1e-45"}},
       compound_without_fraction_text},
      {"compounds: two rows",
       define_compound_mixture,
       compound_dialog,
       {{"H2O", "1e-45"}, {"NaCl", "1e-45"}},
       compound_without_fraction_text},
      {"elements: a subnormal sum",
       define_element_mixture,
       composition_dialog,
       {{"Fe", "1e-45"}, {"O", "2.5e-45"}},
       element_without_fraction_text},
      {"elements: one row",
       define_element_mixture,
       composition_dialog,
       {{"Fe", "1e-40"}},
       element_without_fraction_text},
  };
  for (const VanishingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string count = std::to_string(c.rows.size());
    expect_mixture_refused(c.define, mixture_script(c.grid_dialog, count, c.rows), {c.message});
  }
  // The smallest normal sum still scales.
  const auto smallest = run_mixture(
      define_element_mixture, mixture_script(composition_dialog, "2", {{"Fe", "1e-37"}, {"O", "1e-37"}}), {});
  EXPECT_TRUE(smallest.ok);
  expect_entries(smallest.substance, {{26, "Fe", "0.5"}, {8, "O ", "0.5"}});
}

}  // namespace
}  // namespace kavlor
