#pragma once
// Plot windows: opening one (at most 20 listed), running its loop (redraw on
// expose and resize, EPS export on "HardCopy", close on "Exit" or the close
// box), and closing it.

#include <string>

#include "core/result_arrays.hpp"
#include "core/substance.hpp"
#include "core/table_source.hpp"
#include "resources/ids/plot_menu.hpp"
#include "ui/plot/draw_plot.hpp"
#include "ui/plot/plot_window_list.hpp"

namespace kavlor {

struct PlotWindowSize {
  int width = 0, height = 0;  //!< client area, pixels
};

// The client area for a screen `screen_width` pixels wide: 80 % by 40 % of
// the width (not the height), each product in single precision, truncated.
// 1920 -> 1536 x 768; 1024 -> 819 x 409.
PlotWindowSize plot_window_size(int screen_width);

// Opens a plot window and lists it; with 20 listed shows the limit message
// instead, opens nothing and returns false (`handle` untouched).
bool open_plot_window(PlotWindowList& list, int& handle);

// Draws the table source in window `handle` and runs the window's loop until
// "Exit" or the close box closes it. Events of other types (the main dialog's
// buttons and fields) are discarded while it runs.
void run_plot_window(PlotWindowList& list, int handle, const TableSource& table_source,
                     const ResultArrays& results, const Substance& substance);

// Makes window `handle` the kit's current window and drawing target.
void select_plot_window(int handle);

// Removes `handle` from the list (later entries move up) and closes the window.
void close_plot_window(PlotWindowList& list, int handle);

// The EPS file of a plot of a `kind` table: the substance name without
// trailing blanks + ".EPS" ("_MFP.EPS" for the mean free path), or NONAME.EPS
// (NONAME_MFP.EPS) for a blank name; 72 characters, blank-filled.
std::string plot_eps_file_name(const Substance& substance, ResultTableKind kind);

// Writes the EPS file of the plot and reports it: "has been saved", or, when
// the file could not be written, a warning naming the file and the reason.
void save_plot_eps(ResultTableKind kind, const PlotColumns& x_values, const PlotColumns& y_values,
                   const Substance& substance);

}  // namespace kavlor
