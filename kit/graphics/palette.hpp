#pragma once
// The kit's default palette of 256 drawing colours, by index.

#include "kit/graphics/scene.hpp"

namespace kit {

// The default colour of palette entry `index`. The entries the program uses:
//   15 light grey, 31 red, 96 dark green, 127 cyan, 128 dark cyan, 159 blue,
//   160 dark blue, 192 dark magenta, 223 black.
// Every other entry, and an index outside 0..255, is black.
Rgb palette_colour(int index);

}  // namespace kit
