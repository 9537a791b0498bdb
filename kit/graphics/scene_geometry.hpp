#pragma once
// How a scene lands on a drawing target: the one set of rules that the
// window's renderer and the EPS writer share, so both draw the same picture.
//
// Target coordinates are in the target's own units (pixels on the screen,
// points in PostScript), origin at the lower-left corner, y upwards.

#include <string_view>
#include <vector>

#include "kit/graphics/scene.hpp"

namespace kit {

struct TargetSize {
  double width = 0, height = 0;
};

struct TargetPoint {
  double x = 0, y = 0;
};

TargetPoint to_target(const Box& area, Point point, TargetSize target);

// Line width in target units: thin lines that scale with the target's height.
double line_width(TargetSize target);

// On and off lengths of a line type's dash pattern in target units; empty
// for a solid line. The patterns, in pattern units: 1 dotted (1 on, 4 off),
// 2 dashed (8 on, 6 off), 3 dash-dot (1 on, 4 off, 8 on, 4 off).
std::vector<double> dash_lengths(int line_type, TargetSize target);

// Where and how large a text is drawn. The font is scaled so that one
// character advances `advance` units along the base line and its em square
// is `em_height` high; `origin` is the start of the base line.
struct TextPlacement {
  TargetPoint origin;
  double advance = 0;
  double em_height = 0;
  double angle = 0;  //!< degrees counter-clockwise
  double slant = 0;  //!< degrees
};

TextPlacement place_text(const Text& text, TargetSize target);

// Characters of a UTF-8 text (each takes one fixed-pitch cell).
std::size_t character_count(std::string_view text);

// Advance of one character of the fixed-pitch font, in em (Courier: 0.6).
inline constexpr double fixed_pitch_advance_em = 0.6;

}  // namespace kit
