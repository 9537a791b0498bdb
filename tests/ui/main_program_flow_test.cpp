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
#include "tests/ui/wide_name.hpp"
#include "ui/program_banner.hpp"

namespace kavlor::testing {
namespace {

using kit::driver::Script;

// Every control of the main dialog, in template order.
constexpr int main_controls[] = {1045, 1015, 1031, 1032, 1033, 1037, 1034, 1038, 1024, 1001,
                                 1025, 1013, 1003, 1018, 1022, 1028, 1044, 1002, 1039, 1009};

// Enabled always: the name, the type list, About, Exit and two group boxes.
std::vector<int> enabled_with(std::vector<int> more) {
  std::vector<int> expected;
  more.insert(more.end(), {1045, 1015, 1031, 1044, 1002, 1039});
  for (int id : main_controls)
    if (std::find(more.begin(), more.end(), id) != more.end()) expected.push_back(id);
  return expected;
}

const std::vector<int> result_controls = {1024, 1001, 1025, 1013, 1003, 1018, 1022, 1028, 1032};

std::vector<int> joined(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Script& define_water(Script& script) {
  return script.choose(101, 1031, 3).type(110, 1014, "H2O").click(110, 1);
}

struct StateCase {
  const char* situation;
  std::function<void(Script&)> actions;
  std::vector<int> enabled;
};

using MainPanelFlow = ProgramFlow;

TEST_F(MainPanelFlow, EnabledControlsFollowTheUsersSteps) {
  const StateCase cases[] = {
      {"after start-up", [](Script&) {}, enabled_with({})},
      {"a definition succeeded", [](Script& s) { define_water(s); }, enabled_with(result_controls)},
      {"check box on, by hand", [](Script& s) { define_water(s).click(101, 1032); },
       enabled_with(joined(result_controls, {1033, 1037, 1034, 1009}))},
      {"check box on, by file", [](Script& s) { define_water(s).click(101, 1032).click(101, 1037); },
       enabled_with(joined(result_controls, {1033, 1037, 1038, 1009}))},
      {"by file, then by hand again",
       [](Script& s) { define_water(s).click(101, 1032).click(101, 1037).click(101, 1033); },
       enabled_with(joined(result_controls, {1033, 1037, 1034, 1009}))},
      {"check box on, then off",
       [](Script& s) { define_water(s).click(101, 1032).click(101, 1037).click(101, 1032); },
       enabled_with(result_controls)},
      {"definition cancelled after a success",
       [](Script& s) { define_water(s).choose(101, 1031, 1).escape(108); }, enabled_with({})},
      {"type chosen again with the energies on: they stay, the check box goes",
       [](Script& s) { define_water(s).click(101, 1032).choose(101, 1031, 2).close_box(109); },
       enabled_with({1033, 1037, 1034, 1009})},
      {"definition refused, then cancelled",
       [](Script& s) { s.choose(101, 1031, 3).type(110, 1014, "Xx2").click(110, 1).escape(110); },
       enabled_with({})},
      {"focus moving on from the list or the check box does nothing",
       [](Script& s) {
         define_water(s).step("focus leaves 1031 and 1032", [] {
           kit::post_event(kit::FieldChanged, 0, 1031, 1015);
           kit::post_event(kit::FieldChanged, 0, 1032, 1015);
           kit::post_event(kit::FieldChanged, 0, 1033, 1015);
         });
       },
       enabled_with(result_controls)},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.situation);
    state = std::make_unique<ProgramState>();
    Script script;
    c.actions(script);
    std::vector<int> enabled;
    script.check("enabled controls", [&] { enabled = enabled_fields(101, main_controls); });
    script.click(101, 1002);
    const FlowResult result = run(std::move(script));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(enabled, c.enabled);
  }
}

TEST_F(MainPanelFlow, DefinitionFillsTheSubstanceAndComputes) {
  Script script;
  define_water(script).click(101, 1002);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.messages.empty());
  EXPECT_TRUE(state->main_panel.substance_defined);
  ASSERT_EQ(state->substance.element_count, 2);
  EXPECT_EQ(state->substance.atomic_numbers[0], 1);
  EXPECT_EQ(state->substance.atomic_numbers[1], 8);
  // Water has no edge above 1 keV: the 25 default energies.
  EXPECT_EQ(state->core.result_arrays.energies.size(), 25u);
  EXPECT_EQ(state->core.result_arrays.coefficients.size(), 25u);
}

struct ExitCase {
  const char* way;
  std::function<void(Script&)> leave;
};

TEST_F(MainPanelFlow, ExitEscAndCloseBoxEndWithStatusZero) {
  const ExitCase cases[] = {
      {"Exit", [](Script& s) { s.click(101, 1002); }},
      {"Esc", [](Script& s) { s.escape(101); }},
      {"close box", [](Script& s) { s.close_box(101); }},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.way);
    state = std::make_unique<ProgramState>();
    Script script;
    define_water(script);
    c.leave(script);
    const FlowResult result = run(std::move(script));
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.messages.empty());
    // The additional-energy storage is released at shut-down.
    EXPECT_TRUE(state->additional_energies.energies.empty());
  }
}

TEST_F(MainPanelFlow, StartUpSetsTheCaptionAndAllocatesTheEnergies) {
  state->substance.name = pad("left over", name_length);
  Script script;
  script.check("start-up", [&] {
    EXPECT_EQ(kit::testing::dialog_title(101), "Kavlor v" KAVLOR_VERSION);
    EXPECT_EQ(state->additional_energies.energies, std::vector<float>(100, 0.0f));
    EXPECT_EQ(state->substance.name, std::string(72, ' '));
    // The field keeps its template text; the name stays blank until the field changes.
    EXPECT_EQ(kit::testing::field_text(101, 1015), "insert name");
  });
  script.click(101, 1002);
  EXPECT_EQ(run(std::move(script)).status, 0);
}

TEST_F(MainPanelFlow, NameIsReadWhenTheFieldChanges) {
  Script script;
  script.type(101, 1015, "sea water")
      .check("name read", [&] { EXPECT_EQ(state->substance.name, pad("sea water", 72)); })
      .type(101, 1015, "")
      .check("name blank again", [&] { EXPECT_EQ(state->substance.name, std::string(72, ' ')); })
      // 30 characters in 88 bytes: the 23 whole characters after "a" that fit, no part of the 24th.
      .type(101, 1015, "a" + repeated("\u6c34", 29))
      .check("a wide name", [&] { EXPECT_EQ(state->substance.name, "a" + repeated("\u6c34", 23) + "  "); })
      .click(101, 1002);
  EXPECT_EQ(run(std::move(script)).status, 0);
}

TEST_F(MainPanelFlow, ListedPlotWindowsAreClosedAtShutDown) {
  // Listed out of handle order, so that last-listed-first differs from
  // highest-handle-first.
  std::vector<int> listed;
  Script script;
  script.step("three plot windows listed", [&] {
    std::vector<int> handles(3);
    for (int& handle : handles) kit::WindowOpenChild(handle, 3, 200, 100, 30001, "Plot");
    listed = {handles[1], handles[2], handles[0]};
    for (const int handle : listed)
      state->plot_windows.handles[static_cast<std::size_t>(state->plot_windows.count++)] = handle;
  });
  script.click(101, 1002);
  kit::testing::forget_closed_windows();
  EXPECT_EQ(run(std::move(script)).status, 0);
  EXPECT_EQ(state->plot_windows.count, 0);
  EXPECT_EQ(kit::testing::closed_windows(), (std::vector<int>(listed.rbegin(), listed.rend())));
}

TEST_F(MainPanelFlow, AboutShowsTheBannerAndClosesWithOk) {
  Script script;
  script.click(101, 1044)
      .check("About is up",
             [] {
               EXPECT_EQ(kit::testing::dialog_title(122), "About Kavlor v" KAVLOR_VERSION);
               EXPECT_EQ(kit::testing::field_text(122, 1008), trim_trailing(program_banner()));
             })
      .click(122, 1)
      .check("About is gone",
             [] {
               EXPECT_FALSE(kit::testing::dialog_loaded(122));
               EXPECT_EQ(kit::testing::dialog_title(101), "Kavlor v" KAVLOR_VERSION);
             })
      .click(101, 1002);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.messages.empty());
}

class MissingDataFlow : public ProgramFlow {
 protected:
  MissingDataFlow() : ProgramFlow(false) {}
};

TEST_F(MissingDataFlow, FirstComputationShowsTheMessageAndEndsWithStatusOne) {
  Script script;
  script.type(101, 1015, "water");
  define_water(script);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 1);
  ASSERT_EQ(result.messages.size(), 1u);
  const kit::driver::RecordedMessage& message = result.messages[0];
  EXPECT_EQ(message.title, "Missing File");
  EXPECT_EQ(message.icon, kit::StopIcon);
  EXPECT_EQ(message.buttons, kit::OkOnly);
  EXPECT_EQ(message.default_button, 2);
  EXPECT_NE(message.text.find("param/"), std::string::npos) << message.text;
  EXPECT_NE(message.text.find("PROGRAM TERMINATED!"), std::string::npos) << message.text;
}

TEST_F(MissingDataFlow, DamagedFileEndsWithStatusOneAtTheNextComputation) {
  namespace fs = std::filesystem;
  fs::create_directory("param");
  for (const char* file : {"param.bin", "quilvane.bin", "edges.bin", "lines.bin", "pelsik.bin"})
    fs::copy_file(source_dir() / "param" / file, fs::path("param") / file);
  Script script;
  define_water(script)
      .click(101, 1025)
      .click(113, 1)
      .step("edges.bin cut inside its first record",
            [] { fs::resize_file(fs::path("param") / "edges.bin", 6); })
      .click(101, 1025);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 1);
  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_EQ(result.messages[0].title, "Read Error");
  EXPECT_EQ(result.messages[0].icon, kit::StopIcon);
  EXPECT_NE(result.messages[0].text.find("edges.bin"), std::string::npos) << result.messages[0].text;
}

TEST_F(MissingDataFlow, StartUpReadsNoDataFile) {
  Script script;
  script.click(101, 1044).click(122, 1).click(101, 1002);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.messages.empty());
}

}  // namespace
}  // namespace kavlor::testing
