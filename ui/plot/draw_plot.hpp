#pragma once
// One complete plot of a table source: log-log curves of each column against
// the result energies, the banner and substance titles, axis titles, keys,
// axes with a grid, and a table of the substance's element weight fractions
// right of the frame. Draws into the kit's current drawing target (a plot
// window, or the hard copy while an export runs), from scratch every call.

#include <vector>

#include "core/result_table_shape.hpp"
#include "core/substance.hpp"

namespace kavlor {

// One column per table-source column, one value per result energy: every
// column of x_values holds the energies (keV), column j of y_values the
// table source's column j (cm^2/g, or cm for the mean free path).
using PlotColumns = std::vector<std::vector<float>>;

// The Y axis title and the keys are those of `kind`'s shape (none for no
// table); the curves are the columns given.
void draw_plot(ResultTableKind kind, const PlotColumns& x_values, const PlotColumns& y_values,
               const Substance& substance);

}  // namespace kavlor
