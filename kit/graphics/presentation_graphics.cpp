/*
 * Turns plot operations into lines, rectangles and texts, recorded on the screen surface, a
 * running hard copy, or both. The setting operations store into one shared record and the drawing
 * ones read it at the moment of the call, so a setting must come before the drawing it affects.
 * Data values pass through axis_fraction and then frame_x or frame_y to become fractions of the
 * graphics area. define_plot restarts the data-set count, and each plot_data_set or
 * plot_table_column call then takes the next number to find its style.
 */
#include "kit/graphics/presentation_graphics.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "kit/blank_text.hpp"
#include "kit/graphics/axis_ticks.hpp"
#include "kit/graphics/drawing_surface.hpp"
#include "kit/graphics/palette.hpp"
#include "kit/graphics/scene_geometry.hpp"
#include "kit/number_format.hpp"

namespace kit {
namespace {

constexpr float standard_char_width = 1.0f / 75;   //!< fraction of the area width
constexpr float standard_char_height = 1.0f / 25;  //!< fraction of the area height
constexpr int black = 223;

// The kit's own choices for the parts of a plot that the operations leave open
// (all in graphics-area fractions).
constexpr float legend_sample_length = 0.04f;
constexpr float major_tick_height = 0.02f;  //!< X-axis ticks; Y-axis ticks are half as long, the
constexpr float major_tick_width = 0.01f;   //!< area being about twice as wide as high
constexpr float table_heading_height = 0.05f;
constexpr float table_label_width = 0.05f;

// One record serves both kinds of plot. plot_data_set uses line_type and line_colour for the
// curve. plot_table_column takes marking as the justification, a line_type other than 0 as the
// sign to fill its cells with second_colour, and line_colour for outline and text.
struct DataSetStyle {
  int line_type = 0;
  int marking = 0;
  int closing = 0;
  int line_colour = black;
  int second_colour = black;
  int label = 0;
};

struct AxisSettings {
  bool logarithmic = false;
  float minimum = 1, maximum = -1;  //!< minimum above maximum: the plot's data range
  std::vector<float> ticks;         //!< empty: automatic
  float numbering_angle = 0;
  int numbering_mode = 0;
  float numbering_distance = 0.5f;
};

// Kept apart from the surface pointers below, so that reset_graphics_settings can replace it whole
// without detaching the screen or a running hard copy.
struct GraphicsSettings {
  Box area{0, 0, 1, 1};
  Box frame{0.1f, 0.1f, 0.9f, 0.9f};
  Box data_range{0, 0, 1, 1};  //!< x from, y from, x to, y to
  int font_family = FixedPitchFont;
  int font_style = 0;
  float char_width = standard_char_width;
  float char_height = standard_char_height;
  float slant = 0;
  char pitch = 'F';
  int text_style = 1;
  int colour = black;
  int previous_colour = black;
  float title_distance = 0.5f;
  float y_title_distance = 0.5f;

  char plot_type = 'X';
  std::string area_mode = "P";
  int data_sets = 0;
  int values_per_set = 0;
  bool fill_labels = false;
  int next_set = 1;
  std::map<int, DataSetStyle> styles;

  AxisSettings x_axis, y_axis;
  int decimals = -1;
};

GraphicsSettings settings;
DrawingSurface* screen = nullptr;
DrawingSurface* hardcopy = nullptr;
bool hardcopy_only = false;

// The primitive is copied when both surfaces take it and moved when one does; with neither set it
// is dropped.
void record(Primitive primitive) {
  if (hardcopy != nullptr) {
    if (hardcopy_only || screen == nullptr) {
      hardcopy->add(std::move(primitive));
      return;
    }
    hardcopy->add(primitive);
  }
  if (screen != nullptr) screen->add(std::move(primitive));
}

Rgb current_colour() {
  return palette_colour(settings.colour);
}

// Looks up with find because operator[] would add an entry for each set asked about. A set without
// a style gets the defaults: black, line type 0.
DataSetStyle style_of(int set) {
  const auto found = settings.styles.find(set);
  return found == settings.styles.end() ? DataSetStyle{} : found->second;
}

void record_line(std::vector<Point> points, Rgb colour, int line_type, std::optional<Box> clip = {}) {
  record(Polyline{settings.area, std::move(points), colour, line_type, clip});
}

// Copies area, size, slant, font and colour out of the settings, so later changes leave texts
// already recorded as they were.
Text make_text(std::string_view text, float x, float y, Justify justify, float angle = 0) {
  return Text{settings.area,
              std::string(text),
              x,
              y,
              settings.char_width,
              settings.char_height,
              angle,
              settings.slant,
              settings.font_family,
              justify,
              current_colour()};
}

// The first L, C or R in either case decides and other characters are skipped: "9C" gives centre,
// "9" alone gives left.
Justify justification(std::string_view letters) {
  for (char letter : letters) {
    if (letter == 'L' || letter == 'l') return Justify::left;
    if (letter == 'C' || letter == 'c') return Justify::centre;
    if (letter == 'R' || letter == 'r') return Justify::right;
  }
  return Justify::left;
}

// Also serves the vertical direction, where `from` is the bottom edge: left then means the bottom
// and right the top.
float along_frame(Justify justify, float from, float to) {
  return justify == Justify::left ? from : justify == Justify::centre ? (from + to) / 2 : to;
}

// Data range of one axis: its own range when set, else the plot's.
std::pair<double, double> axis_range(const AxisSettings& axis, float data_from, float data_to) {
  // Equal ends count as unset too, so (0, 0) selects the plot's data range. A reversed axis has to
  // come from IPgArea, whose order is kept.
  if (axis.minimum < axis.maximum) return {axis.minimum, axis.maximum};
  return {data_from, data_to};
}
std::pair<double, double> x_range() {
  return axis_range(settings.x_axis, settings.data_range.x1, settings.data_range.x2);
}
std::pair<double, double> y_range() {
  return axis_range(settings.y_axis, settings.data_range.y1, settings.data_range.y2);
}

// Where `value` lies between the ends of an axis, 0 at `from` and 1 at `to`;
// nothing for a value that cannot be shown.
std::optional<double> axis_fraction(double value, std::pair<double, double> range, bool logarithmic) {
  // On a logarithmic axis 1..1000 the value 10 gives (1 - 0) / (3 - 0) = 1/3. A reversed range
  // needs no special case: 2.5 on an axis from 10 to 0 gives -7.5 / -10 = 0.75.
  auto [from, to] = range;
  if (logarithmic) {
    // Written as !(value > 0) so that NaN, which fails the comparison, is refused together with
    // zero and negative values, before log10 sees them.
    if (!(value > 0) || !(from > 0) || !(to > 0)) return std::nullopt;
    value = std::log10(value), from = std::log10(from), to = std::log10(to);
  }
  // An axis whose two ends coincide would divide by zero below.
  if (!std::isfinite(value) || !(to != from)) return std::nullopt;
  return (value - from) / (to - from);
}

// A value beyond the axis range gives a position beyond the frame, not nullopt: 12 on 0..10 in the
// default frame gives 0.1 + 1.2 * 0.8 = 1.06. The callers must skip or clip such positions.
std::optional<float> frame_x(double value) {
  const auto fraction = axis_fraction(value, x_range(), settings.x_axis.logarithmic);
  if (!fraction) return std::nullopt;
  return static_cast<float>(settings.frame.x1 + *fraction * (settings.frame.x2 - settings.frame.x1));
}
std::optional<float> frame_y(double value) {
  const auto fraction = axis_fraction(value, y_range(), settings.y_axis.logarithmic);
  if (!fraction) return std::nullopt;
  return static_cast<float>(settings.frame.y1 + *fraction * (settings.frame.y2 - settings.frame.y1));
}

std::vector<AxisTick> ticks_of(const AxisSettings& axis, std::pair<double, double> range) {
  // Positions set by hand replace the automatic ticks on either kind of scale; each one is major
  // and numbered, so it also gets a grid line.
  if (!axis.ticks.empty()) {
    std::vector<AxisTick> manual;
    for (float position : axis.ticks) manual.push_back({position, true, true, 0});
    return manual;
  }
  return axis.logarithmic ? log_axis_ticks(range.first, range.second)
                          : linear_axis_ticks(range.first, range.second);
}

// A count of 0 or less leaves the list empty, which brings the automatic ticks back. A count above
// the number of positions is cut to what the span holds.
void set_ticks(AxisSettings& axis, std::span<const float> positions, int count) {
  axis.ticks.clear();
  if (count > 0)
    axis.ticks.assign(positions.begin(), positions.begin() + std::min<std::size_t>(count, positions.size()));
}

// `letter` must be given in upper case, since the option characters alone are raised before
// comparing.
bool has_letter(std::string_view options, char letter) {
  return std::any_of(options.begin(), options.end(), [letter](char c) { return std::toupper(c) == letter; });
}

// Without the blank padding at either end; every other character stays.
std::string_view trimmed(std::string_view text) {
  return trim_blanks(text, " ");
}

// A cell of a table plot: fill, outline, and its text made smaller when it
// does not fit (both dimensions by the same factor).
void record_cell(const Box& cell, std::optional<Rgb> fill, Rgb line, std::string_view text, Justify justify,
                 Rgb text_colour) {
  // Recorded ahead of the text so that the fill comes before it in the scene; a blank text still
  // leaves its cell drawn.
  record(Rectangle{settings.area, cell, fill, line});
  const std::string_view shown = trimmed(text);
  if (shown.empty()) return;
  const float pad = 0.25f * settings.char_width;
  const float room_width = cell.x2 - cell.x1 - 2 * pad;
  const float room_height = 0.9f * (cell.y2 - cell.y1);
  const float needed_width = settings.char_width * static_cast<float>(character_count(shown));
  // Ten characters of 1/75 need 0.133; a cell 0.1 wide has 0.1 - 2 * 0.0033 = 0.0933 of room, so
  // the factor is 0.7. The 1 keeps short texts from growing, and the 0 stops a cell narrower than
  // its padding from giving a negative size.
  const float factor =
      std::max(0.0f, std::min({1.0f, room_width / needed_width, room_height / settings.char_height}));
  Text cell_text =
      make_text(shown, along_frame(justify, cell.x1 + pad, cell.x2 - pad), (cell.y1 + cell.y2) / 2, justify);
  cell_text.char_width *= factor;
  cell_text.char_height *= factor;
  cell_text.colour = text_colour;
  record(std::move(cell_text));
}

// Without rows the height is 0 instead of a division by zero; the loops over rows then draw
// nothing.
float table_row_height() {
  return settings.values_per_set > 0 ? (settings.frame.y2 - settings.frame.y1) / settings.values_per_set : 0;
}

// "(F7.5)" -> width 7, decimals 5.
std::pair<int, int> fixed_format(std::string_view format) {
  std::string_view body = trimmed(format);
  // The parentheses are optional, so "F7.5" reads like "(F7.5)". The body must start with F or f,
  // which refuses a repeat count such as "(2F7.5)".
  if (body.size() >= 2 && body.front() == '(' && body.back() == ')') body = body.substr(1, body.size() - 2);
  int width = 0, decimals = 0;
  const auto point = body.find('.');
  if (body.empty() || (body[0] != 'F' && body[0] != 'f') || point == std::string_view::npos)
    throw std::invalid_argument("unsupported table format \"" + std::string(format) + "\"");
  // from_chars stops at the first character that does not belong to the number, so the end
  // pointers are checked as well as the error codes: "(F7x.5)" stops before the point and is
  // refused.
  const auto w = std::from_chars(body.data() + 1, body.data() + point, width);
  const auto d = std::from_chars(body.data() + point + 1, body.data() + body.size(), decimals);
  if (w.ec != std::errc() || w.ptr != body.data() + point || d.ec != std::errc() ||
      d.ptr != body.data() + body.size() || width <= 0 || decimals < 0)
    throw std::invalid_argument("unsupported table format \"" + std::string(format) + "\"");
  return {width, decimals};
}

}  // namespace

void set_screen_surface(DrawingSurface* surface) {
  screen = surface;
}
DrawingSurface* screen_surface() {
  return screen;
}
void set_hardcopy_surface(DrawingSurface* surface, bool only) {
  hardcopy = surface;
  hardcopy_only = only;
}
void reset_graphics_settings() {
  settings = GraphicsSettings{};
}

void define_plot(int data_sets, int values_per_set, std::string_view, std::string_view style,
                 std::string_view type) {
  settings.data_sets = std::max(0, data_sets);
  settings.values_per_set = std::max(0, values_per_set);
  settings.plot_type = has_letter(type, 'T') ? 'T' : 'X';
  settings.fill_labels = has_letter(style, 'F');
  // The next curve or column is number 1 again. Styles are left alone, so they may be set before
  // or after this call.
  settings.next_set = 1;
}

void set_plot_area_mode(std::string_view options) {
  settings.area_mode = options;
}

void set_data_set_style(int set, int line_type, int marking, int closing, int line_colour,
                        int second_colour) {
  // Creates the entry when the set is new; a label already given by set_data_set_label stays.
  DataSetStyle& style = settings.styles[set];
  style.line_type = line_type;
  style.marking = marking;
  style.closing = closing;
  style.line_colour = line_colour;
  style.second_colour = second_colour;
}

void set_data_set_label(int set, int label) {
  settings.styles[set].label = label;
}

void IPgArea(float x_from, float y_from, float x_to, float y_to) {
  settings.data_range = {x_from, y_from, x_to, y_to};
}

void IGrArea(float x1, float y1, float x2, float y2) {
  settings.area = {x1, y1, x2, y2};
}

void set_plot_frame(float x1, float y1, float x2, float y2) {
  Box& frame = settings.frame;
  // Each edge is checked by itself, and one outside its limits keeps its present value: (-1, 0.2,
  // -1, 0.8) moves the bottom and top and leaves both sides.
  if (x1 >= 0 && x1 < 1) frame.x1 = x1;
  if (y1 >= 0 && y1 < 1) frame.y1 = y1;
  if (x2 > 0 && x2 <= 1) frame.x2 = x2;
  if (y2 > 0 && y2 <= 1) frame.y2 = y2;
}

void WGrTextFont(int family, int style, float width, float height) {
  settings.font_family = family;
  settings.font_style = style;
  settings.char_width = width;
  settings.char_height = height;
}

void set_text_slant(float degrees) {
  settings.slant = degrees;
}
void set_text_pitch(std::string_view pitch) {
  settings.pitch = pitch.empty() ? 'F' : pitch[0];
}

void set_character_size(float width_factor, float height_factor) {
  // Factors of the standard size, where WGrTextFont takes area fractions directly. Both write the
  // same two fields, so the later call wins; (1, 1) restores the standard size.
  settings.char_width = width_factor * standard_char_width;
  settings.char_height = height_factor * standard_char_height;
}

void set_text_style(int style) {
  settings.text_style = style;
}

void IGrColourN(int index) {
  // Table label cells are filled with the previous colour and outlined and written in the current
  // one. Choosing 15 and then 223 gives light grey cells with black text; an extra colour call in
  // between changes the fill.
  settings.previous_colour = settings.colour;
  settings.colour = index;
}

void set_title_distance(float distance) {
  settings.title_distance = distance;
}
void set_y_title_distance(float distance) {
  settings.y_title_distance = distance;
}

void draw_plot_title(std::string_view text, std::string_view letters) {
  const Box& frame = settings.frame;
  const Justify justify = justification(letters);
  // The distance is a share of the margin above the frame: with the defaults 0.9 + 0.5 * 0.1 =
  // 0.95. The limit keeps half a character height below the area's top, so distance 1 gives 0.98
  // instead of 1.
  const float y = std::min(frame.y2 + settings.title_distance * (1 - frame.y2), 1 - settings.char_height / 2);
  record(make_text(text, along_frame(justify, frame.x1, frame.x2), y, justify));
}

void draw_x_axis_title(std::string_view text, std::string_view letters) {
  const Box& frame = settings.frame;
  const Justify justify = justification(letters);
  // The same share taken downwards from the frame: 0.1 - 0.5 * 0.1 = 0.05 with the defaults, and
  // not below half a character height, 0.02.
  const float y = std::max(frame.y1 - settings.title_distance * frame.y1, settings.char_height / 2);
  record(make_text(text, along_frame(justify, frame.x1, frame.x2), y, justify));
}

void draw_y_axis_title(std::string_view text, std::string_view letters) {
  const Box& frame = settings.frame;
  const Justify justify = justification(letters);
  // A 9 anywhere in the letters turns the title by 90 degrees; justification skips it, so it
  // combines with L, C or R.
  const bool turned = letters.find('9') != std::string_view::npos;
  const float x = frame.x1 - settings.y_title_distance * frame.x1;
  record(make_text(text, x, along_frame(justify, frame.y1, frame.y2), justify, turned ? 90.0f : 0.0f));
}

void draw_legend_entry(int set, float x, float y, std::string_view text) {
  const DataSetStyle style = style_of(set);
  record_line({{x, y}, {x + legend_sample_length, y}}, palette_colour(style.line_colour), style.line_type);
  // Half a character width separates the text from the end of the sample line; both share the
  // height y.
  record(make_text(text, x + legend_sample_length + settings.char_width / 2, y, Justify::left));
}

void draw_plot_frame() {
  record(Rectangle{settings.area, settings.frame, std::nullopt, current_colour()});
}

void draw_axes() {
  const Box& f = settings.frame;
  // One polyline from the top left through the corner to the bottom right, so the two axes join
  // there.
  record_line({{f.x1, f.y2}, {f.x1, f.y1}, {f.x2, f.y1}}, current_colour(), 0);
}

void set_axis_scale_types(std::string_view x_type, std::string_view y_type) {
  // The word must be "LOG" in capitals, apart from blanks around it; any other text makes the axis
  // linear.
  settings.x_axis.logarithmic = trimmed(x_type) == "LOG";
  settings.y_axis.logarithmic = trimmed(y_type) == "LOG";
}

void set_x_axis_range(float minimum, float maximum) {
  settings.x_axis.minimum = minimum;
  settings.x_axis.maximum = maximum;
}
void set_y_axis_range(float minimum, float maximum) {
  settings.y_axis.minimum = minimum;
  settings.y_axis.maximum = maximum;
}
void set_axis_decimals(int decimals) {
  settings.decimals = decimals;
}
void set_x_ticks(std::span<const float> positions, int count) {
  set_ticks(settings.x_axis, positions, count);
}
void set_y_ticks(std::span<const float> positions, int count) {
  set_ticks(settings.y_axis, positions, count);
}
void set_x_numbering_angle(float angle, int mode) {
  settings.x_axis.numbering_angle = angle;
  settings.x_axis.numbering_mode = mode;
}
void set_y_numbering_angle(float angle, int mode) {
  settings.y_axis.numbering_angle = angle;
  settings.y_axis.numbering_mode = mode;
}
void set_x_numbering_distance(float distance) {
  settings.x_axis.numbering_distance = distance;
}
void set_y_numbering_distance(float distance) {
  settings.y_axis.numbering_distance = distance;
}

void draw_bottom_x_axis(std::string_view options) {
  const Box& f = settings.frame;
  const AxisSettings& axis = settings.x_axis;
  // The distance counts in character heights, and the last term adds half a height: with the
  // defaults 0.1 - 0.02 - 0.02 = 0.06.
  const float number_y = f.y1 - axis.numbering_distance * settings.char_height - settings.char_height / 2;
  for (const AxisTick& tick : ticks_of(axis, x_range())) {
    const auto x = frame_x(tick.value);
    // Drops ticks outside the frame, such as ones set by hand beyond the axis range. The tolerance
    // of 1e-4 keeps a tick at either end that rounding has pushed slightly past the edge.
    if (!x || *x < f.x1 - 1e-4f || *x > f.x2 + 1e-4f) continue;
    if (has_letter(options, 'T')) {
      const float height = tick.major ? major_tick_height : major_tick_height / 2;
      record_line({{*x, f.y1}, {*x, f.y1 + height}}, current_colour(), 0);
    }
    if (has_letter(options, 'N') && tick.numbered)
      record(make_text(axis_number(tick, settings.decimals, axis.logarithmic), *x, number_y, Justify::centre,
                       axis.numbering_angle));
  }
}

void draw_left_y_axis(std::string_view options) {
  const Box& f = settings.frame;
  const AxisSettings& axis = settings.y_axis;
  // The numbers are right-justified, so they end here whatever their length. The distance counts
  // in half character widths: 0.1 - 0.5 * 0.0133 / 2 = 0.0967 with the defaults.
  const float number_x = f.x1 - axis.numbering_distance * settings.char_width / 2;
  for (const AxisTick& tick : ticks_of(axis, y_range())) {
    const auto y = frame_y(tick.value);
    if (!y || *y < f.y1 - 1e-4f || *y > f.y2 + 1e-4f) continue;
    if (has_letter(options, 'T')) {
      // Ticks point into the frame, away from the numbers on its left.
      const float width = tick.major ? major_tick_width : major_tick_width / 2;
      record_line({{f.x1, *y}, {f.x1 + width, *y}}, current_colour(), 0);
    }
    if (has_letter(options, 'N') && tick.numbered)
      record(make_text(axis_number(tick, settings.decimals, axis.logarithmic), number_x, *y, Justify::right,
                       axis.numbering_angle));
  }
}

void draw_plot_grid(int line_type) {
  const Box& f = settings.frame;
  for (const AxisTick& tick : ticks_of(settings.x_axis, x_range())) {
    const auto x = frame_x(tick.value);
    // Minor ticks get no line, so a logarithmic axis shows its decades alone. The tolerance
    // matches the one for the axis ticks, so a line and its tick appear together.
    if (tick.major && x && *x >= f.x1 - 1e-4f && *x <= f.x2 + 1e-4f)
      record_line({{*x, f.y1}, {*x, f.y2}}, current_colour(), line_type);
  }
  for (const AxisTick& tick : ticks_of(settings.y_axis, y_range())) {
    const auto y = frame_y(tick.value);
    if (tick.major && y && *y >= f.y1 - 1e-4f && *y <= f.y2 + 1e-4f)
      record_line({{f.x1, *y}, {f.x2, *y}}, current_colour(), line_type);
  }
}

void plot_data_set(std::span<const float> x_values, std::span<const float> y_values) {
  // The number advances even when nothing can be drawn, so the calls must follow the order in
  // which the styles were numbered.
  const DataSetStyle style = style_of(settings.next_set++);
  std::size_t count = std::min(x_values.size(), y_values.size());
  // define_plot's count is an upper limit; with 0 the shorter of the two spans decides.
  if (settings.values_per_set > 0) count = std::min<std::size_t>(count, settings.values_per_set);
  std::vector<Point> run;
  const auto finish_run = [&] {
    // Points outside the frame stay in the run and the clip box cuts the line, so a curve leaving
    // the frame reaches its edge. A run of one point draws nothing.
    if (run.size() >= 2) record_line(run, palette_colour(style.line_colour), style.line_type, settings.frame);
    run.clear();
  };
  for (std::size_t i = 0; i < count; ++i) {
    const auto x = frame_x(x_values[i]);
    const auto y = frame_y(y_values[i]);
    // A value that cannot be shown breaks the curve instead of being bridged: y values 1, 10, -1,
    // 5, 7 on a logarithmic axis give one line through the first two points and another through
    // the last two.
    if (x && y)
      run.push_back({*x, *y});
    else
      finish_run();
  }
  finish_run();
}

void draw_top_x_axis_labels(std::span<const std::string> texts, int count) {
  const Box& f = settings.frame;
  // At least one column, to avoid dividing by zero. Two data sets in the default frame give
  // columns 0.4 wide, the same widths plot_table_column uses.
  const int columns = std::max(1, settings.data_sets);
  const float width = (f.x2 - f.x1) / columns;
  const std::optional<Rgb> fill =
      settings.fill_labels ? std::optional<Rgb>(palette_colour(settings.previous_colour)) : std::nullopt;
  const int shown = std::min({count, columns, static_cast<int>(texts.size())});
  for (int c = 0; c < shown; ++c) {
    // The heading cells sit on the frame's top edge, outside it.
    const Box cell{f.x1 + c * width, f.y2, f.x1 + (c + 1) * width, f.y2 + table_heading_height};
    record_cell(cell, fill, current_colour(), texts[c], Justify::centre, current_colour());
  }
}

void draw_left_y_axis_labels(std::span<const std::string> texts, int count) {
  const Box& f = settings.frame;
  const float height = table_row_height();
  const std::optional<Rgb> fill =
      settings.fill_labels ? std::optional<Rgb>(palette_colour(settings.previous_colour)) : std::nullopt;
  // The smallest of the three limits holds; a negative count gives no rows.
  const int shown = std::min({count, settings.values_per_set, static_cast<int>(texts.size())});
  for (int r = 0; r < shown; ++r) {
    // Rows run downwards from the frame's top: with four rows in the default frame, row 0 spans
    // 0.7 to 0.9. plot_table_column computes the same heights, which keeps labels and values
    // level.
    const Box cell{f.x1 - table_label_width, f.y2 - (r + 1) * height, f.x1, f.y2 - r * height};
    record_cell(cell, fill, current_colour(), texts[r], Justify::centre, current_colour());
  }
}

void plot_table_column(std::span<const float> values, std::string_view format) {
  // Parsed before the column number is taken, so a format that throws uses up no column and
  // records nothing.
  const auto [width, decimals] = fixed_format(format);
  const int column = settings.next_set++;
  const DataSetStyle style = style_of(column);
  const Box& f = settings.frame;
  const float column_width = (f.x2 - f.x1) / std::max(1, settings.data_sets);
  const float height = table_row_height();
  const Justify justify = style.marking == 0   ? Justify::left
                          : style.marking == 1 ? Justify::centre
                                               : Justify::right;
  const std::optional<Rgb> fill =
      style.line_type != 0 ? std::optional<Rgb>(palette_colour(style.second_colour)) : std::nullopt;
  const int shown = std::min(settings.values_per_set, static_cast<int>(values.size()));
  for (int r = 0; r < shown; ++r) {
    // Column numbers start at 1, hence column - 1 for the left edge: column 2 of 2 spans 0.5 to
    // 0.9 in the default frame.
    const Box cell{f.x1 + (column - 1) * column_width, f.y2 - (r + 1) * height, f.x1 + column * column_width,
                   f.y2 - r * height};
    // record_cell strips blank padding from the formatted number, so the justification places it
    // and not the format's width.
    record_cell(cell, fill, palette_colour(style.line_colour), format_fixed(values[r], width, decimals),
                justify, palette_colour(style.line_colour));
  }
}

}  // namespace kit
