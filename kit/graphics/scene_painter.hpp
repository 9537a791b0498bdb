#pragma once
// Draws a scene with QPainter: the plot window's picture, and PNG pictures
// in tests.

#include <QImage>
#include <QPainter>
#include <QSizeF>

#include "kit/graphics/scene.hpp"

namespace kit {

// Draws `scene` onto `painter` over a target of `size` (pixels, y down). The
// background is left as it is.
void paint_scene(QPainter& painter, const Scene& scene, QSizeF size);

// The scene on a white picture of width x height pixels.
QImage render_scene_image(const Scene& scene, int width, int height);

}  // namespace kit
