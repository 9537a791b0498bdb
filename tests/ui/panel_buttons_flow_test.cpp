// The PLOT buttons of the main dialog: each computes afresh, opens a plot
// window on the table source, shows its values and returns when the window
// is closed; at the 20-window limit only the limit message appears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/events.hpp"
#include "kit/graphics/eps_writer.hpp"
#include "kit/graphics/hardcopy.hpp"
#include "kit/graphics/scene_capture.hpp"
#include "kit/graphics/window_probe.hpp"
#include "kit/graphics/windows.hpp"
#include "kit/messages.hpp"
#include "kit/testing.hpp"
#include "program_flow.hpp"
#include "resources/ids/main_panel.hpp"
#include "resources/ids/plot_menu.hpp"
#include "ui/plot/draw_plot.hpp"

namespace kavlor::testing {
namespace {

using kit::driver::Script;

using PanelButtonsFlow = ProgramFlow;

struct PlotCase {
  const char* button_name;
  int button;
  ResultTableKind kind;
  int table_columns;
};

constexpr float density_g_cm3 = 2.5f;

// What the plot of `kind` must show at the energies of `results`: the four
// coefficients, or 1 / (total coefficient x density) in single precision.
PlotColumns expected_columns(ResultTableKind kind, const ResultArrays& results) {
  const std::size_t columns = kind == ResultTableKind::coefficients ? 4 : 1;
  PlotColumns y(columns);
  for (std::size_t j = 0; j < columns; ++j)
    for (const auto& row : results.coefficients)
      y[j].push_back(columns == 4 ? row[j] : 1.0f / (row[3] * density_g_cm3));
  return y;
}

TEST_F(PanelButtonsFlow, PlotButtonsShowTheTableSourceInAPlotWindow) {
  const PlotCase cases[] = {
      {"coefficient PLOT", main_panel::coefficient_plot, ResultTableKind::coefficients, 4},
      {"mean-free-path PLOT", main_panel::mean_free_path_plot, ResultTableKind::mean_free_path, 1}};
  for (const PlotCase& c : cases) {
    SCOPED_TRACE(c.button_name);
    state = std::make_unique<ProgramState>();
    int handle = 0;
    bool was_open = false;
    std::string shown;  // the window's picture, as EPS text
    Script script;
    define_water(script)
        .type(main_panel::dialog, main_panel::density_field, "2.5")
        .click(main_panel::dialog, c.button)
        .check("a plot window on the table source",
               [&] {
                 ASSERT_EQ(state->plot_windows.count, 1);
                 handle = state->plot_windows.handles[0];
                 was_open = kit::testing::window_open(handle);
                 EXPECT_EQ(kit::testing::window_title(handle), "Plot");
                 ASSERT_EQ(state->table_source.columns(), c.table_columns);
                 ASSERT_EQ(state->table_source.rows(), 25);
                 const PlotColumns y = expected_columns(c.kind, state->core.result_arrays);
                 for (int j = 1; j <= c.table_columns; ++j)
                   for (int i = 1; i <= 25; ++i)
                     EXPECT_EQ(state->table_source.value(i, j), y[j - 1][i - 1])
                         << "row " << i << ", column " << j;
                 shown = kit::write_eps(kit::testing::window_scene(handle));
               })
        .step("Exit in the plot window", [&] { kit::testing::choose_window_menu(handle, exit_command); })
        .check("the window is gone", [&] { EXPECT_EQ(state->plot_windows.count, 0); })
        .click(main_panel::dialog, main_panel::exit_button);
    const FlowResult result = run(std::move(script));
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(was_open);
    EXPECT_TRUE(result.messages.empty());

    // The window showed the plot of those values over the computed energies.
    const ResultArrays& results = state->core.result_arrays;
    const PlotColumns y = expected_columns(c.kind, results);
    kit::reset_graphics("");
    kit::SceneCapture capture;
    draw_plot(c.kind, PlotColumns(y.size(), results.energies), y, state->substance);
    EXPECT_EQ(shown, kit::write_eps(capture.scene()));
  }
}

TEST_F(PanelButtonsFlow, PlotAtTheWindowLimitShowsOnlyTheLimitMessage) {
  std::vector<int> handles;
  Script script;
  define_water(script)
      .step("20 plot windows listed",
            [&] {
              for (int i = 0; i < 20; ++i) {
                int handle = 0;
                kit::WindowOpenChild(handle, kit::SystemMenu | kit::MinimiseBox, 200, 100, plot_menu, "Plot");
                handles.push_back(handle);
                state->plot_windows.handles[static_cast<std::size_t>(state->plot_windows.count++)] = handle;
              }
            })
      .click(main_panel::dialog, main_panel::coefficient_plot)
      .check("nothing opened, the table source untouched",
             [&] {
               EXPECT_EQ(state->plot_windows.count, 20);
               EXPECT_TRUE(state->table_source.empty());
             })
      .click(main_panel::dialog, main_panel::exit_button);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);
  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_EQ(result.messages[0].title, "Window Error");
  EXPECT_EQ(result.messages[0].icon, kit::StopIcon);
  // Shut-down closed every listed window.
  EXPECT_EQ(state->plot_windows.count, 0);
}

}  // namespace
}  // namespace kavlor::testing
