#pragma once
// A recorded picture: the display list that the presentation-graphics
// operations build and that both renderers (the window's QPainter and the
// EPS writer) draw.
//
// Every position is a fraction of the graphics area in effect when the
// primitive was recorded, measured from the area's lower-left corner with y
// upwards; the area itself is a fraction of the drawing target. Character
// sizes are fractions of the area's width (per character) and height.
//
//   Text{.text = "Energy [keV]", .x = 0.4, .y = 0.03, .justify = Justify::centre, ...}
//   in the area (0.05, 0, 0.95, 0.95) of a 1536 x 768 window stands centred at
//   pixel x = 0.05*1536 + 0.4*0.9*1536, y (up) = 0.03*0.95*768.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kit {

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Point {
  float x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// A rectangle of fractions, (x1, y1) lower left and (x2, y2) upper right.
struct Box {
  float x1 = 0, y1 = 0, x2 = 1, y2 = 1;
  friend bool operator==(const Box&, const Box&) = default;
};

// Line types: 0 solid, 1 dotted, 2 dashed, 3 dash-dot; any other is drawn solid.
struct Polyline {
  Box area;
  std::vector<Point> points;
  Rgb colour;
  int line_type = 0;
  std::optional<Box> clip;  //!< drawn only inside this box (the plot frame for data lines)
};

struct Rectangle {
  Box area;
  Box box;
  std::optional<Rgb> fill;
  std::optional<Rgb> outline;  //!< solid line
};

enum class Justify { left, centre, right };

// A line of fixed-pitch text. (x, y) is the anchor: the text's vertical middle
// (the middle of its capitals), at its left end, centre or right end by
// `justify`. The text turns counter-clockwise about the anchor by `angle`.
struct Text {
  Box area;
  std::string text;
  float x = 0, y = 0;
  float char_width = 0;   //!< fraction of the area width per character
  float char_height = 0;  //!< fraction of the area height
  float angle = 0;        //!< degrees, counter-clockwise
  float slant = 0;        //!< degrees of italic slant, 0 upright
  int font_family = 101;  //!< 101: the kit's fixed-pitch font (Courier)
  Justify justify = Justify::left;
  Rgb colour;
};

using Primitive = std::variant<Polyline, Rectangle, Text>;

struct Scene {
  std::vector<Primitive> items;  //!< in drawing order
};

}  // namespace kit
