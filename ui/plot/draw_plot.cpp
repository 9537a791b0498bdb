/*
 * Draws a whole plot through kit calls that depend on settings made before them: a colour, font,
 * size or title distance applies to what is drawn after it, so the order of the lines matters.
 * draw_plot first sets up the curve plot with its styles, ranges and frame, then draws titles,
 * keys, axes, grid and curves. Last it defines a second plot, in its own unit area, for the table
 * of weight fractions. No state is kept here between calls, so the same function serves a first
 * drawing, a redraw and an export.
 */
#include "ui/plot/draw_plot.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/fixed_text.hpp"
#include "core/utf8_text.hpp"
#include "kit/graphics/presentation_graphics.hpp"
#include "ui/program_banner.hpp"

namespace kavlor {
namespace {

// Palette indices of the kit's default palette.
constexpr int light_grey = 15, red = 31, dark_green = 96, cyan = 127, dark_cyan = 128, blue = 159,
              dark_blue = 160, dark_magenta = 192, black = 223;

constexpr std::size_t plot_label_length = 15;  //!< substance label and table row labels

// The data sets' curves, one per table column in column order; every plot
// sets them all.
struct CurveStyle {
  int line_type, line_colour, second_colour;
};
// Entry 0 styles data set 1: set numbers start at 1, so the loops in draw_plot subtract 1 to index
// here.
constexpr std::array<CurveStyle, max_result_columns> curve_styles{
    {{3, blue, dark_blue}, {1, dark_green, dark_cyan}, {2, red, dark_blue}, {0, black, dark_magenta}}};

// The height of each column's key, top to bottom.
constexpr std::array<float, max_result_columns> key_heights{0.86f, 0.81f, 0.76f, 0.71f};
constexpr float key_x = 0.75f;

// The largest finite value: a NaN (from an energy the computation cannot
// take) or an infinity would leave the Y range, and so every curve, undefined.
float largest_value(const PlotColumns& y_values) {
  float largest = 0;
  // Lets the first finite value replace the starting 0 even if it is negative; with no finite
  // value at all the result stays 0.
  bool any = false;
  for (const auto& column : y_values)
    for (float value : column)
      if (std::isfinite(value) && (!any || value > largest)) largest = value, any = true;
  return largest;
}

}  // namespace

void draw_plot(ResultTableKind kind, const PlotColumns& x_values, const PlotColumns& y_values,
               const Substance& substance) {
  const ResultTableShape& shape = result_table_shape(kind);
  const int nc = static_cast<int>(y_values.size());
  // The first column stands for all of them, so every column must have the same length. Without
  // columns the count is 0 and y_values[0] is not touched.
  const int ne = nc > 0 ? static_cast<int>(y_values[0].size()) : 0;
  // Bounds the loop over the symbols and the span over the weight fractions below; a negative
  // count becomes 0.
  const int nel = std::clamp(substance.element_count, 0, max_elements);

  std::vector<std::string> row_labels;
  for (int i = 0; i < nel; ++i) row_labels.push_back(pad(substance.symbols[i], plot_label_length));

  kit::define_plot(nc, ne, " ", "        ", "X");
  kit::set_plot_area_mode("P");
  for (int set = 1; set <= static_cast<int>(curve_styles.size()); ++set) {
    const CurveStyle& style = curve_styles[static_cast<std::size_t>(set) - 1];
    kit::set_data_set_style(set, style.line_type, 0, 0, style.line_colour, style.second_colour);
  }
  for (int set = 1; set <= static_cast<int>(curve_styles.size()); ++set) kit::set_data_set_label(set, set);

  const float y_max = largest_value(y_values);
  // Ten percent of headroom above the highest point: a maximum of 50 gives a top of 55.
  const float y_top = y_max + y_max * 0.1f;
  // Energies span a fixed 1 to 1000 keV and Y starts at a fixed 0.01; only the top follows the
  // data. Both lower limits must stay above zero because the axes are logarithmic.
  kit::IPgArea(1.0f, 0.01f, 1000.0f, y_top);
  kit::IGrArea(0.05f, 0.0f, 0.95f, 0.95f);
  kit::set_plot_frame(0.1f, 0.1f, 0.7f, 0.9f);

  kit::WGrTextFont(kit::FixedPitchFont, 0, 0.0133f, 0.04f);
  kit::set_text_slant(0.0f);
  kit::set_text_pitch("F");
  kit::set_character_size(0.5f, 0.5f);
  kit::IGrColourN(red);
  kit::set_title_distance(0.85f);
  kit::draw_plot_title(program_banner(), "L");

  kit::set_text_style(1);
  kit::set_text_pitch("F");
  kit::set_character_size(1.0f, 1.0f);
  kit::IGrColourN(black);
  kit::set_title_distance(0.2f);
  const std::string plot_substance_label = pad_characters(substance.name, plot_label_length);
  kit::draw_plot_title("Substance: " + plot_substance_label, "L");

  kit::set_title_distance(0.7f);
  kit::draw_x_axis_title("Energy [keV]", "C");
  kit::set_y_title_distance(0.8f);
  if (!shape.y_axis_title.empty()) kit::draw_y_axis_title(shape.y_axis_title, "C9");
  // Keys follow the shape's columns, not the curves given; a shape may have no more columns than
  // key_heights has entries.
  for (std::size_t c = 0; c < shape.columns.size(); ++c)
    kit::draw_legend_entry(static_cast<int>(c) + 1, key_x, key_heights[c], shape.columns[c].legend);

  kit::IGrColourN(black);
  kit::draw_plot_frame();
  kit::draw_axes();
  kit::set_axis_scale_types("LOG", "LOG");

  const std::array<float, 1> automatic_ticks{0.0f};
  kit::set_x_axis_range(1.0f, -1.0f);
  kit::set_axis_decimals(-1);
  kit::set_x_ticks(automatic_ticks, 0);
  kit::set_x_numbering_angle(0.0f, 0);
  kit::set_x_numbering_distance(0.38f);
  kit::draw_bottom_x_axis("NT");

  kit::set_y_axis_range(1.0f, -1.0f);
  kit::set_axis_decimals(-1);
  kit::set_y_ticks(automatic_ticks, 0);
  kit::set_y_numbering_angle(0.0f, 0);
  kit::set_y_numbering_distance(1.5f);
  kit::draw_left_y_axis("NT");

  kit::draw_plot_grid(0);

  // nc counts the columns of y_values, so x_values needs at least as many.
  for (int j = 0; j < nc; ++j) kit::plot_data_set(x_values[j], y_values[j]);

  kit::define_plot(1, nel, " ", "     F  ", "T");
  kit::set_plot_area_mode("G");
  kit::set_data_set_style(1, 4, 2, 0, black, light_grey);
  kit::IPgArea(0.0f, 0.0f, 1.0f, 1.0f);
  // The table frame grows by 0.05 per element from its bottom edge at 0.1: four elements put the
  // top at 0.3.
  const float top = static_cast<float>(nel) * 0.05f + 0.1f;
  kit::set_plot_frame(0.8f, 0.1f, 0.98f, top);

  kit::set_text_style(1);
  kit::set_text_pitch("F");
  kit::set_character_size(0.8f, 0.8f);

  const std::array<std::string, 1> heading{"WEIGHT FRACTION"};
  kit::IGrColourN(cyan);
  kit::IGrColourN(black);
  kit::draw_top_x_axis_labels(heading, 1);
  kit::IGrColourN(cyan);
  kit::IGrColourN(black);
  kit::draw_left_y_axis_labels(row_labels, nel);
  // Passes just the first nel fractions, which match row_labels entry for entry.
  kit::plot_table_column(
      std::span<const float>(substance.weight_fractions.data(), static_cast<std::size_t>(nel)), "(F7.5)");
}

}  // namespace kavlor
