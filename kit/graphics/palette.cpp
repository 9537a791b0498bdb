/*
 * Looks the colour up by a switch, with no state, so every int is accepted; one without its own
 * case, 223 included, takes the default branch.
 */
#include "kit/graphics/palette.hpp"

namespace kit {

Rgb palette_colour(int index) {
  switch (index) {
    case 15:
      return {195, 195, 195};
    case 31:
      return {255, 0, 0};
    case 96:
      return {0, 131, 0};
    case 127:
      return {0, 255, 255};
    case 128:
      return {0, 131, 131};
    case 159:
      return {0, 0, 255};
    case 160:
      return {0, 0, 131};
    case 192:
      return {131, 0, 131};
    default:
      return {0, 0, 0};
  }
}

}  // namespace kit
