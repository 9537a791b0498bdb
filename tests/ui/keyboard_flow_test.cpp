// The program's own dialogs from the keyboard, with keys delivered as the
// window system delivers them: Tab and Shift+Tab reach every button of
// every dialog, a value typed into the energies grid counts for OK before it
// is committed, the type list shows the start of its choice, and the focus
// comes back to the main dialog when a dialog, a plot window or a message
// box over it closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/dialogs.hpp"
#include "kit/event_queue.hpp"
#include "kit/events.hpp"
#include "kit/graphics/window_probe.hpp"
#include "kit/testing.hpp"
#include "program_flow.hpp"
#include "resources/ids/definition_dialogs.hpp"
#include "resources/ids/energy_dialog.hpp"
#include "resources/ids/main_panel.hpp"
#include "resources/ids/plot_menu.hpp"
#include "resources/ids/result_dialogs.hpp"

namespace kavlor::testing {
namespace {

namespace kt = kit::testing;
using kit::driver::Script;
using kt::Focus;
namespace defs = definition_dialogs;
namespace results = result_dialogs;
namespace panel = main_panel;

// The default button has a kind of its own, so a test for PushButton alone would pass over it.
bool is_push_button(kit::ControlKind kind) {
  return kind == kit::ControlKind::PushButton || kind == kit::ControlKind::DefaultPushButton;
}

// The fields that `presses` presses of `key` give the focus to, one by one.
Script& walk(Script& script, int dialog, const char* key, int presses, std::vector<Focus>& reached) {
  // This only adds actions to the script. The entries of reached are made while the script runs,
  // one for each press, so the vector has to outlive the run. The field that has the focus at the
  // start is recorded only when the walk comes round to it.
  for (int i = 0; i < presses; ++i)
    script.key(dialog, key).check(std::string("the focus after ") + key, [&reached] {
      reached.push_back(kt::keyboard_focus());
    });
  return script;
}

// Every dialog the program shows, as loaded: each enabled push button gets
// the focus from Tab and from Shift+Tab, and the focus never leaves the
// dialog (a grid passes it on instead of keeping it).
TEST(DialogKeyboard, TabAndShiftTabReachEveryButtonOfEveryDialog) {
  // The list is kept by hand, so a dialog that is not entered here is not checked.
  const int dialogs[] = {panel::dialog,
                         defs::count_dialog,
                         defs::element_mixture_dialog,
                         defs::compound_mixture_dialog,
                         defs::atomic_number_dialog,
                         defs::symbol_dialog,
                         defs::formula_dialog,
                         results::coefficient_dialog,
                         results::mean_free_path_dialog,
                         energy_dialog::dialog,
                         about_dialog::dialog};
  for (const int dialog : dialogs) {
    SCOPED_TRACE("dialog " + std::to_string(dialog));
    kit::WDialogLoad(dialog);
    // Shown modeless, so that the call returns and the loop below can take the messages.
    kit::WDialogShow(-1, -1, 0, kit::Modeless);
    const std::vector<int> fields = kt::field_ids(dialog);
    // A disabled button is left out because the focus cannot be expected on it. What counts is the
    // state just after loading, as no handler of the program runs here.
    std::vector<int> buttons;
    for (const int field : fields)
      if (is_push_button(kt::field_kind(dialog, field)) && kt::field_enabled(dialog, field))
        buttons.push_back(field);
    // Without this, a dialog in which no button was found would pass, since the search below would
    // have nothing to look for.
    ASSERT_FALSE(buttons.empty());
    std::vector<Focus> by_tab, by_shift_tab;
    // A round has at most as many stops as the dialog has fields. A dialog of 6 fields gets 7
    // presses each way, enough to come back to where the walk began even if each field takes the
    // focus.
    const int presses = static_cast<int>(fields.size()) + 1;  // once round the dialog at least
    Script script;
    walk(script, dialog, "Tab", presses, by_tab);
    walk(script, dialog, "Shift+Tab", presses, by_shift_tab);
    // This brings the PushButton message that ends the loop below; messages of other types are
    // taken and dropped there. Without it the loop would have no way out once the keys are used
    // up.
    script.escape(dialog);
    {
      // The block ends the Run before the dialog is unloaded.
      kit::driver::Run run(std::move(script));
      int type = 0;
      kit::Message message;
      do kit::wait_for_message(type, message);
      while (type != kit::PushButton);
      // Catches a PushButton message that came before the script was through, which would leave
      // the two lists short.
      EXPECT_TRUE(run.finished()) << run.transcript();
    }
    // Both directions get the same two checks: no stop outside the dialog, and each enabled button
    // among the stops. The order of the stops is left open.
    for (const std::vector<Focus>* reached : {&by_tab, &by_shift_tab}) {
      for (const Focus& focus : *reached) EXPECT_EQ(focus.dialog, dialog) << focus;
      for (const int button : buttons)
        EXPECT_NE(std::find(reached->begin(), reached->end(), Focus{dialog, button}), reached->end())
            << "button " << button << (reached == &by_tab ? " by Tab" : " by Shift+Tab");
    }
    kit::WDialogUnload();
    // Nothing left in the kit by one dialog, the focus included, should count for the next.
    kt::reset();
  }
}

using KeyboardFlow = ProgramFlow;

// No key commits the cell: OK is clicked while "50" still stands in the open editor. So both the
// enabling of OK and the value in the list have to come from the uncommitted text.
TEST_F(KeyboardFlow, AnEnergyTypedIntoTheGridCountsForOkWhileItsEditorIsOpen) {
  bool ok_enabled = false;
  std::vector<float> energies;
  Script script;
  define_water(script)
      .click(panel::dialog, panel::custom_energies)
      .click(panel::dialog, panel::enter_button)
      .current_cell(energy_dialog::dialog, energy_dialog::grid, energy_dialog::energy_column, 1)
      .keys(energy_dialog::dialog, "50")
      .check("OK is enabled by the typing alone",
             [&] { ok_enabled = kt::field_enabled(energy_dialog::dialog, kit::OkButton); })
      .click(energy_dialog::dialog, kit::OkButton)
      .check("the list",
             [&] {
               // Copied during the run, because shut-down releases the storage and the vector is
               // empty after run. It is allocated at its full length, so only the first count
               // entries are the ones entered.
               const AdditionalEnergyList& list = state->additional_energies;
               energies.assign(list.energies.begin(), list.energies.begin() + list.count);
             })
      .click(panel::dialog, panel::exit_button);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(ok_enabled);
  EXPECT_EQ(energies, (std::vector<float>{50.0f}));
}

TEST_F(KeyboardFlow, TheTypeListShowsTheStartOfTheChosenType) {
  struct Case {
    int item, dialog;
  };
  // The item numbers start at 1, as choose takes them, while the vector from list_items starts at
  // 0. Hence the c.item - 1 below: item 2 is entry 1.
  const Case cases[] = {{1, defs::atomic_number_dialog}, {2, defs::symbol_dialog}, {3, defs::formula_dialog}};
  std::vector<std::string> shown, items;
  Script script;
  // Choosing a type opens its dialog, and Escape cancels it, so the text is read with the choice
  // made but nothing defined. The checks run later, inside run, so each holds its own copy of c.
  for (const Case& c : cases)
    script.choose(panel::dialog, panel::substance_type, c.item)
        .escape(c.dialog)
        .check("the list's text", [&, c] {
          shown.push_back(kt::list_shown_text(panel::dialog, panel::substance_type));
          items.push_back(
              kt::list_items(panel::dialog, panel::substance_type).at(static_cast<std::size_t>(c.item - 1)));
        });
  script.click(panel::dialog, panel::exit_button);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(shown, items);
  // Pins one entry by its wording. If both vectors held only empty strings, the comparison above
  // would pass.
  EXPECT_EQ(items.at(1), "Element (chemical symbol)");
}

TEST_F(KeyboardFlow, TheFocusComesBackToTheMainDialogWhenWhatItOpenedCloses) {
  struct Seen {
    const char* after;
    Focus focus;
  };
  std::vector<Seen> seen;
  // Returns the check instead of making it: look is called while the script is built, and the
  // lambda reads the focus when the script gets there. The pointer after is copied, since the
  // parameter is gone by then; the literals it points to last as long as the program.
  const auto look = [&](const char* after) {
    return [&seen, after] { seen.push_back({after, kt::keyboard_focus()}); };
  };
  Script script;
  // No density is typed, so the last click brings up a message box instead of a table. That adds
  // the third kind of closing after the dialogs and the plot window.
  define_water(script)
      .check("after the formula dialog", look("the formula dialog"))
      .click(panel::dialog, panel::coefficient_table)
      .click(results::coefficient_dialog, kit::OkButton)
      .check("after the result dialog", look("the result dialog"))
      .click(panel::dialog, panel::coefficient_plot)
      .step("Exit in the plot window",
            [&] { kt::choose_window_menu(state->plot_windows.handles[0], exit_command); })
      .check("after the plot window", look("the plot window"))
      .click(panel::dialog, panel::mean_free_path_table)
      .check("after the density message", look("the density message"));
  script.click(panel::dialog, panel::exit_button);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);
  ASSERT_EQ(result.messages.size(), 1u);  // density 0
  // The focus goes back to the control that opened what has closed. For the formula dialog that is
  // the type list, for the others the button clicked just before.
  const Seen expected[] = {{"the formula dialog", {panel::dialog, panel::substance_type}},
                           {"the result dialog", {panel::dialog, panel::coefficient_table}},
                           {"the plot window", {panel::dialog, panel::coefficient_plot}},
                           {"the density message", {panel::dialog, panel::mean_free_path_table}}};
  // Fatal, because the loop indexes expected by the size of seen.
  ASSERT_EQ(seen.size(), std::size(expected));
  for (std::size_t i = 0; i < seen.size(); ++i)
    EXPECT_EQ(seen[i].focus, expected[i].focus) << expected[i].after;
}

}  // namespace
}  // namespace kavlor::testing
