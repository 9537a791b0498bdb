// The picture draw_plot records: ranges, curves, titles, keys and the
// composition table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "kit/graphics/eps_writer.hpp"
#include "kit/graphics/hardcopy.hpp"
#include "kit/graphics/scene_capture.hpp"
#include "tests/kit/graphics_scene_probe.hpp"
#include "tests/ui/plot_test_substance.hpp"
#include "tests/ui/wide_name.hpp"
#include "ui/plot/draw_plot.hpp"
#include "ui/program_banner.hpp"

namespace kavlor {
namespace {

using kit::Box;
using kit::Justify;
using kit::Polyline;
using kit::Rectangle;
using kit::Rgb;
using kit::Text;
using kit::testing::all_of;
using kit::testing::texts_equal;

constexpr Rgb black{0, 0, 0}, red{255, 0, 0}, blue{0, 0, 255}, dark_green{0, 131, 0};
constexpr Box plot_area{0.05f, 0.0f, 0.95f, 0.95f};
constexpr Box plot_frame{0.1f, 0.1f, 0.7f, 0.9f};

using testing::water;

// Element entries "Fe" with equal weight fractions.
Substance substance_of(int entries) {
  // Only the fields that the composition table shows are filled; name and atomic numbers keep
  // their defaults.
  Substance substance;
  substance.element_count = entries;
  for (int i = 0; i < entries; ++i) {
    substance.symbols[i] = "Fe";
    substance.weight_fractions[i] = 1.0f / static_cast<float>(entries);
  }
  return substance;
}

// Energies 1, 10, 100 keV and one beyond the axis at 2000 keV.
const std::vector<float> energies{1, 10, 100, 2000};

struct Plot {
  ResultTableKind kind;
  PlotColumns x, y;
};

Plot coefficient_plot() {
  // photoelectric, coherent, incoherent, total: the total is the largest, 4000 at 1 keV.
  return {
      ResultTableKind::coefficients,
      PlotColumns(4, energies),
      {{3900, 5, 0.01f, 0.001f}, {90, 2, 0.5f, 0.1f}, {0.02f, 0.1f, 0.2f, 0.05f}, {4000, 7, 0.71f, 0.151f}}};
}

Plot mean_free_path_plot() {
  return {ResultTableKind::mean_free_path, PlotColumns(1, energies), {{0.0003f, 0.2f, 6.0f, 20.0f}}};
}

kit::Scene scene_of(const Plot& plot, const Substance& substance) {
  kit::reset_graphics("");
  kit::SceneCapture capture;
  draw_plot(plot.kind, plot.x, plot.y, substance);
  return capture.scene();
}

std::vector<Polyline> curves(const kit::Scene& scene) {
  std::vector<Polyline> found;
  // The clip tells curves from the other lines: the axes, the grid and the samples in the key are
  // drawn without one.
  for (const Polyline& line : all_of<Polyline>(scene))
    if (line.clip) found.push_back(line);
  return found;
}

// Where a value lands on the plot's Y axis, 0.01 .. y_top on the frame's height.
float frame_y(float value, float y_top) {
  // Both axes are logarithmic. With y_top 4400, the value 4000 gives log10(400000) /
  // log10(440000), about 0.993, and so lands at 0.894, just under the frame's upper edge of 0.9.
  return 0.1f + 0.8f * static_cast<float>(std::log10(value / 0.01) / std::log10(y_top / 0.01));
}

TEST(DrawPlot, CoefficientsGiveFourCurvesInTheirLineTypesAndColours) {
  const kit::Scene scene = scene_of(coefficient_plot(), water());
  const auto lines = curves(scene);
  ASSERT_EQ(lines.size(), 4u);
  // In column order: photoelectric, coherent, incoherent, total. The keys must show the same line
  // types in the same order.
  const int types[] = {3, 1, 2, 0};
  const Rgb colours[] = {blue, dark_green, red, black};
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(j + 1);
    EXPECT_EQ(lines[j].line_type, types[j]);
    EXPECT_EQ(lines[j].colour, colours[j]);
    EXPECT_EQ(lines[j].clip, plot_frame);
    EXPECT_EQ(lines[j].area, plot_area);
    // The point at 2000 keV is kept too; the clip hides it, the data is not shortened.
    EXPECT_EQ(lines[j].points.size(), 4u);
  }
}

TEST(DrawPlot, AxesRunFromOneToAThousandKevAndFromAHundredthToATenthAboveTheLargestValue) {
  for (const Plot& plot : {coefficient_plot(), mean_free_path_plot()}) {
    SCOPED_TRACE(plot.y.size());
    const kit::Scene scene = scene_of(plot, water());
    // The last curve is the total for the coefficients and the only curve for the mean free path,
    // so it holds the largest value in both plots.
    const Polyline last = curves(scene).back();
    const std::vector<float>& values = plot.y.back();
    float largest = 0;
    for (const auto& column : plot.y)
      for (float value : column) largest = std::max(largest, value);
    // 4400 for the coefficients and 22 for the mean free path.
    const float y_top = largest + largest * 0.1f;
    // Three decades share a width of 0.6, so each takes 0.2: 1, 10 and 100 keV stand at 0.1, 0.3
    // and 0.5, and 2000 keV at about 0.76.
    const float x_at[] = {0.1f, 0.3f, 0.5f, 0.1f + 0.6f * static_cast<float>(std::log10(2000.0) / 3)};
    for (std::size_t i = 0; i < energies.size(); ++i) {
      SCOPED_TRACE(energies[i]);
      EXPECT_NEAR(last.points[i].x, x_at[i], 1e-5);
      EXPECT_NEAR(last.points[i].y, frame_y(values[i], y_top), 1e-5);
    }
    EXPECT_GT(last.points[3].x, 0.7f);  // 2000 keV lies beyond the axis, cut off by the frame
    EXPECT_EQ(texts_equal(scene, "0.01").size(), 1u);
    EXPECT_EQ(texts_equal(scene, "1000").size(), plot.y.size() == 4 ? 2u : 1u);  // X, and Y for 4400
  }
}

// A NaN or an infinity among the values (an energy the computation cannot
// take) leaves the Y range to the finite values: the first value of all
// would otherwise start the search as NaN, which no value is larger than.
TEST(DrawPlot, TheYRangeIgnoresValuesThatAreNotFinite) {
  Plot plot = coefficient_plot();
  plot.y[0][0] = std::numeric_limits<float>::quiet_NaN();
  plot.y[1][1] = std::numeric_limits<float>::infinity();
  const kit::Scene scene = scene_of(plot, water());
  const auto lines = curves(scene);
  ASSERT_EQ(lines.size(), 4u);
  const float y_top = 4000.0f + 4000.0f * 0.1f;  // the total at 1 keV, the largest finite value
  EXPECT_NEAR(lines[3].points[0].y, frame_y(4000.0f, y_top), 1e-5);
  EXPECT_NEAR(lines[3].points[2].y, frame_y(0.71f, y_top), 1e-5);
  EXPECT_EQ(texts_equal(scene, "0.01").size(), 1u);
  EXPECT_EQ(texts_equal(scene, "1000").size(), 2u);  // X, and Y below 4400
}

TEST(DrawPlot, BannerAndSubstanceTitlesStandAboveTheFrame) {
  const kit::Scene scene = scene_of(coefficient_plot(), water("Water with a long name"));
  const auto banner = texts_equal(scene, program_banner());
  ASSERT_EQ(banner.size(), 1u);
  EXPECT_EQ(banner[0].text.size(), 72u);
  EXPECT_EQ(banner[0].colour, red);
  EXPECT_NEAR(banner[0].x, 0.1f, 1e-6);
  EXPECT_NEAR(banner[0].y, 0.985f, 1e-6);
  EXPECT_EQ(banner[0].justify, Justify::left);
  EXPECT_FLOAT_EQ(banner[0].char_width, 0.5f / 75);
  EXPECT_FLOAT_EQ(banner[0].char_height, 0.5f / 25);
  EXPECT_EQ(banner[0].font_family, 101);
  EXPECT_EQ(banner[0].area, plot_area);

  const auto substance = texts_equal(scene, "Substance: Water with a lo");
  ASSERT_EQ(substance.size(), 1u);  // the first 15 characters of the name
  EXPECT_EQ(substance[0].colour, black);
  EXPECT_NEAR(substance[0].x, 0.1f, 1e-6);
  EXPECT_NEAR(substance[0].y, 0.92f, 1e-6);
  EXPECT_FLOAT_EQ(substance[0].char_height, 1.0f / 25);

  const auto blank = scene_of(coefficient_plot(), water(""));
  EXPECT_EQ(texts_equal(blank, "Substance: " + std::string(15, ' ')).size(), 1u);

  // Characters are counted, not bytes: 24 of three bytes each give 15 whole ones.
  EXPECT_EQ(texts_equal(scene_of(coefficient_plot(), water(testing::wide_name)),
                        "Substance: " + testing::repeated("水", 15))
                .size(),
            1u);
}

TEST(DrawPlot, AxisTitlesAndKeysFollowTheTableKind) {
  struct Case {
    const char* name;
    Plot plot;
    const char* y_title;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"mean free path", mean_free_path_plot(), "Mean Free Path [cm]", {"Mean Free Path"}},
      {"coefficients",
       coefficient_plot(),
       "Mass Attenuation Coeff. [cm^2/g]",
       {"Tau Photo.", "Sigma Coher. ", "Sigma Incoher.", "Mu "}},
      {"no table", Plot{}, nullptr, {}},
  };
  const int key_types[] = {3, 1, 2, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const kit::Scene scene = scene_of(c.plot, water());
    const auto x_title = texts_equal(scene, "Energy [keV]");
    ASSERT_EQ(x_title.size(), 1u);
    EXPECT_NEAR(x_title[0].x, 0.4f, 1e-6);
    EXPECT_NEAR(x_title[0].y, 0.03f, 1e-6);
    EXPECT_EQ(x_title[0].justify, Justify::centre);

    std::size_t turned = 0;
    for (const Text& text : all_of<Text>(scene))
      if (text.angle == 90) {
        ++turned;
        EXPECT_EQ(text.text, c.y_title);
        EXPECT_NEAR(text.x, 0.02f, 1e-6);
        EXPECT_NEAR(text.y, 0.5f, 1e-6);
        EXPECT_EQ(text.justify, Justify::centre);
      }
    EXPECT_EQ(turned, c.y_title ? 1u : 0u);

    for (std::size_t k = 0; k < c.keys.size(); ++k) {
      SCOPED_TRACE(c.keys[k]);
      const auto key = texts_equal(scene, c.keys[k]);
      ASSERT_EQ(key.size(), 1u);
      EXPECT_NEAR(key[0].y, 0.86f - 0.05f * k, 1e-6);
      EXPECT_EQ(key[0].colour, black);
    }
    // A key's line sample: from x 0.75 at the key's height, in its data set's line type.
    std::vector<Polyline> samples;
    for (const Polyline& line : all_of<Polyline>(scene))
      if (!line.clip && line.points.size() == 2 && line.points[0].x == 0.75f) samples.push_back(line);
    ASSERT_EQ(samples.size(), c.keys.size());
    for (std::size_t k = 0; k < samples.size(); ++k) {
      EXPECT_EQ(samples[k].line_type, key_types[k]);
      EXPECT_NEAR(samples[k].points[0].y, 0.86f - 0.05f * k, 1e-6);
    }
  }
}

TEST(DrawPlot, FrameAxesAndGridAreBlack) {
  const kit::Scene scene = scene_of(coefficient_plot(), water());
  const auto rectangles = all_of<Rectangle>(scene);
  ASSERT_FALSE(rectangles.empty());
  // The frame has to be the first rectangle drawn; the cells of the composition table follow it.
  // It has no fill.
  EXPECT_EQ(rectangles[0].box, plot_frame);
  EXPECT_EQ(rectangles[0].outline, black);
  EXPECT_FALSE(rectangles[0].fill.has_value());
  // Without the clipped curves and the key samples, which start at x 0.75, the lines left are
  // those of the axes and the grid.
  for (const Polyline& line : all_of<Polyline>(scene))
    if (!line.clip && line.points[0].x != 0.75f) {
      EXPECT_EQ(line.colour, black);
      EXPECT_EQ(line.line_type, 0);
    }
}

// The lower edge of the column is 0.1 in every case, so top and entries together give the row
// height.
struct TableCase {
  int entries;
  float top;  // of the value column
};

class CompositionTable : public ::testing::TestWithParam<TableCase> {};

// One and 18 entries both give rows of 0.05: (0.15 - 0.1) / 1 and (1.0 - 0.1) / 18. A 19th row of
// that height would reach 1.05, outside the picture, so the column then ends at 0.9 and its rows
// shrink to 0.8 / 19, about 0.042.
TEST_P(CompositionTable, RowsGrowUpwardsFromTheFrameBottomUntilTheTopIsOutOfRange) {
  const TableCase c = GetParam();
  const kit::Scene scene = scene_of(mean_free_path_plot(), substance_of(c.entries));
  std::vector<Rectangle> values, labels;
  for (const Rectangle& cell : all_of<Rectangle>(scene)) {
    // Cells are told apart by their fill: grey holds a weight fraction, cyan the heading or a
    // symbol.
    if (cell.fill == Rgb{195, 195, 195}) values.push_back(cell);
    if (cell.fill == Rgb{0, 255, 255}) labels.push_back(cell);
  }
  ASSERT_EQ(values.size(), static_cast<std::size_t>(c.entries));
  ASSERT_EQ(labels.size(), static_cast<std::size_t>(c.entries) + 1);  // the heading and a label a row
  const float row = (c.top - 0.1f) / static_cast<float>(c.entries);
  // The first entry has the highest row, and each following row starts where the one before ends.
  // The last must finish on the frame's lower edge.
  for (int i = 0; i < c.entries; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_NEAR(values[i].box.y2, c.top - i * row, 1e-5);
    EXPECT_NEAR(values[i].box.y1, c.top - (i + 1) * row, 1e-5);
    EXPECT_EQ(values[i].box.x1, 0.8f);
    EXPECT_EQ(values[i].box.x2, 0.98f);
    EXPECT_EQ(values[i].outline, black);
  }
  EXPECT_NEAR(values.back().box.y1, 0.1f, 1e-5);
  // Index 0 is the heading, so it has to be drawn before the row labels.
  EXPECT_NEAR(labels[0].box.y1, c.top, 1e-5);  // the heading stands on the column
  EXPECT_EQ(texts_equal(scene, "WEIGHT FRACTION").size(), 1u);
  EXPECT_EQ(texts_equal(scene, "Fe").size(), static_cast<std::size_t>(c.entries));
}

INSTANTIATE_TEST_SUITE_P(Entries, CompositionTable,
                         ::testing::Values(TableCase{1, 0.15f}, TableCase{18, 1.0f}, TableCase{19, 0.9f}));

// Symbols are stored two characters wide, and "O " must be written as "O". The water case shows
// rounding rather than cutting: 0.111898 becomes 0.11190.
TEST(DrawPlot, WeightFractionsAreWrittenWithFiveDecimalsRightJustified) {
  Substance one = substance_of(1);
  one.symbols[0] = "O ";
  const kit::Scene scene = scene_of(mean_free_path_plot(), one);
  const auto value = texts_equal(scene, "1.00000");
  ASSERT_EQ(value.size(), 1u);
  EXPECT_EQ(value[0].justify, Justify::right);
  EXPECT_EQ(value[0].colour, black);
  EXPECT_EQ(texts_equal(scene, "O").size(), 1u);
  EXPECT_EQ(texts_equal(scene_of(mean_free_path_plot(), water()), "0.11190").size(), 1u);
}

TEST(DrawPlot, EveryDrawingGivesTheSamePicture) {
  const Plot plot = coefficient_plot();
  kit::reset_graphics("");
  kit::SceneCapture capture;
  draw_plot(plot.kind, plot.x, plot.y, water());
  const std::string first = kit::write_eps(capture.scene());
  capture.clear();
  draw_plot(plot.kind, plot.x, plot.y, water());  // starting from the settings the last drawing left
  EXPECT_EQ(kit::write_eps(capture.scene()), first);
}

}  // namespace
}  // namespace kavlor
