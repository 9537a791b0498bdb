/*
 * Runs the three ways of defining a substance (by atomic number, by symbol, by formula) through
 * scripted dialog sessions. A Script lists the user's steps, a DriverRun holds it while the
 * definition runs its dialog loop, and afterwards the tests check the messages shown, the ok flag
 * and the substance. The substance starts from earlier_substance(), so what a refusal or a cancel
 * must leave alone can be compared with known contents. The DriverRun has to exist before the
 * definition is called, because the call returns only once a scripted step has accepted or
 * abandoned the dialog.
 */
#include "substance/single_substance.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/fixed_text.hpp"
#include "kit/dialogs.hpp"
#include "kit/driver.hpp"
#include "kit/event_queue.hpp"
#include "kit/events.hpp"
#include "resources/ids/definition_dialogs.hpp"
#include "resources/ids/main_panel.hpp"
#include "substance/input_messages.hpp"
#include "tests/substance/dialog_test_support.hpp"

namespace kavlor {
namespace {

using namespace testing;  // the substance tests' helpers, Script and DriverRun

// One of the three definitions with its dialog and input field.
struct Definition {
  const char* name;
  // Writes the substance in place and reports through the flag: true after an accepted OK, false
  // after a cancel.
  void (*define)(Substance&, bool&);
  int dialog;
  int field;
  // Number of characters read back from the field after a refusal, and the length the typed text
  // is padded to for that comparison.
  std::size_t field_length;
};
// These three constants are also told apart by identity: the refusal test compares field
// identifiers and the cancel test compares addresses, so the tables refer to them and do not copy
// them.
const Definition by_number{"atomic number", define_element_by_number,
                           definition_dialogs::atomic_number_dialog, definition_dialogs::atomic_number_field,
                           2};
const Definition by_symbol{"chemical symbol", define_element_by_symbol, definition_dialogs::symbol_dialog,
                           definition_dialogs::symbol_field, 2};
const Definition by_formula{"chemical formula", define_compound_by_formula,
                            definition_dialogs::formula_dialog, definition_dialogs::formula_field,
                            name_length};

// The entries are expected in the order the definition stores them, each as atomic number,
// two-character symbol and fraction to six significant digits.
struct SuccessCase {
  const Definition& definition;
  std::string input;
  std::vector<ExpectedEntry> entries;
};

TEST(SingleSubstance, OkDefinesTheSubstanceAndKeepsItsName) {
  // Repeated elements are not merged: CH3COOH gives six entries, with C, H and O each listed
  // twice.
  const SuccessCase cases[] = {
      {by_number, "26", {{26, "Fe", "1"}}},
      {by_number, "1", {{1, "H ", "1"}}},
      {by_number, "92", {{92, "U ", "1"}}},
      {by_symbol, "Fe", {{26, "Fe", "1"}}},
      {by_symbol, "U", {{92, "U ", "1"}}},  // the field holds U and a blank
      {by_symbol, "C", {{6, "C ", "1"}}},
      {by_symbol, "Pb", {{82, "Pb", "1"}}},
      {by_formula, "H2O", {{1, "H ", "0.111898"}, {8, "O ", "0.888102"}}},
      {by_formula,
       "CH3COOH",
       {{6, "C ", "0.200008"},
        {1, "H ", "0.0503529"},
        {6, "C ", "0.200008"},
        {8, "O ", "0.266423"},
        {8, "O ", "0.266423"},
        {1, "H ", "0.0167843"}}},
      {by_formula, "H2 O", {{1, "H ", "1"}}},  // the blank ends the formula
      {by_formula, "UO2", {{92, "U ", "0.881498"}, {8, "O ", "0.118502"}}},
  };
  for (const SuccessCase& c : cases) {
    SCOPED_TRACE(std::string(c.definition.name) + " \"" + c.input + "\"");
    Substance substance = earlier_substance();
    // Starts at the opposite of the expected result, so a definition that never sets the flag
    // fails the test.
    bool ok = false;
    {
      DriverRun run(Script()
                        .type(c.definition.dialog, c.definition.field, c.input)
                        .click(c.definition.dialog, kit::OkButton));
      c.definition.define(substance, ok);
      EXPECT_TRUE(run.finished()) << run.transcript();
      expect_error_messages(run, {});
    }
    EXPECT_TRUE(ok);
    expect_entries(substance, c.entries);
    EXPECT_EQ(substance.name, earlier_substance().name);
    // Entries past the new ones keep what they held.
    EXPECT_EQ(substance.atomic_numbers[c.entries.size()],
              earlier_substance().atomic_numbers[c.entries.size()]);
  }
}

struct RefusalCase {
  const Definition& definition;
  std::string refused_input;
  std::string_view message;
  std::string good_input;
  std::vector<ExpectedEntry> entries;
};

// A refused input keeps the dialog open with the text as typed; the user
// corrects it and OK then defines the substance.
TEST(SingleSubstance, RefusalShowsAnErrorAndKeepsTheDialogOpen) {
  const std::vector<ExpectedEntry> oxygen{{8, "O ", "1"}};
  const std::vector<ExpectedEntry> lead{{82, "Pb", "1"}};
  // Fractions are by weight: 2 * 1.00794 = 2.01588 for hydrogen and 15.9994 for oxygen, so
  // hydrogen is 2.01588 / 18.01528 = 0.111898.
  const std::vector<ExpectedEntry> water{{1, "H ", "0.111898"}, {8, "O ", "0.888102"}};
  // For symbols the two messages separate two stages: Xx is not found at all, while Np is found as
  // 93 and then fails the limit of 92. A formula has one message for every cause, so PuO2 is
  // reported like a misspelt formula.
  const RefusalCase cases[] = {
      {by_number, "93", atomic_number_above_92_text, "8", oxygen},  // typed numbers are read as typed
      {by_number, "0", atomic_number_below_1_text, "8", oxygen},
      {by_number, "-26", atomic_number_below_1_text, "8", oxygen},
      {by_symbol, "fe", unknown_element_text, "Pb", lead},
      {by_symbol, "FE", unknown_element_text, "Pb", lead},
      {by_symbol, "", unknown_element_text, "Pb", lead},
      {by_symbol, " O", unknown_element_text, "Pb", lead},
      {by_symbol, "Xx", unknown_element_text, "Pb", lead},
      {by_symbol, "Np", atomic_number_above_92_text, "Pb", lead},
      {by_symbol, "Mt", atomic_number_above_92_text, "Pb", lead},
      {by_formula, "h2o", wrong_formula_text, "H2O", water},
      {by_formula, "", wrong_formula_text, "H2O", water},
      {by_formula, "PuO2", wrong_formula_text, "H2O", water},
      {by_formula, "H2O.", wrong_formula_text, "H2O", water},
      {by_formula, "Hex", wrong_formula_text, "H2O", water},
  };
  for (const RefusalCase& c : cases) {
    const Definition& d = c.definition;
    SCOPED_TRACE(std::string(d.name) + " \"" + c.refused_input + "\"");
    Substance substance = earlier_substance();
    bool ok = false;
    // Declared outside the block because the check step fills them by reference while the
    // definition is still running, and they are compared after the run has ended.
    std::string text_after_refusal;
    Substance substance_after_refusal;
    {
      Script script;
      script.type(d.dialog, d.field, c.refused_input)
          .click(d.dialog, kit::OkButton)
          .check("the dialog is still open",
                 [&] {
                   // The read below names only a field, so its dialog is selected first.
                   kit::WDialogSelect(d.dialog);
                   text_after_refusal = kit::WDialogGetString(d.field, d.field_length);
                   // Copied between the refusal and the corrected input; later the good input
                   // overwrites the substance and would hide a change made by the refusal.
                   substance_after_refusal = substance;
                 })
          .type(d.dialog, d.field, c.good_input)
          .click(d.dialog, kit::OkButton);
      DriverRun run(std::move(script));
      d.define(substance, ok);
      EXPECT_TRUE(run.finished()) << run.transcript();
      // Exactly one message is expected, so the corrected input must not raise a second one.
      expect_error_messages(run, {c.message});
    }
    // Only the two text fields are compared. The expected text is padded because the field is read
    // at its full length: fe fills its 2 characters, while an empty input is compared as blanks.
    if (d.field != by_number.field) {
      EXPECT_EQ(text_after_refusal, pad(c.refused_input, d.field_length));
    }
    expect_same_substance(substance_after_refusal, earlier_substance());
    EXPECT_TRUE(ok);
    expect_entries(substance, c.entries);
  }
}

// An empty atomic-number field gives the kit's undefined integer, which must
// not become an atomic number. (Typing into the spin field and leaving it
// empty restores the last number, so the field is emptied directly.)
TEST(SingleSubstance, AnEmptyAtomicNumberIsRefused) {
  Substance substance = earlier_substance();
  bool ok = false;
  {
    Script script;
    // The field holds a valid 30 before it is emptied. If that number were still used, element 30
    // would be defined without a message and the test would fail.
    script.type(definition_dialogs::atomic_number_dialog, definition_dialogs::atomic_number_field, "30")
        .step("empty the field", [] { kit::WDialogPutString(definition_dialogs::atomic_number_field, ""); })
        .click(definition_dialogs::atomic_number_dialog, kit::OkButton)
        .type(definition_dialogs::atomic_number_dialog, definition_dialogs::atomic_number_field, "8")
        .click(definition_dialogs::atomic_number_dialog, kit::OkButton);
    DriverRun run(std::move(script));
    define_element_by_number(substance, ok);
    EXPECT_TRUE(run.finished()) << run.transcript();
    // The undefined integer is caught by the lower limit, so an empty field gives the same message
    // as typing 0.
    expect_error_messages(run, {atomic_number_below_1_text});
  }
  EXPECT_TRUE(ok);
  expect_entries(substance, {{8, "O ", "1"}});
}

// Esc, the close box, and push button 2 from the main dialog (its own Esc or
// close box) all abandon the definition without a message, leaving the
// substance as it was.
TEST(SingleSubstance, CancelAbandonsTheDefinition) {
  for (const Definition* d : {&by_number, &by_symbol, &by_formula}) {
    // A way of leaving the dialog, given as a function that appends its step to a script already
    // holding the typed input.
    struct Cancel {
      const char* name;
      std::function<void(Script&)> add;
    };
    const int dialog = d->dialog;
    const Cancel cancels[] = {
        {"Esc", [dialog](Script& s) { s.escape(dialog); }},
        {"close box", [dialog](Script& s) { s.close_box(dialog); }},
        {"main dialog's close box",
         [](Script& s) {
           // The event names the main dialog as its source, not the open input dialog, so the loop
           // must accept button 2 from either.
           s.step("main dialog: push button 2",
                  [] { kit::post_event(kit::PushButton, main_panel::dialog, kit::CancelButton, 0); });
         }},
    };
    for (const Cancel& cancel : cancels) {
      SCOPED_TRACE(std::string(d->name) + ", " + cancel.name);
      Substance substance = earlier_substance();
      // Starts true, so the definition has to clear the flag itself when it is cancelled.
      bool ok = true;
      {
        Script script;
        // The input is valid for its definition, so a cancel mistaken for OK would change the
        // substance and be noticed.
        script.type(dialog, d->field, d == &by_formula ? "H2O" : d == &by_symbol ? "Fe" : "26");
        cancel.add(script);
        DriverRun run(std::move(script));
        d->define(substance, ok);
        EXPECT_TRUE(run.finished()) << run.transcript();
        expect_error_messages(run, {});
      }
      EXPECT_FALSE(ok);
      expect_same_substance(substance, earlier_substance());
    }
  }
}

// The loop acts on push buttons 1 and 2 only: the main dialog's other buttons
// and other events do nothing while an input dialog is open.
TEST(SingleSubstance, OtherEventsAreDiscarded) {
  Substance substance = earlier_substance();
  bool ok = false;
  {
    Script script;
    script.type(definition_dialogs::formula_dialog, definition_dialogs::formula_field, "NaCl")
        .step("main dialog: Exit",
              [] { kit::post_event(kit::PushButton, main_panel::dialog, main_panel::exit_button, 0); })
        .step("a menu command and a field change",
              [] {
                // Both events carry 2, the number of the cancelling push button. A loop that
                // looked at the number without the event type would abandon the definition here.
                kit::post_event(kit::MenuSelect, main_panel::dialog, 2, 0);
                kit::post_event(kit::FieldChanged, main_panel::dialog, 2, 1);
              })
        .click(definition_dialogs::formula_dialog, kit::OkButton);
    DriverRun run(std::move(script));
    define_compound_by_formula(substance, ok);
    EXPECT_TRUE(run.finished()) << run.transcript();
    expect_error_messages(run, {});
  }
  // Success shows that the loop was still waiting after the discarded events and took the OK that
  // followed them.
  EXPECT_TRUE(ok);
  expect_entries(substance, {{11, "Na", "0.393374"}, {17, "Cl", "0.606626"}});
}

}  // namespace
}  // namespace kavlor
