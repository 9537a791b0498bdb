#pragma once
// Presentation graphics: XY plots and table plots, recorded into the current
// drawing target's scene (the selected plot window, or the hard copy while
// one runs).
//
// The settings (areas, frame, font, colours, plot definition, axes) stay
// until changed or until reset_graphics; every drawing operation records
// primitives in fractions of the graphics area in effect.
//
//   define_plot(4, 365, " ", "        ", "X");  IPgArea(1, 0.01, 1000, 5000);
//   set_axis_scale_types("LOG", "LOG");         plot_data_set(energies, totals);

#include <span>
#include <string>
#include <string_view>

namespace kit {

// A new plot definition: `data_sets` sets of `values_per_set` values; type "X"
// an XY plot, "T" a table plot. The letter "F" in `style` makes a table plot
// fill its heading and row-label cells with the previous colour.
void define_plot(int data_sets, int values_per_set, std::string_view option, std::string_view style,
                 std::string_view type);
void set_plot_area_mode(std::string_view options);  // "P" XY plot, "G" table plot: kept, nothing else

// Style of data set `set` (from 1). Line type 0 solid, 1 dotted, 2 dashed,
// 3 dash-dot. In a table plot a line type other than 0 fills the value cells
// with `second_colour`, marking 0, 1, 2 places the values left, centred,
// right, and `line_colour` is the text and cell-line colour.
void set_data_set_style(int set, int line_type, int marking, int closing, int line_colour, int second_colour);
void set_data_set_label(int set, int label);  // markers only; none are drawn

void IPgArea(float x_from, float y_from, float x_to, float y_to);  // data range of the axes
void IGrArea(float x1, float y1, float x2, float y2);              // fractions of the target, from lower left

// The plot frame as fractions of the graphics area. Each value is tested by
// itself (x1, y1 in [0, 1), x2, y2 in (0, 1]); one out of range is ignored
// and the frame keeps its previous value there.
void set_plot_frame(float x1, float y1, float x2, float y2);

inline constexpr int FixedPitchFont = 101;  //!< the one font family

// Font family FixedPitchFont; character width and height as fractions of
// the graphics area (the standard size is 1/75 by 1/25).
void WGrTextFont(int family, int style, float width, float height);
void set_text_slant(float degrees);
void set_text_pitch(std::string_view pitch);  // "F" fixed: the only pitch of FixedPitchFont
// Character size as factors of the standard size: width/75 and height/25.
void set_character_size(float width_factor, float height_factor);
void set_text_style(int style);  // 1: normal upright

// Palette index 0..255 becomes the current colour; the colour current
// before becomes the previous colour.
void IGrColourN(int index);

// Where the next titles stand, as fractions of the way from the frame's edge
// to the area's edge: top and X-axis titles, and Y-axis titles.
void set_title_distance(float distance);
void set_y_title_distance(float distance);
// Justification "L", "C" or "R" along the frame's edge; a "9" in the Y title's
// letters turns it through 90 degrees.
void draw_plot_title(std::string_view text, std::string_view justification);
void draw_x_axis_title(std::string_view text, std::string_view justification);
void draw_y_axis_title(std::string_view text, std::string_view justification);

// A key at (x, y) in area fractions: a short sample of data set `set`'s line,
// then `text` in the current colour.
void draw_legend_entry(int set, float x, float y, std::string_view text);

void draw_plot_frame();
void draw_axes();  // axis lines along the frame's left and bottom edges

void set_axis_scale_types(std::string_view x_type, std::string_view y_type);  // "LOG" or "LIN"
// A minimum above the maximum means automatic: the range of IPgArea.
void set_x_axis_range(float minimum, float maximum);
void set_y_axis_range(float minimum, float maximum);
void set_axis_decimals(int decimals);  // -1 automatic
// `count` 0: automatic ticks; otherwise the first `count` positions.
void set_x_ticks(std::span<const float> positions, int count);
void set_y_ticks(std::span<const float> positions, int count);
void set_x_numbering_angle(float angle, int mode);
void set_y_numbering_angle(float angle, int mode);
// Gap between an axis and its numbers: in character heights below the X
// axis, in half character widths left of the Y axis (where a turned Y title
// needs the room).
void set_x_numbering_distance(float distance);
void set_y_numbering_distance(float distance);
// Options: "N" numbers, "T" ticks.
void draw_bottom_x_axis(std::string_view options);
void draw_left_y_axis(std::string_view options);
void draw_plot_grid(int line_type);  // lines over the frame at the major ticks, current colour

// Draws the next data set of the XY plot: the points in order, clipped to
// the frame; a point that cannot stand on a logarithmic axis (at or below
// 0) breaks the line.
void plot_data_set(std::span<const float> x_values, std::span<const float> y_values);

// Table plot: column headings above the frame, row labels left of it, and
// the next column of values written with a Fortran format "(Fw.d)". Texts
// are made smaller when they do not fit their cells.
void draw_top_x_axis_labels(std::span<const std::string> texts, int count);
void draw_left_y_axis_labels(std::span<const std::string> texts, int count);
void plot_table_column(std::span<const float> values, std::string_view format);

}  // namespace kit
