// The EPS hard copy: the file's form, how it is written, and that Ghostscript
// draws the same picture as the window's renderer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "kit/graphics/eps_writer.hpp"
#include "kit/graphics/hardcopy.hpp"
#include "kit/graphics/presentation_graphics.hpp"
#include "kit/graphics/scene_capture.hpp"
#include "kit/graphics/scene_painter.hpp"
#include "test_support.hpp"

namespace kit {
namespace {

namespace fs = std::filesystem;
using kavlor::testing::read_file_bytes;
using kavlor::testing::ScratchDirectory;
using kavlor::testing::write_file_bytes;

// A plot with every kind of primitive: frame, log axes with numbers and grid,
// four curves in the four line types, turned and half-size texts, keys and a
// filled table.
void draw_sample_plot() {
  define_plot(4, 50, " ", "        ", "X");
  set_data_set_style(1, 3, 0, 0, 159, 160);
  set_data_set_style(2, 1, 0, 0, 96, 128);
  set_data_set_style(3, 2, 0, 0, 31, 160);
  set_data_set_style(4, 0, 0, 0, 223, 192);
  IPgArea(1, 0.01f, 1000, 5000);
  IGrArea(0.05f, 0, 0.95f, 0.95f);
  set_plot_frame(0.1f, 0.1f, 0.7f, 0.9f);
  set_character_size(0.5f, 0.5f);
  IGrColourN(31);
  set_title_distance(0.85f);
  draw_plot_title("Sample (plot) with \\ parentheses, \u00e4", "L");
  set_character_size(1, 1);
  IGrColourN(223);
  set_title_distance(0.2f);
  draw_plot_title("Substance: Water", "L");
  set_title_distance(0.7f);
  draw_x_axis_title("Energy [keV]", "C");
  set_y_title_distance(0.8f);
  draw_y_axis_title("Mass Attenuation Coeff. [cm^2/g]", "C9");
  const char* keys[] = {"Tau Photo.", "Sigma Coher. ", "Sigma Incoher.", "Mu "};
  for (int set = 1; set <= 4; ++set) draw_legend_entry(set, 0.75f, 0.91f - 0.05f * set, keys[set - 1]);
  draw_plot_frame();
  draw_axes();
  set_axis_scale_types("LOG", "LOG");
  set_x_numbering_distance(0.38f);
  draw_bottom_x_axis("NT");
  set_y_numbering_distance(1.5f);
  draw_left_y_axis("NT");
  draw_plot_grid(0);
  std::vector<float> x(50);
  std::array<std::vector<float>, 4> y;
  for (int i = 0; i < 50; ++i) {
    x[i] = std::pow(10.0f, 3.0f * i / 49);
    for (int set = 0; set < 4; ++set) y[set].push_back(4000.0f / std::pow(x[i], 1.0f + 0.3f * set) + 0.02f);
  }
  for (int set = 0; set < 4; ++set) plot_data_set(x, y[set]);
  define_plot(1, 2, " ", "     F  ", "T");
  set_data_set_style(1, 4, 2, 0, 223, 15);
  set_plot_frame(0.8f, 0.1f, 0.98f, 0.2f);
  set_character_size(0.8f, 0.8f);
  const std::array<std::string, 1> heading{"WEIGHT FRACTION"};
  const std::array<std::string, 2> labels{"H              ", "O              "};
  const std::array<float, 2> fractions{0.11190f, 0.88810f};
  IGrColourN(127);
  IGrColourN(223);
  draw_top_x_axis_labels(heading, 1);
  IGrColourN(127);
  IGrColourN(223);
  draw_left_y_axis_labels(labels, 2);
  plot_table_column(fractions, "(F7.5)");
}

Scene sample_scene() {
  SceneCapture capture;
  reset_graphics("");
  draw_sample_plot();
  return capture.scene();
}

TEST(EpsWriter, HeaderBoundingBoxCourierAndNoPageEject) {
  const std::string eps = write_eps(sample_scene());
  EXPECT_EQ(eps.rfind("%!PS-Adobe-3.0 EPSF-3.0\n", 0), 0u);
  EXPECT_NE(eps.find("\n%%BoundingBox: 0 0 720 360\n"), std::string::npos);
  EXPECT_NE(eps.find("/Courier findfont"), std::string::npos);
  EXPECT_EQ(eps.find("showpage"), std::string::npos);
  EXPECT_EQ(eps.find("copypage"), std::string::npos);
  EXPECT_EQ(eps.find("CreationDate"), std::string::npos);
  EXPECT_NE(eps.find("(Sample \\(plot\\) with \\\\ parentheses, \\344) show"), std::string::npos);
  EXPECT_EQ(eps.substr(eps.size() - 6), "%%EOF\n");
  EXPECT_EQ(eps, write_eps(sample_scene()));  // the same scene, the same bytes
}

TEST(EpsWriter, EveryNumberHasAtMostTwoDecimalsAndNoExponent) {
  const std::string eps = write_eps(sample_scene());
  std::istringstream lines(eps);
  std::string line;
  int numbers = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("%", 0) == 0) continue;
    if (const auto text = line.find('('); text != std::string::npos) line.erase(text);  // a text literal
    std::istringstream tokens(line);
    std::string token;
    while (tokens >> token) {
      token.erase(0, token.find_first_not_of('['));
      const char first = token.empty() ? ' ' : token[token[0] == '-' && token.size() > 1 ? 1 : 0];
      if (!std::isdigit(static_cast<unsigned char>(first))) continue;  // a name or an operator
      SCOPED_TRACE(line);
      EXPECT_TRUE(std::regex_match(token, std::regex(R"(-?[0-9]+(\.[0-9]{1,2})?\]?)"))) << token;
      ++numbers;
    }
  }
  EXPECT_GT(numbers, 1000);
}

TEST(EpsWriter, TextsAreWrittenInLatin1) {
  Scene scene;
  for (const char* text : {"Wasser \u00e4\u00df", "\u20ac 5", "bad \xC3"}) {
    Text line;
    line.text = text;
    scene.items.push_back(line);
  }
  const std::string eps = write_eps(scene);
  EXPECT_NE(eps.find("ISOLatin1Encoding"), std::string::npos);
  EXPECT_NE(eps.find("(Wasser \\344\\337) show"), std::string::npos);
  EXPECT_NE(eps.find("(? 5) show"), std::string::npos);  // beyond Latin-1
  EXPECT_NE(eps.find("(bad ?) show"), std::string::npos);
}

TEST(EpsWriter, PlainPostScriptEndsItsPage) {
  const std::string ps = write_eps(Scene{}, 720, 360, false);
  EXPECT_EQ(ps.rfind("%!PS-Adobe-3.0\n", 0), 0u);
  EXPECT_NE(ps.find("showpage"), std::string::npos);
}

// The hard copy as the program runs it.
void export_sample(std::string_view file_name) {
  select_hardcopy_driver(1, 2);
  set_hardcopy_option(13, 1);
  set_hardcopy_option(22, 2);
  reset_graphics("HP");
  IGrHardCopy(file_name);
  draw_sample_plot();
  IGrHardCopy("S");
  reset_graphics("P");
}

TEST(HardCopy, WritesTheDrawingIntoTheNamedFileOnlyAndReplacesAnOlderOne) {
  ScratchDirectory scratch;
  write_file_bytes("Water.EPS", "old contents");
  SceneCapture screen;
  export_sample("Water.EPS" + std::string(63, ' '));  // a 72-character name: trailing blanks dropped
  EXPECT_EQ(hardcopy_error(), "");
  EXPECT_EQ(read_file_bytes("Water.EPS"), write_eps(sample_scene()));
  EXPECT_TRUE(screen.scene().items.empty());  // "H": nothing went to the screen
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(scratch.path())) ++files;
  EXPECT_EQ(files, 1);  // no temporary file left
}

TEST(HardCopy, WithoutTheHardCopyOnlyLetterTheScreenGetsTheDrawingToo) {
  ScratchDirectory scratch;
  SceneCapture screen;
  reset_graphics("P");
  IGrHardCopy("both.eps");
  draw_plot_frame();
  IGrHardCopy("S");
  EXPECT_EQ(screen.scene().items.size(), 1u);
  EXPECT_TRUE(fs::exists("both.eps"));
}

TEST(HardCopy, AFileThatCannotBeWrittenIsRecordedAndAnOlderOneKept) {
  ScratchDirectory scratch;
  write_file_bytes("Locked.EPS", "old contents");
  fs::permissions("Locked.EPS", fs::perms::owner_read);
  fs::create_directory("Folder.EPS");

  struct Case {
    const char* name;
    const char* error;
  };
  const Case cases[] = {
      {"missing/x.EPS", "Cannot write missing/x.EPS: No such file or directory"},
      {"Locked.EPS", "Cannot write Locked.EPS: the file is read-only"},
      {"Folder.EPS", "Cannot write Folder.EPS: it is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    export_sample(c.name);
    EXPECT_EQ(hardcopy_error(), c.error);
  }
  EXPECT_EQ(read_file_bytes("Locked.EPS"), "old contents");
  export_sample("Fine.EPS");
  EXPECT_EQ(hardcopy_error(), "");  // a later export that works clears the record
}

// Ghostscript's picture of an EPS file at `width` x `height` pixels.
QImage ghostscript_raster(const fs::path& eps, int width, int height, std::string& log) {
  const fs::path png = eps.parent_path() / "gs.png";
  const fs::path messages = eps.parent_path() / "gs.log";
  const std::string command =
      "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -dGraphicsAlphaBits=4 "
      "-dTextAlphaBits=4 -r" +
      std::to_string(72 * width / eps_page_width) + " '-sOutputFile=" + png.string() + "' '" + eps.string() +
      "' -c showpage > '" + messages.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  log = read_file_bytes(messages);
  if (status != 0) log += "\nexit status " + std::to_string(status);
  QImage image(QString::fromStdString(png.string()));
  if (!image.isNull() && (image.width() != width || image.height() != height)) log += "\nwrong size";
  return image.convertToFormat(QImage::Format_RGB32);
}

// Pixels with ink: clearly darker than the white background.
std::vector<bool> ink_of(const QImage& image) {
  std::vector<bool> ink(static_cast<std::size_t>(image.width() * image.height()));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      ink[static_cast<std::size_t>(y * image.width() + x)] =
          qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 3 * 180;
    }
  return ink;
}

struct InkMatch {
  int inked = 0;      //!< inked pixels of the first picture
  int unmatched = 0;  //!< of those, with no ink in the second within `radius` pixels
};

// How much of one picture's ink has ink of the other nearby: a line or a
// glyph edge drawn a pixel apart still matches, a line or a text missing or
// misplaced by more than `radius` does not.
InkMatch match_ink(const std::vector<bool>& a, const std::vector<bool>& b, int width, int height,
                   int radius) {
  InkMatch match;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (!a[static_cast<std::size_t>(y * width + x)]) continue;
      ++match.inked;
      bool found = false;
      for (int dy = -radius; dy <= radius && !found; ++dy)
        for (int dx = -radius; dx <= radius && !found; ++dx) {
          const int nx = x + dx, ny = y + dy;
          found =
              nx >= 0 && ny >= 0 && nx < width && ny < height && b[static_cast<std::size_t>(ny * width + nx)];
        }
      if (!found) ++match.unmatched;
    }
  return match;
}

// Both renderers draw the same face along the same lines, so each picture's
// ink lies within a pixel of the other's: on Debian 12 not one of the 46000
// inked pixels misses. A ten-thousandth of the ink (4 pixels) is left for a
// stray antialiased edge pixel; one curve missing leaves about 1900 pixels
// unmatched, another monospace face about 5000.
constexpr int match_radius = 1;
int allowed_unmatched(const InkMatch& match) {
  return match.inked / 10000;
}

TEST(HardCopy, GhostscriptDrawsTheSamePictureAsTheWindow) {
  const std::string family = resolved_fixed_pitch_family().toStdString();
  ASSERT_EQ(family, fixed_pitch_family)
      << "the window draws the plot's texts in \"" << family << "\", not in the face Ghostscript uses for "
      << "the EPS file's Courier; install the package " << fixed_pitch_font_package
      << " (tools/install-deps.sh)";

  ScratchDirectory scratch;
  export_sample("sample.eps");
  ASSERT_EQ(hardcopy_error(), "");
  constexpr int width = 1440, height = 720;
  std::string log;
  const QImage printed = ghostscript_raster(scratch.path() / "sample.eps", width, height, log);
  ASSERT_FALSE(printed.isNull()) << log;
  EXPECT_EQ(log, "");
  const QImage screen = render_scene_image(sample_scene(), width, height);

  const std::vector<bool> printed_ink = ink_of(printed), screen_ink = ink_of(screen);
  const InkMatch printed_on_screen = match_ink(printed_ink, screen_ink, width, height, match_radius);
  const InkMatch screen_on_printed = match_ink(screen_ink, printed_ink, width, height, match_radius);
  // There is a picture to compare, and each picture's ink lies where the
  // other has ink.
  EXPECT_GT(printed_on_screen.inked, width * height / 50);
  EXPECT_LE(printed_on_screen.unmatched, allowed_unmatched(printed_on_screen))
      << printed_on_screen.unmatched << " of " << printed_on_screen.inked;
  EXPECT_LE(screen_on_printed.unmatched, allowed_unmatched(screen_on_printed))
      << screen_on_printed.unmatched << " of " << screen_on_printed.inked;

  // The comparison is strong enough to notice one curve missing on the screen.
  Scene without_curve = sample_scene();
  for (auto item = without_curve.items.rbegin(); item != without_curve.items.rend(); ++item)
    if (const auto* line = std::get_if<Polyline>(&*item); line && line->clip) {
      without_curve.items.erase(std::next(item).base());
      break;
    }
  const InkMatch missing = match_ink(printed_ink, ink_of(render_scene_image(without_curve, width, height)),
                                     width, height, match_radius);
  EXPECT_GT(missing.unmatched, allowed_unmatched(missing)) << missing.unmatched << " of " << missing.inked;
  if (::testing::Test::HasFailure()) {
    printed.save(QString::fromStdString((fs::temp_directory_path() / "kavlor-gs.png").string()));
    screen.save(QString::fromStdString((fs::temp_directory_path() / "kavlor-qt.png").string()));
  }
}

}  // namespace
}  // namespace kit
