/*
 * Takes plot windows from opening to closing around one shared PlotWindowList. open_plot_window
 * adds a handle, run_plot_window copies the table into columns once and then blocks in its own
 * message loop, and close_plot_window takes the handle off the list again. The same columns feed
 * draw_plot for the screen and for save_plot_eps, which sends the drawing to a file for the length
 * of one call.
 */
#include "ui/plot/plot_window.hpp"

#include <algorithm>

#include "core/fixed_text.hpp"
#include "kit/events.hpp"
#include "kit/graphics/hardcopy.hpp"
#include "kit/graphics/windows.hpp"
#include "kit/messages.hpp"
#include "ui/result_file_name.hpp"

namespace kavlor {
namespace {

// The name of the latest export, kept until the next one.
std::string plot_file_name = pad("", name_length);

}  // namespace

PlotWindowSize plot_window_size(int screen_width) {
  const float width = static_cast<float>(screen_width);
  return {static_cast<int>(width * 0.8f), static_cast<int>(width * 0.4f)};
}

bool open_plot_window(PlotWindowList& list, int& handle) {
  // Checked before anything is opened, because handles has room for max_plot_windows entries and
  // no more.
  if (list.count >= max_plot_windows) {
    kit::WMessageBox(kit::OkOnly, kit::StopIcon, 1,
                     "Maximum of child windows created.\rPlease close one and try again.", "Window Error");
    return false;
  }
  const PlotWindowSize size = plot_window_size(kit::query_screen_info(kit::ScreenWidth));
  kit::WindowOpenChild(handle, kit::SystemMenu | kit::MinimiseBox, size.width, size.height, plot_menu,
                       "Plot");
  // The count goes up first, so the new handle lands at index count - 1: the third window is
  // handles[2].
  list.count += 1;
  list.handles[static_cast<std::size_t>(list.count - 1)] = handle;
  return true;
}

void select_plot_window(int handle) {
  kit::select_window(handle);
  kit::IGrSelect(kit::GraphicsToWindow, handle);
}

void close_plot_window(PlotWindowList& list, int handle) {
  // Just the entries in use are searched, so an old handle left beyond the count cannot match; the
  // clamp keeps the iterator inside the array.
  const auto listed = list.handles.begin() + std::clamp(list.count, 0, max_plot_windows);
  const auto found = std::find(list.handles.begin(), listed, handle);
  if (found != listed) {
    // Closing 7 in the list 5, 7, 9 moves 9 down and leaves 5, 9 with a count of 2.
    std::copy(found + 1, listed, found);
    list.count -= 1;
  }
  kit::WindowCloseChild(handle);
}

std::string plot_eps_file_name(const Substance& substance, ResultTableKind kind) {
  return result_file_name(substance.name, kind, ".EPS");
}

void save_plot_eps(ResultTableKind kind, const PlotColumns& x_values, const PlotColumns& y_values,
                   const Substance& substance) {
  plot_file_name = plot_eps_file_name(substance, kind);
  kit::select_hardcopy_driver(kit::ChooseDriver, kit::PostScriptDriver);
  kit::set_hardcopy_option(kit::HardcopyOption13, 1);
  kit::set_hardcopy_option(kit::EncapsulatedOption, 2);
  kit::reset_graphics("HP");
  kit::IGrHardCopy(plot_file_name);
  // Must stand between the two IGrHardCopy calls, which open and end the export. It draws from the
  // same columns as the window, so both show the same data.
  draw_plot(kind, x_values, y_values, substance);
  kit::IGrHardCopy("S");
  kit::reset_graphics("P");

  const std::string shown_name(trim_trailing(plot_file_name));
  // Read after the export has ended; an empty text counts as success.
  if (kit::hardcopy_error().empty())
    kit::WMessageBox(kit::OkOnly, kit::InformationIcon, 1,
                     "The Encapsulated Postcript file [" + shown_name + "]\rhas been saved", "");
  else
    kit::WMessageBox(kit::OkOnly, kit::ExclamationIcon, 1, kit::hardcopy_error(), "Hard Copy Error");
}

void run_plot_window(PlotWindowList& list, int handle, const TableSource& table_source,
                     const ResultArrays& results, const Substance& substance) {
  select_plot_window(handle);

  // The work tables of this run: every drawing, on the screen or into a file, uses them.
  const int rows = std::min(static_cast<int>(results.energies.size()), table_source.rows());
  // rows is the smaller of the two lengths, so neither the energies nor the table is read past its
  // end.
  const int columns = table_source.columns();
  PlotColumns x_values(static_cast<std::size_t>(columns), std::vector<float>(static_cast<std::size_t>(rows)));
  PlotColumns y_values = x_values;
  for (int j = 0; j < columns; ++j)
    for (int i = 0; i < rows; ++i) {
      x_values[j][i] = results.energies[static_cast<std::size_t>(i)];
      // The table source counts rows and columns from 1, the vectors from 0.
      y_values[j][i] = table_source.value(i + 1, j + 1);
    }

  const ResultTableKind kind = table_source.kind();
  draw_plot(kind, x_values, y_values, substance);
  for (;;) {
    int type = 0;
    kit::Message message;
    kit::wait_for_message(type, message);
    switch (type) {
      case kit::MenuSelect:
        if (message.first() == hard_copy_command) {
          save_plot_eps(kind, x_values, y_values, substance);
        } else if (message.first() == exit_command) {
          // Once the window is closed its handle must not be drawn to again, so the loop is left
          // at once.
          close_plot_window(list, handle);
          return;
        }
        break;
      case kit::Expose:
      case kit::Resize:
        draw_plot(kind, x_values, y_values, substance);
        break;
      case kit::CloseRequest:
        close_plot_window(list, handle);
        return;
      default:
        break;  // the main dialog's buttons and fields do nothing here
    }
  }
}

}  // namespace kavlor
