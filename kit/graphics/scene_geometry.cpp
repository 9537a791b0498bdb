#include "kit/graphics/scene_geometry.hpp"

#include <cmath>
#include <numbers>

namespace kit {
namespace {

// The middle of the capitals above the base line, in em: a text's anchor is
// its vertical middle, so its base line lies this far below the anchor.
constexpr double capital_middle_em = 0.28;

// Pattern units per line width: dots stay visible, dashes stay short.
constexpr double dash_unit_per_line_width = 1.5;

}  // namespace

TargetPoint to_target(const Box& area, Point point, TargetSize target) {
  const double x = area.x1 + static_cast<double>(point.x) * (area.x2 - area.x1);
  const double y = area.y1 + static_cast<double>(point.y) * (area.y2 - area.y1);
  return {x * target.width, y * target.height};
}

double line_width(TargetSize target) {
  return target.height / 480.0;
}

std::vector<double> dash_lengths(int line_type, TargetSize target) {
  std::vector<double> units;
  switch (line_type) {
    case 1:
      units = {1, 4};
      break;
    case 2:
      units = {8, 6};
      break;
    case 3:
      units = {1, 4, 8, 4};
      break;
    default:
      return {};
  }
  const double unit = dash_unit_per_line_width * line_width(target);
  for (double& length : units) length *= unit;
  return units;
}

TextPlacement place_text(const Text& text, TargetSize target) {
  const double area_width = (text.area.x2 - text.area.x1) * target.width;
  const double area_height = (text.area.y2 - text.area.y1) * target.height;
  TextPlacement placement;
  placement.advance = text.char_width * area_width;
  placement.em_height = text.char_height * area_height;
  placement.angle = text.angle;
  placement.slant = text.slant;

  const double length = placement.advance * static_cast<double>(character_count(text.text));
  const double along = text.justify == Justify::left     ? 0.0
                       : text.justify == Justify::centre ? -length / 2
                                                         : -length;
  const double across = -capital_middle_em * placement.em_height;
  const double radians = text.angle * std::numbers::pi / 180.0;
  const TargetPoint anchor = to_target(text.area, {text.x, text.y}, target);
  placement.origin = {anchor.x + along * std::cos(radians) - across * std::sin(radians),
                      anchor.y + along * std::sin(radians) + across * std::cos(radians)};
  return placement;
}

std::size_t character_count(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char byte : text)
    if ((byte & 0xC0) != 0x80) ++count;  // not a continuation byte
  return count;
}

}  // namespace kit
