/*
 * Draws two plots into the current target: log-log curves first, then a table of element weight
 * fractions beside them. The kit remembers style, font, colour and frame settings, so each has to
 * come before the drawing calls it is meant for. The number of y columns picks the titles and
 * keys: one means mean free path, two or more mean coefficients. Nothing is kept here between
 * calls, so a redraw and a file export can share the code.
 */
#include "ui/plot/draw_plot.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "core/fixed_text.hpp"
#include "kit/graphics/presentation_graphics.hpp"
#include "ui/program_banner.hpp"

namespace kavlor {
namespace {

// Palette indices of the kit's default palette.
constexpr int light_grey = 15, red = 31, dark_green = 96, cyan = 127, dark_cyan = 128, blue = 159,
              dark_blue = 160, dark_magenta = 192, black = 223;

constexpr std::size_t plot_label_length = 15;  //!< substance label and table row labels

struct LegendKey {
  float y;
  const char* text;
};

// Keys of the coefficient columns, top to bottom; the texts keep their blanks.
constexpr std::array<LegendKey, 4> coefficient_keys{
    {{0.86f, "Tau Photo."}, {0.81f, "Sigma Coher. "}, {0.76f, "Sigma Incoher."}, {0.71f, "Mu "}}};

// The first value is taken whatever its sign; with no values the result is 0.
float largest_value(const PlotColumns& y_values) {
  float largest = 0;
  bool any = false;
  for (const auto& column : y_values)
    for (float value : column)
      if (!any || value > largest) largest = value, any = true;
  return largest;
}

}  // namespace

void draw_plot(const PlotColumns& x_values, const PlotColumns& y_values, const Substance& substance) {
  const int nc = static_cast<int>(y_values.size());
  // Column 0 sets the length for all, so the columns must be equally long.
  const int ne = nc > 0 ? static_cast<int>(y_values[0].size()) : 0;
  // Keeps the label loop and the weight-fraction span from running past max_elements or below
  // zero.
  const int nel = std::clamp(substance.element_count, 0, max_elements);

  std::vector<std::string> row_labels;
  for (int i = 0; i < nel; ++i) row_labels.push_back(pad(substance.symbols[i], plot_label_length));

  kit::define_plot(nc, ne, " ", "        ", "X");
  kit::set_plot_area_mode("P");
  kit::set_data_set_style(1, 3, 0, 0, blue, dark_blue);
  kit::set_data_set_style(2, 1, 0, 0, dark_green, dark_cyan);
  kit::set_data_set_style(3, 2, 0, 0, red, dark_blue);
  kit::set_data_set_style(4, 0, 0, 0, black, dark_magenta);
  for (int set = 1; set <= 4; ++set) kit::set_data_set_label(set, set);

  const float y_max = largest_value(y_values);
  // Leaves a tenth of headroom: a maximum of 50 gives a top of 55. The lower bounds passed next
  // are above zero because a logarithmic axis cannot show zero.
  const float y_top = y_max + y_max * 0.1f;
  kit::IPgArea(1.0f, 0.01f, 1000.0f, y_top);
  kit::IGrArea(0.05f, 0.0f, 0.95f, 0.95f);
  kit::set_plot_frame(0.1f, 0.1f, 0.7f, 0.9f);

  kit::WGrTextFont(101, 0, 0.0133f, 0.04f);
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
  const std::string plot_substance_label = first_characters(substance.name, plot_label_length);
  kit::draw_plot_title("Substance: " + plot_substance_label, "L");

  kit::set_title_distance(0.7f);
  kit::draw_x_axis_title("Energy [keV]", "C");
  kit::set_y_title_distance(0.8f);
  if (nc == 1) {
    kit::draw_y_axis_title("Mean Free Path [cm]", "C9");
    kit::draw_legend_entry(1, 0.75f, 0.86f, "Mean Free Path");
  } else if (nc >= 2) {
    kit::draw_y_axis_title("Mass Attenuation Coeff. [cm^2/g]", "C9");
    // Sets count from 1 and the key array from 0, so set 2 takes the "Sigma Coher. " text at
    // height 0.81.
    for (int set = 1; set <= 4; ++set)
      kit::draw_legend_entry(set, 0.75f, coefficient_keys[set - 1].y, coefficient_keys[set - 1].text);
  }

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

  // Drawn after the grid, so the curves lie over its lines. x_values needs a column for each y
  // column.
  for (int j = 0; j < nc; ++j) kit::plot_data_set(x_values[j], y_values[j]);

  // Redefines the kit's plot as one set of nel rows, so the curves must be finished by this point.
  kit::define_plot(1, nel, " ", "     F  ", "T");
  kit::set_plot_area_mode("G");
  kit::set_data_set_style(1, 4, 2, 0, black, light_grey);
  kit::IPgArea(0.0f, 0.0f, 1.0f, 1.0f);
  // Each element adds 0.05 above the bottom edge at 0.1, which keeps the row height steady: three
  // elements end at 0.25.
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
  kit::plot_table_column(
      std::span<const float>(substance.weight_fractions.data(), static_cast<std::size_t>(nel)), "(F7.5)");
}

}  // namespace kavlor
