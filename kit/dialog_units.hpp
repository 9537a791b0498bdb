#pragma once
// Dialog units to pixels, as Windows scales them: a horizontal unit is a
// quarter of the font's average letter width, a vertical unit an eighth of
// its height.

#include <cmath>

namespace kit {

struct BaseUnits {
  int average_width = 0;  //!< pixels: mean advance of A..Z a..z, rounded
  int height = 0;         //!< pixels: the font's height
};

inline int horizontal_pixels(const BaseUnits& units, int dialog_units) {
  return static_cast<int>(std::lround(dialog_units * units.average_width / 4.0));
}

inline int vertical_pixels(const BaseUnits& units, int dialog_units) {
  return static_cast<int>(std::lround(dialog_units * units.height / 8.0));
}

}  // namespace kit
