// The four exports of one substance, typed as a user would: the coefficient
// and mean-free-path tables (HARD COPY) and plots (HardCopy), each its own
// file, named by whole characters.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "kit/events.hpp"
#include "kit/graphics/window_probe.hpp"
#include "program_flow.hpp"
#include "resources/ids/main_panel.hpp"
#include "resources/ids/plot_menu.hpp"
#include "resources/ids/result_dialogs.hpp"
#include "tests/ui/wide_name.hpp"

namespace kavlor::testing {
namespace {

namespace fs = std::filesystem;
using kit::driver::Script;
using namespace result_dialogs;

// The exports land in the current directory. A set gives the names a fixed order, which
// directory_iterator does not promise.
std::set<std::string> directory_entries() {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) names.insert(entry.path().filename().string());
  return names;
}

// "title|text" of the message a plot export shows when its file is written.
std::string plot_saved(const std::string& file) {
  // The title is empty, so the string starts with the bar. The doubled backslash stands for a
  // visible backslash and r, not for a carriage return.
  return "|The Encapsulated Postcript file [" + file + "]\\rhas been saved";
}

using ExportNamesFlow = ProgramFlow;

TEST_F(ExportNamesFlow, AWideNameGivesFourFilesOfWholeCharacters) {
  // The HardCopy step sets this and the Exit step of the same plot reads it. Both lambdas hold it
  // by reference, so it has to live until run returns.
  int handle = 0;
  Script script;
  // The density is needed for the mean-free-path exports: with 0 the table button brings up a
  // message instead of the dialog.
  define_water(script.type(main_panel::dialog, main_panel::name_field, wide_name))
      .type(main_panel::dialog, main_panel::density_field, "1");
  script.click(main_panel::dialog, main_panel::coefficient_table)
      .click(coefficient_dialog, hard_copy_button)
      .click(coefficient_dialog, kit::OkButton);
  script.click(main_panel::dialog, main_panel::mean_free_path_table)
      .click(mean_free_path_dialog, hard_copy_button)
      .click(mean_free_path_dialog, kit::OkButton);
  // The order of the buttons fixes the order of the messages checked below: index 2 belongs to the
  // coefficient plot, index 3 to the mean-free-path plot.
  for (int plot_button : {main_panel::coefficient_plot, main_panel::mean_free_path_plot}) {
    script.click(main_panel::dialog, plot_button)
        .step("HardCopy",
              [&] {
                // Read while the step runs, since no plot window exists when the script is built.
                // Slot 0 serves both plots because the first is closed by its Exit step before the
                // second opens.
                handle = state->plot_windows.handles[0];
                kit::testing::choose_window_menu(handle, hard_copy_command);
              })
        .step("Exit", [&] { kit::testing::choose_window_menu(handle, exit_command); });
  }
  script.click(main_panel::dialog, main_panel::exit_button);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);

  const std::string txt = wide_name + ".TXT", mfp_txt = wide_name + "_MFP.TXT";
  const std::string eps = wide_name + ".EPS", mfp_eps = wide_name + "_MFP.EPS";
  // Comparing the whole set also catches a surplus file, such as one whose name was cut inside a
  // character. param is the data directory, not an export.
  EXPECT_EQ(directory_entries(), (std::set<std::string>{"param", txt, mfp_txt, eps, mfp_eps}));
  ASSERT_EQ(result.messages.size(), 4u);
  EXPECT_EQ(message_summary(result.messages[0]), table_saved(txt));
  EXPECT_EQ(message_summary(result.messages[1]), table_saved(mfp_txt));
  EXPECT_EQ(message_summary(result.messages[2]), plot_saved(eps));
  EXPECT_EQ(message_summary(result.messages[3]), plot_saved(mfp_eps));

  // Each of the 20 characters takes three bytes in UTF-8, 60 in all. The line ends on both sides
  // in the search below mean that a torn character or padding after the name would not match.
  const std::string substance_line = "#SUBSTANCE: " + repeated("水", 20);
  for (const std::string& table : {txt, mfp_txt}) {
    SCOPED_TRACE(table);
    const std::string text = read_file_bytes(table);
    EXPECT_NE(text.find("\r\n" + substance_line + "\r\n"), std::string::npos);
  }
  // The EPS font has no such character: each of the first 15 shows as one "?".
  for (const std::string& plot : {eps, mfp_eps}) {
    SCOPED_TRACE(plot);
    // The parenthesis right after the marks pins their number: 14 or 16 of them would not match.
    EXPECT_NE(read_file_bytes(plot).find("(Substance: " + std::string(15, '?') + ")"), std::string::npos);
  }
}

}  // namespace
}  // namespace kavlor::testing
