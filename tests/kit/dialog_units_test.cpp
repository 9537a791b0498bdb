// Dialog units to pixels: a quarter of the font's average letter width across,
// an eighth of its height down, rounded to the nearest pixel.

#include "kit/dialog_units.hpp"

#include <gtest/gtest.h>

namespace {

TEST(DialogUnits, ScaleWithTheFontsBaseUnits) {
  struct Case {
    kit::BaseUnits units;
    int across, down;  // dialog units
    int x, y;          // pixels
  };
  const Case cases[] = {
      {{6, 13}, 124, 323, 186, 525},  // 124 * 6 / 4, 323 * 13 / 8 = 524.875
      {{6, 13}, 0, 0, 0, 0},         {{7, 16}, 40, 14, 70, 28},
      {{5, 12}, 1, 1, 1, 2},  // 1.25 and 1.5 round to 1 and 2
      {{8, 16}, 1000, 16, 2000, 32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.across) + " x " + std::to_string(c.down));
    EXPECT_EQ(kit::horizontal_pixels(c.units, c.across), c.x);
    EXPECT_EQ(kit::vertical_pixels(c.units, c.down), c.y);
  }
}

}  // namespace
