// The main program from start-up to exit: which controls of the main dialog
// are enabled in each situation, the three ways out, the substance name, and
// the end after a missing data file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kavlor_version.hpp"
#include "kit/dialogs.hpp"
#include "kit/event_queue.hpp"
#include "kit/events.hpp"
#include "kit/graphics/window_probe.hpp"
#include "kit/graphics/windows.hpp"
#include "kit/messages.hpp"
#include "kit/testing.hpp"
#include "program_flow.hpp"
#include "resources/ids/definition_dialogs.hpp"
#include "resources/ids/main_panel.hpp"
#include "resources/ids/plot_menu.hpp"
#include "resources/ids/result_dialogs.hpp"
#include "tests/ui/wide_name.hpp"
#include "ui/program_banner.hpp"

namespace kavlor::testing {
namespace {

using kit::driver::Script;
using namespace main_panel;

// Every control of the main dialog, in template order.
constexpr int main_controls[] = {
    substance_group,   name_field,       substance_type,      custom_energies,
    by_hand,           by_file,          enter_button,        browse_button,
    coefficient_group, coefficient_plot, coefficient_table,   mean_free_path_group,
    density_label,     density_field,    mean_free_path_plot, mean_free_path_table,
    about_button,      exit_button,      energy_group,        energy_limit_note};

// Enabled always: the name, the type list, About, Exit and two group boxes.
std::vector<int> enabled_with(std::vector<int> more) {
  // The result follows the order of main_controls, whatever order the caller uses: by_file and
  // by_hand come out as by_hand, by_file. The tests compare whole vectors, so this order matters.
  // An id named twice counts once, and one that is not in main_controls drops out without notice.
  std::vector<int> expected;
  more.insert(more.end(),
              {substance_group, name_field, substance_type, about_button, exit_button, energy_group});
  for (int id : main_controls)
    if (std::find(more.begin(), more.end(), id) != more.end()) expected.push_back(id);
  return expected;
}

// What a successful definition adds. The check box custom_energies is among these, but the
// controls that depend on it are not; the cases that switch it on join them.
const std::vector<int> result_controls = {coefficient_group,    coefficient_plot,     coefficient_table,
                                          mean_free_path_group, density_label,        density_field,
                                          mean_free_path_plot,  mean_free_path_table, custom_energies};

// The first vector is taken by value, so the appending leaves result_controls unchanged for the
// later cases.
std::vector<int> joined(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The function actions only adds steps to the script; they take effect when the script runs. The
// ids in enabled have to stand in the order of main_controls, as enabled_with returns them.
struct StateCase {
  const char* situation;
  std::function<void(Script&)> actions;
  std::vector<int> enabled;
};

using MainPanelFlow = ProgramFlow;

TEST_F(MainPanelFlow, EnabledControlsFollowTheUsersSteps) {
  // The enter button goes with by_hand and the browse button with by_file, never both at once.
  // Switching the check box on without a further click gives the by_hand set.
  const StateCase cases[] = {
      {"after start-up", [](Script&) {}, enabled_with({})},
      {"a definition succeeded", [](Script& s) { define_water(s); }, enabled_with(result_controls)},
      {"check box on, by hand", [](Script& s) { define_water(s).click(dialog, custom_energies); },
       enabled_with(joined(result_controls, {by_hand, by_file, enter_button, energy_limit_note}))},
      {"check box on, by file",
       [](Script& s) { define_water(s).click(dialog, custom_energies).click(dialog, by_file); },
       enabled_with(joined(result_controls, {by_hand, by_file, browse_button, energy_limit_note}))},
      {"by file, then by hand again",
       [](Script& s) {
         define_water(s).click(dialog, custom_energies).click(dialog, by_file).click(dialog, by_hand);
       },
       enabled_with(joined(result_controls, {by_hand, by_file, enter_button, energy_limit_note}))},
      {"check box on, then off",
       [](Script& s) {
         define_water(s).click(dialog, custom_energies).click(dialog, by_file).click(dialog, custom_energies);
       },
       enabled_with(result_controls)},
      {"definition cancelled after a success",
       [](Script& s) {
         // A cancelled definition does not fall back on the earlier success: the results and the
         // check box are disabled again, which leaves the start-up set.
         define_water(s).choose(dialog, substance_type, 1).escape(definition_dialogs::atomic_number_dialog);
       },
       enabled_with({})},
      {"type chosen again with the energies on: they stay, the check box goes",
       [](Script& s) {
         // Left by the close box, where the case before uses Escape: both have to count as
         // cancelling.
         define_water(s)
             .click(dialog, custom_energies)
             .choose(dialog, substance_type, 2)
             .close_box(definition_dialogs::symbol_dialog);
       },
       enabled_with({by_hand, by_file, enter_button, energy_limit_note})},
      {"definition refused, then cancelled",
       [](Script& s) { define_formula(s, "Xx2").escape(definition_dialogs::formula_dialog); },
       enabled_with({})},
      {"focus moving on from the list or the check box does nothing",
       [](Script& s) {
         // The events name the field left first and the field reached second. A handler that
         // looked only at the first id would take them for a new choice, and could open a
         // definition dialog or switch the energy controls.
         define_water(s).step("focus leaves 1031 and 1032", [] {
           kit::post_event(kit::FieldChanged, 0, substance_type, name_field);
           kit::post_event(kit::FieldChanged, 0, custom_energies, name_field);
           kit::post_event(kit::FieldChanged, 0, by_hand, name_field);
         });
       },
       enabled_with(result_controls)},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.situation);
    // A new state for each case, so that a substance or a check box set by one is not found by the
    // next.
    state = std::make_unique<ProgramState>();
    Script script;
    c.actions(script);
    std::vector<int> enabled;
    // Read during the run, before the Exit click added next; the comparison waits until run has
    // returned.
    script.check("enabled controls", [&] { enabled = enabled_fields(dialog, main_controls); });
    script.click(dialog, exit_button);
    const FlowResult result = run(std::move(script));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(enabled, c.enabled);
  }
}

TEST_F(MainPanelFlow, DefinitionFillsTheSubstanceAndComputes) {
  Script script;
  define_water(script).click(dialog, exit_button);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.messages.empty());
  EXPECT_TRUE(state->main_panel.substance_defined);
  ASSERT_EQ(state->substance.element_count, 2);
  EXPECT_EQ(state->substance.atomic_numbers[0], 1);
  EXPECT_EQ(state->substance.atomic_numbers[1], 8);
  // Water has no edge above 1 keV: the 25 default energies.
  EXPECT_EQ(state->core.result_arrays.energies.size(), 25u);
  // The coefficients have to keep pace with the energies: one entry for each.
  EXPECT_EQ(state->core.result_arrays.coefficients.size(), 25u);
}

struct ExitCase {
  const char* way;
  std::function<void(Script&)> leave;
};

TEST_F(MainPanelFlow, ExitEscAndCloseBoxEndWithStatusZero) {
  const ExitCase cases[] = {
      {"Exit", [](Script& s) { s.click(dialog, exit_button); }},
      {"Esc", [](Script& s) { s.escape(dialog); }},
      {"close box", [](Script& s) { s.close_box(dialog); }},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.way);
    state = std::make_unique<ProgramState>();
    Script script;
    define_water(script);
    // The script ends with this step and has no click on Exit after it, so each way has to end the
    // program by itself.
    c.leave(script);
    const FlowResult result = run(std::move(script));
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.messages.empty());
    // The additional-energy storage is released at shut-down.
    EXPECT_TRUE(state->additional_energies.energies.empty());
  }
}

TEST_F(MainPanelFlow, StartUpSetsTheCaptionAndAllocatesTheEnergies) {
  // Set before the start, so that the blank name found below shows that start-up clears it and did
  // not merely find it blank.
  state->substance.name = pad("left over", name_length);
  Script script;
  // These checks sit in the script because they need the dialog loaded and the energy storage not
  // yet released.
  script.check("start-up", [&] {
    EXPECT_EQ(kit::testing::dialog_title(dialog), "Kavlor v" KAVLOR_VERSION);
    // The storage has its full length of 100 from the start. How many entries are in use is kept
    // apart, in count, so the zeros are not energies.
    EXPECT_EQ(state->additional_energies.energies, std::vector<float>(100, 0.0f));
    // A blank name is 72 spaces, not an empty string: the name keeps a fixed width in bytes.
    EXPECT_EQ(state->substance.name, std::string(72, ' '));
    // The field keeps its template text; the name stays blank until the field changes.
    EXPECT_EQ(kit::testing::field_text(dialog, name_field), "insert name");
  });
  script.click(dialog, exit_button);
  EXPECT_EQ(run(std::move(script)).status, 0);
}

TEST_F(MainPanelFlow, NameIsReadWhenTheFieldChanges) {
  Script script;
  // The stored name is filled up with blanks to 72 bytes, so "sea water" is followed by 63 of
  // them. For the wide name below, "a" and 23 characters of three bytes make 70 bytes; a 24th
  // would end at byte 73, so two blanks fill the rest.
  script.type(dialog, name_field, "sea water")
      .check("name read", [&] { EXPECT_EQ(state->substance.name, pad("sea water", 72)); })
      .type(dialog, name_field, "")
      .check("name blank again", [&] { EXPECT_EQ(state->substance.name, std::string(72, ' ')); })
      // 30 characters in 88 bytes: the 23 whole characters after "a" that fit, no part of the 24th.
      .type(dialog, name_field, "a" + repeated("\u6c34", 29))
      .check("a wide name", [&] { EXPECT_EQ(state->substance.name, "a" + repeated("\u6c34", 23) + "  "); })
      .click(dialog, exit_button);
  EXPECT_EQ(run(std::move(script)).status, 0);
}

TEST_F(MainPanelFlow, ListedPlotWindowsAreClosedAtShutDown) {
  // Listed out of handle order, so that last-listed-first differs from
  // highest-handle-first.
  std::vector<int> listed;
  Script script;
  script.step("three plot windows listed", [&] {
    std::vector<int> handles(3);
    for (int& handle : handles)
      kit::WindowOpenChild(handle, kit::SystemMenu | kit::MinimiseBox, 200, 100, plot_menu, "Plot");
    // If the handles were 1, 2 and 3, the list would read 2, 3, 1. Closing the last listed first
    // gives 1, 3, 2, whereas closing the highest handle first would give 3, 2, 1.
    listed = {handles[1], handles[2], handles[0]};
    // The count is raised as each handle is stored, so the listed windows fill the slots from 0 up
    // to count - 1 without a gap.
    for (const int handle : listed)
      state->plot_windows.handles[static_cast<std::size_t>(state->plot_windows.count++)] = handle;
  });
  script.click(dialog, exit_button);
  // Has to come before run: windows closed earlier would otherwise stand in the list compared at
  // the end.
  kit::testing::forget_closed_windows();
  EXPECT_EQ(run(std::move(script)).status, 0);
  EXPECT_EQ(state->plot_windows.count, 0);
  // The reversed iterators give the list backwards. Equality also fails if one of the windows is
  // closed twice or left open, or if another one is closed.
  EXPECT_EQ(kit::testing::closed_windows(), (std::vector<int>(listed.rbegin(), listed.rend())));
}

TEST_F(MainPanelFlow, AboutShowsTheBannerAndClosesWithOk) {
  Script script;
  script.click(dialog, about_button)
      .check("About is up",
             [] {
               EXPECT_EQ(kit::testing::dialog_title(about_dialog::dialog), "About Kavlor v" KAVLOR_VERSION);
               // The banner is trimmed because the text read back from the field is expected
               // without trailing blanks.
               EXPECT_EQ(kit::testing::field_text(about_dialog::dialog, about_dialog::banner_field),
                         trim_trailing(program_banner()));
             })
      .click(about_dialog::dialog, kit::OkButton)
      .check("About is gone",
             [] {
               // The dialog has to be unloaded, not just hidden. The title asked for next shows
               // that the main dialog is still there after About has gone.
               EXPECT_FALSE(kit::testing::dialog_loaded(about_dialog::dialog));
               EXPECT_EQ(kit::testing::dialog_title(dialog), "Kavlor v" KAVLOR_VERSION);
             })
      .click(dialog, exit_button);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.messages.empty());
}

class MissingDataFlow : public ProgramFlow {
 protected:
  // With false the fixture provides no param/ directory, so a test that needs data files has to
  // put them there itself.
  MissingDataFlow() : ProgramFlow(false) {}
};

// The script has no click on Exit: the definition starts the first computation, and that has to
// end the program. Typing the name before it needs no data.
TEST_F(MissingDataFlow, FirstComputationShowsTheMessageAndEndsWithStatusOne) {
  Script script;
  script.type(dialog, name_field, "water");
  define_water(script);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 1);
  // Fatal, since the first message is read below. More than one would mean that the program went
  // on after the stop box.
  ASSERT_EQ(result.messages.size(), 1u);
  const kit::driver::RecordedMessage& message = result.messages[0];
  EXPECT_EQ(message.title, "Missing File");
  EXPECT_EQ(message.icon, kit::StopIcon);
  EXPECT_EQ(message.buttons, kit::OkOnly);
  EXPECT_EQ(message.default_button, 2);
  // Only the directory is looked for, so the test does not depend on which data file is opened
  // first.
  EXPECT_NE(message.text.find("param/"), std::string::npos) << message.text;
  EXPECT_NE(message.text.find("PROGRAM TERMINATED!"), std::string::npos) << message.text;
}

TEST_F(MissingDataFlow, DamagedFileEndsWithStatusOneAtTheNextComputation) {
  namespace fs = std::filesystem;
  // Real copies, because the test cuts one of them and must not change the source files.
  fs::create_directory("param");
  for (const char* file : {"param.bin", "quilvane.bin", "edges.bin", "lines.bin", "pelsik.bin"})
    fs::copy_file(source_dir() / "param" / file, fs::path("param") / file);
  Script script;
  // The definition and the first table work with whole files, and the cut comes between the two
  // table clicks, so the error shows only if edges.bin is read again. Its 6 bytes hold the 4-byte
  // leading count and 2 bytes of payload, which makes record 1 incomplete. A file cut to 0 bytes
  // would read well, as one without records, and would end in a "Data Error" instead.
  define_water(script)
      .click(dialog, coefficient_table)
      .click(result_dialogs::coefficient_dialog, kit::OkButton)
      .step("edges.bin cut inside its first record",
            [] { fs::resize_file(fs::path("param") / "edges.bin", 6); })
      .click(dialog, coefficient_table);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 1);
  // A single message also shows that the first table was made without complaint.
  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_EQ(result.messages[0].title, "Read Error");
  EXPECT_EQ(result.messages[0].icon, kit::StopIcon);
  EXPECT_NE(result.messages[0].text.find("edges.bin"), std::string::npos) << result.messages[0].text;
}

TEST_F(MissingDataFlow, StartUpReadsNoDataFile) {
  // There is no param/ here, so reading a data file at start-up, in About or on the way out would
  // bring up a box and end with status 1. No substance is defined, because that would start a
  // computation.
  Script script;
  script.click(dialog, about_button).click(about_dialog::dialog, kit::OkButton).click(dialog, exit_button);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.messages.empty());
}

}  // namespace
}  // namespace kavlor::testing
