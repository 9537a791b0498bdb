// The presentation-graphics operations as they record a scene.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "kit/graphics/hardcopy.hpp"
#include "kit/graphics/palette.hpp"
#include "kit/graphics/presentation_graphics.hpp"
#include "kit/graphics/scene_capture.hpp"
#include "tests/kit/graphics_scene_probe.hpp"

namespace kit {
namespace {

using testing::all_of;
using testing::texts_equal;

// These three are palette entries 223, 127 and 15, as the palette test below spells them out.
constexpr Rgb black{0, 0, 0};
constexpr Rgb cyan{0, 255, 255};
constexpr Rgb light_grey{195, 195, 195};

// The drawing operations keep their frame, colours, styles and distances between calls, so the
// state is reset before and after each test. As a member, the capture exists before the
// constructor body runs and outlives the destructor body, so both resets happen while it is in
// place.
class SceneTest : public ::testing::Test {
 protected:
  SceneTest() { reset_graphics(""); }
  ~SceneTest() override { reset_graphics(""); }
  SceneCapture capture;
  const Scene& scene() const { return capture.scene(); }
};

// Exact channel values matter because later tests compare recorded colours with them, such as 31
// for a red curve and 223 for black text.
TEST(Palette, TheEntriesThePlotUses) {
  struct Case {
    int index;
    Rgb colour;
  };
  const Case cases[] = {{15, {195, 195, 195}}, {31, {255, 0, 0}},    {96, {0, 131, 0}},
                        {127, {0, 255, 255}},  {128, {0, 131, 131}}, {159, {0, 0, 255}},
                        {160, {0, 0, 131}},    {192, {131, 0, 131}}, {223, {0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(palette_colour(c.index), c.colour);
  }
}

// The frame is what the next frame rectangle shows.
Box frame_drawn(const Scene& scene) {
  // The scene grows through a test, so the last rectangle is the newest. At least one must have
  // been drawn, since back() on an empty list is undefined.
  return all_of<Rectangle>(scene).back().box;
}

// A value out of range keeps its former setting while the other three still take effect. Left and
// bottom may be 0 but not 1; right and top may be 1 but not 0. With a top of 1.05 the frame
// becomes (0.8, 0.1, 0.98, 0.9).
TEST_F(SceneTest, PlotFrameTestsEachValueByItself) {
  struct Case {
    const char* name;
    std::array<float, 4> given;
    Box expected;  // after starting from (0.1, 0.1, 0.7, 0.9)
  };
  const Case cases[] = {
      {"all in range", {0.2f, 0.3f, 0.8f, 1.0f}, {0.2f, 0.3f, 0.8f, 1.0f}},
      {"top above 1", {0.8f, 0.1f, 0.98f, 1.05f}, {0.8f, 0.1f, 0.98f, 0.9f}},
      {"left at 1", {1.0f, 0.2f, 0.6f, 0.8f}, {0.1f, 0.2f, 0.6f, 0.8f}},
      {"bottom below 0", {0.2f, -0.01f, 0.6f, 0.8f}, {0.2f, 0.1f, 0.6f, 0.8f}},
      {"right at 0", {0.2f, 0.2f, 0.0f, 0.8f}, {0.2f, 0.2f, 0.7f, 0.8f}},
      {"left and bottom at 0", {0.0f, 0.0f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.5f, 0.5f}},
      {"every value out", {-1, 1, 0, 2}, {0.1f, 0.1f, 0.7f, 0.9f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting each case from the same frame makes the kept values known; otherwise they would
    // come from the case before.
    set_plot_frame(0.1f, 0.1f, 0.7f, 0.9f);
    set_plot_frame(c.given[0], c.given[1], c.given[2], c.given[3]);
    draw_plot_frame();
    EXPECT_EQ(frame_drawn(scene()), c.expected);
  }
}

// Positions are fractions of the area, whose own edges travel with each text. A distance runs from
// the frame edge (0) to the area edge (1): the top title stands at 0.9 + 0.2 * 0.1 = 0.92, the
// bottom one at 0.1 - 0.7 * 0.1 = 0.03. The plot title and the X title share one distance, while
// the Y title has its own.
TEST_F(SceneTest, TitlesStandAtTheirDistanceBetweenFrameAndAreaEdges) {
  IGrArea(0.05f, 0.0f, 0.95f, 0.95f);
  set_plot_frame(0.1f, 0.1f, 0.7f, 0.9f);
  set_character_size(1, 1);
  set_title_distance(0.2f);
  draw_plot_title("top", "L");
  set_title_distance(0.7f);
  draw_x_axis_title("bottom", "C");
  set_y_title_distance(0.8f);
  draw_y_axis_title("left", "C9");
  // At distance 1 the centre of the text would lie on the area edge and half of it outside, so the
  // position is held back by half the character height of 1/25, which is 0.02.
  set_title_distance(1.0f);
  draw_plot_title("clamped top", "R");
  draw_x_axis_title("clamped bottom", "C");

  struct Expected {
    const char* text;
    float x, y, angle;
    Justify justify;
  };
  const Expected expected[] = {
      {"top", 0.1f, 0.92f, 0, Justify::left},
      {"bottom", 0.4f, 0.03f, 0, Justify::centre},
      {"left", 0.02f, 0.5f, 90, Justify::centre},
      {"clamped top", 0.7f, 1 - 0.02f, 0, Justify::right},  // half a character height inside the area
      {"clamped bottom", 0.4f, 0.02f, 0, Justify::centre},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.text);
    const auto found = texts_equal(scene(), e.text);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].x, e.x, 1e-6);
    EXPECT_NEAR(found[0].y, e.y, 1e-6);
    EXPECT_EQ(found[0].angle, e.angle);
    EXPECT_EQ(found[0].justify, e.justify);
    EXPECT_EQ(found[0].area, (Box{0.05f, 0.0f, 0.95f, 0.95f}));
  }
}

// WGrTextFont takes sizes as they are, but set_character_size multiplies a fixed standard of 1/75
// by 1/25. Half width is therefore 0.5 / 75, about 0.00667, and not half of the 0.0133 set before.
// The font family stays.
TEST_F(SceneTest, CharacterSizesAreFactorsOfTheStandardSize) {
  WGrTextFont(101, 0, 0.0133f, 0.04f);
  draw_plot_title("font", "L");
  set_character_size(0.5f, 0.8f);
  draw_plot_title("half", "L");
  const Text font = texts_equal(scene(), "font").at(0);
  const Text half = texts_equal(scene(), "half").at(0);
  EXPECT_FLOAT_EQ(font.char_width, 0.0133f);
  EXPECT_FLOAT_EQ(font.char_height, 0.04f);
  EXPECT_FLOAT_EQ(half.char_width, 0.5f / 75);
  EXPECT_FLOAT_EQ(half.char_height, 0.8f / 25);
  EXPECT_EQ(half.font_family, 101);
}

// The X range covers three decades on a width of 0.6 and the Y range four on a height of 0.8, so a
// decade is 0.2 both ways. The point (10, 1) lies one decade across and two up, at (0.3, 0.5).
TEST_F(SceneTest, DataOnLogAxesMapsDecadesEvenlyAndBreaksAtValuesThatCannotStand) {
  set_plot_frame(0.1f, 0.1f, 0.7f, 0.9f);
  IPgArea(1, 0.01f, 1000, 100);
  set_axis_scale_types("LOG", "LOG");
  define_plot(1, 5, " ", "        ", "X");
  set_data_set_style(1, 2, 0, 0, 31, 160);
  // The third point has y = 0, which has no logarithm. It is left out and ends the line, so points
  // 1 and 2 form one polyline and points 4 and 5 another, with no stroke across the gap.
  const std::array<float, 5> x{1, 10, 100, 1000, 10000};
  const std::array<float, 5> y{0.01f, 1, 0, 100, 1e4f};
  plot_data_set(x, y);

  const auto lines = all_of<Polyline>(scene());
  ASSERT_EQ(lines.size(), 2u);  // the zero breaks the line in two
  EXPECT_EQ(lines[0].points.size(), 2u);
  EXPECT_NEAR(lines[0].points[0].x, 0.1f, 1e-6);
  EXPECT_NEAR(lines[0].points[0].y, 0.1f, 1e-6);
  EXPECT_NEAR(lines[0].points[1].x, 0.3f, 1e-6);
  EXPECT_NEAR(lines[0].points[1].y, 0.5f, 1e-6);
  ASSERT_EQ(lines[1].points.size(), 2u);
  EXPECT_NEAR(lines[1].points[1].x, 0.9f, 1e-6);  // beyond the range: outside the frame, clipped there
  EXPECT_NEAR(lines[1].points[1].y, 1.3f, 1e-6);
  for (const Polyline& line : lines) {
    EXPECT_EQ(line.clip, (Box{0.1f, 0.1f, 0.7f, 0.9f}));
    EXPECT_EQ(line.line_type, 2);
    EXPECT_EQ(line.colour, (Rgb{255, 0, 0}));
  }
}

TEST_F(SceneTest, EachDataSetTakesTheStyleOfItsNumber) {
  define_plot(2, 2, " ", "        ", "X");
  set_data_set_style(1, 3, 0, 0, 159, 160);
  set_data_set_style(2, 1, 0, 0, 96, 128);
  const std::array<float, 2> x{0.2f, 0.8f}, y{0.5f, 0.5f};
  // Each call draws the next set, so the order of calls picks the style.
  plot_data_set(x, y);
  plot_data_set(x, y);
  // Only the counter goes back; the styles set earlier still hold, which is why the third line has
  // type 3 again.
  define_plot(2, 2, " ", "        ", "X");  // a new definition starts again at set 1
  plot_data_set(x, y);
  const auto lines = all_of<Polyline>(scene());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].line_type, 3);
  EXPECT_EQ(lines[0].colour, (Rgb{0, 0, 255}));
  EXPECT_EQ(lines[1].line_type, 1);
  EXPECT_EQ(lines[1].colour, (Rgb{0, 131, 0}));
  EXPECT_EQ(lines[2].line_type, 3);
}

// The sample takes type and colour from set 3, so colour 223 reaches only the text. The sample
// starts at the given point and runs level, and the text begins to the right of its end.
TEST_F(SceneTest, LegendEntryIsASampleOfTheSetsLineWithTheTextInTheCurrentColour) {
  set_data_set_style(3, 2, 0, 0, 31, 160);
  IGrColourN(223);
  draw_legend_entry(3, 0.75f, 0.76f, "Sigma Incoher.");
  const auto lines = all_of<Polyline>(scene());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].line_type, 2);
  EXPECT_EQ(lines[0].colour, (Rgb{255, 0, 0}));
  EXPECT_EQ(lines[0].points.front(), (Point{0.75f, 0.76f}));
  EXPECT_EQ(lines[0].points.back().y, 0.76f);
  const Text text = texts_equal(scene(), "Sigma Incoher.").at(0);
  EXPECT_GT(text.x, lines[0].points.back().x);
  EXPECT_EQ(text.y, 0.76f);
  EXPECT_EQ(text.colour, black);
}

TEST_F(SceneTest, AxesNumberTheirDecadesOutsideTheFrame) {
  set_plot_frame(0.1f, 0.1f, 0.7f, 0.9f);
  IPgArea(1, 0.01f, 1000, 4400);
  set_axis_scale_types("LOG", "LOG");
  // The X axis has to be drawn first: both axes number 1 to 1000, and the checks below take the
  // first match as the X axis's.
  draw_bottom_x_axis("NT");
  draw_left_y_axis("NT");
  for (const char* number : {"1", "10", "100", "1000"}) {
    SCOPED_TRACE(number);
    const auto found = texts_equal(scene(), number);
    ASSERT_GE(found.size(), 1u);
    EXPECT_LT(found[0].y, 0.1f);  // the first is the X axis's: below the frame
    EXPECT_EQ(found[0].justify, Justify::centre);
  }
  const Text x_thousand = texts_equal(scene(), "1000").at(0);
  EXPECT_NEAR(x_thousand.x, 0.7f, 1e-6);
  // The X range starts at 1, so 0.01 can only be a Y number. It is the lower end of the range and
  // thus level with the frame's bottom.
  const Text y_hundredth = texts_equal(scene(), "0.01").at(0);
  EXPECT_LT(y_hundredth.x, 0.1f);
  EXPECT_NEAR(y_hundredth.y, 0.1f, 1e-6);
  EXPECT_EQ(y_hundredth.justify, Justify::right);
  EXPECT_EQ(texts_equal(scene(), "10000").size(), 0u);  // above 4400: not on the axis
  // Ticks: 28 on X (1 to 1000), 49 on Y (0.01 to 4400).
  EXPECT_EQ(all_of<Polyline>(scene()).size(), 28u + 49u);
}

TEST_F(SceneTest, GridLinesStandAtTheDecadesAcrossTheFrame) {
  set_plot_frame(0.1f, 0.1f, 0.7f, 0.9f);
  IPgArea(1, 0.01f, 1000, 4400);
  set_axis_scale_types("LOG", "LOG");
  IGrColourN(223);
  draw_plot_grid(0);
  const auto lines = all_of<Polyline>(scene());
  // Four X decades (1 to 1000) come first, then six Y decades (0.01 to 1000). Minor ticks get no
  // grid line.
  ASSERT_EQ(lines.size(), 4u + 6u);
  ASSERT_EQ(lines[1].points.size(), 2u);  // the X decade 10, a third of the way across
  EXPECT_NEAR(lines[1].points[0].x, 0.3f, 1e-6);
  EXPECT_NEAR(lines[1].points[1].x, 0.3f, 1e-6);
  EXPECT_EQ(lines[1].points[0].y, 0.1f);
  EXPECT_EQ(lines[1].points[1].y, 0.9f);
  for (const Polyline& line : lines) {
    EXPECT_EQ(line.line_type, 0);
    EXPECT_EQ(line.colour, black);
  }
}

// The cells of one table, sorted by the call that drew them.
struct TableScene {
  std::vector<Rectangle> heading, labels, values;
};

// A table plot as the plot draws its composition table, `rows` entries.
TableScene draw_table(SceneCapture& capture, int rows, float top) {
  // Without clearing, a second table in the same test would be mixed with the first, and the item
  // counts below would split it wrongly.
  capture.clear();
  define_plot(1, rows, " ", "     F  ", "T");
  set_data_set_style(1, 4, 2, 0, 223, 15);
  set_plot_frame(0.1f, 0.1f, 0.7f, 0.9f);
  // A top above 1 would be refused here and leave the 0.9 of the line before.
  set_plot_frame(0.8f, 0.1f, 0.98f, top);
  set_character_size(0.8f, 0.8f);
  const std::array<std::string, 1> heading{"WEIGHT FRACTION"};
  std::vector<std::string> labels(static_cast<std::size_t>(rows), "Fe             ");
  std::vector<float> values(static_cast<std::size_t>(rows), 0.5f);
  // The pair is not redundant: the colour selected before the current one fills heading and label
  // cells, and the current one draws outlines and texts. Dropping the 127 would change the fill.
  IGrColourN(127);
  IGrColourN(223);
  draw_top_x_axis_labels(heading, 1);
  // Fill and outline do not tell heading cells from label cells, so the number of items recorded
  // so far marks where each group ends.
  size_t after_heading = capture.scene().items.size();
  IGrColourN(127);
  IGrColourN(223);
  draw_left_y_axis_labels(labels, rows);
  size_t after_labels = capture.scene().items.size();
  plot_table_column(values, "(F7.5)");
  TableScene table;
  // The index counts all items, texts included, because the two marks were taken from the whole
  // scene; only rectangles are kept.
  for (std::size_t i = 0; i < capture.scene().items.size(); ++i)
    if (const auto* cell = std::get_if<Rectangle>(&capture.scene().items[i]))
      (i < after_heading ? table.heading : i < after_labels ? table.labels : table.values).push_back(*cell);
  return table;
}

TEST_F(SceneTest, TablePlotFillsLabelCellsWithThePreviousColourAndValueCellsWithTheSecond) {
  const TableScene table = draw_table(capture, 2, 0.2f);
  ASSERT_EQ(table.heading.size(), 1u);
  ASSERT_EQ(table.labels.size(), 2u);
  ASSERT_EQ(table.values.size(), 2u);
  EXPECT_EQ(table.heading[0].fill, cyan);
  EXPECT_EQ(table.heading[0].outline, black);
  EXPECT_EQ(table.labels[0].fill, cyan);
  EXPECT_EQ(table.values[0].fill, light_grey);
  EXPECT_EQ(table.values[0].outline, black);
  // Entry 1 in the top row; the column spans the frame.
  EXPECT_NEAR(table.values[0].box.y2, 0.2f, 1e-6);
  EXPECT_NEAR(table.values[0].box.y1, 0.15f, 1e-6);
  EXPECT_NEAR(table.values[1].box.y1, 0.1f, 1e-6);
  EXPECT_EQ(table.values[0].box.x1, 0.8f);
  EXPECT_EQ(table.values[0].box.x2, 0.98f);
  EXPECT_LE(table.labels[0].box.x2, 0.8f);
  EXPECT_GE(table.heading[0].box.y1, 0.2f);

  const auto values = texts_equal(scene(), "0.50000");
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].justify, Justify::right);
  EXPECT_EQ(values[0].colour, black);
  EXPECT_EQ(texts_equal(scene(), "Fe").size(), 2u);  // trailing blanks of a label do not count
  EXPECT_EQ(texts_equal(scene(), "WEIGHT FRACTION").at(0).colour, black);
}

TEST_F(SceneTest, TableTextsShrinkToFitTheirCells) {
  draw_table(capture, 40, 1.0f);  // rows of 0.0225: shorter than the 0.032 text
  const Text value = texts_equal(scene(), "0.50000").at(0);
  // The first 0.9 is the part of a row that text may fill, the second is the frame height, from
  // 0.1 to 1.0. Over 40 rows this allows 0.02025, so the 0.032 text must shrink.
  EXPECT_LE(value.char_height, 0.9f * 0.9f / 40 + 1e-6);
  // Width shrinks by the same factor as height, keeping the standard ratio of 1 to 3.
  EXPECT_NEAR(value.char_width / value.char_height, (0.8f / 75) / (0.8f / 25), 1e-5);  // same proportions

  // Here 0.9 * 0.05 = 0.045 exceeds 0.032, so the text keeps its full size. It also shows that the
  // shrinking for the earlier table does not carry over.
  draw_table(capture, 2, 0.2f);  // rows of 0.05: room enough
  EXPECT_FLOAT_EQ(texts_equal(scene(), "0.50000").at(0).char_height, 0.8f / 25);
}

// The colours are chosen as for a filled table, so the missing F alone decides. The cell is still
// recorded as a rectangle, just with no fill value.
TEST_F(SceneTest, TableWithoutTheFillLetterLeavesLabelCellsUnfilled) {
  define_plot(1, 1, " ", "        ", "T");
  IGrColourN(127);
  IGrColourN(223);
  const std::array<std::string, 1> label{"O"};
  draw_left_y_axis_labels(label, 1);
  EXPECT_FALSE(all_of<Rectangle>(scene()).at(0).fill.has_value());
}

// A format needs the letter F, a width and decimals. Parentheses may be absent, as in F9.4, but an
// opening one must be closed. The accepted call comes last, on the same plot, so a refusal does
// not block later columns.
TEST_F(SceneTest, TableFormatOtherThanFixedIsRefused) {
  define_plot(1, 1, " ", "        ", "T");
  const std::array<float, 1> values{0.5f};
  for (const char* format : {"(E12.4)", "(F7)", "F.5", "(F7.5", ""}) {
    SCOPED_TRACE(format);
    EXPECT_THROW(plot_table_column(values, format), std::invalid_argument);
  }
  EXPECT_NO_THROW(plot_table_column(values, "F9.4"));
}

TEST_F(SceneTest, ResetGraphicsBringsBackTheDefaults) {
  // Both settings differ from the defaults, so a reset that missed either would show: the frame
  // would end at 0.98 across, or its outline would be red.
  set_plot_frame(0.8f, 0.1f, 0.98f, 0.3f);
  IGrColourN(31);
  reset_graphics("");
  draw_plot_frame();
  EXPECT_EQ(frame_drawn(scene()), (Box{0.1f, 0.1f, 0.9f, 0.9f}));
  EXPECT_EQ(all_of<Rectangle>(scene()).back().outline, black);
}

}  // namespace
}  // namespace kit
