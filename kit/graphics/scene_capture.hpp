#pragma once
// Records screen drawing into a scene of its own for its lifetime, in place
// of the selected window: how tests and benchmarks look at a picture.
//
//   kit::SceneCapture capture;
//   draw_something();
//   EXPECT_EQ(capture.scene().items.size(), 12u);

#include "kit/graphics/drawing_surface.hpp"

namespace kit {

class SceneCapture : public DrawingSurface {
 public:
  SceneCapture() : previous_(screen_surface()) { set_screen_surface(this); }
  ~SceneCapture() override { set_screen_surface(previous_); }
  SceneCapture(const SceneCapture&) = delete;
  SceneCapture& operator=(const SceneCapture&) = delete;

  void add(Primitive primitive) override { scene_.items.push_back(std::move(primitive)); }
  const Scene& scene() const { return scene_; }
  void clear() { scene_.items.clear(); }

 private:
  DrawingSurface* previous_;
  Scene scene_;
};

}  // namespace kit
