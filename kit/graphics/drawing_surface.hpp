#pragma once
// Where the presentation-graphics operations record their primitives.

#include "kit/graphics/scene.hpp"

namespace kit {

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;
  virtual void add(Primitive primitive) = 0;
};

// The surface that screen drawing goes to: the window IGrSelect chose, or a
// SceneCapture while one lives; null draws nothing.
void set_screen_surface(DrawingSurface* surface);
DrawingSurface* screen_surface();

// While a hard copy runs: its surface, and whether the screen is left out.
void set_hardcopy_surface(DrawingSurface* surface, bool hardcopy_only);

// Every graphics setting back to the kit's defaults.
void reset_graphics_settings();

}  // namespace kit
