#pragma once
// Draws a scene with QPainter: the plot window's picture, and PNG pictures
// in tests.

#include <QImage>
#include <QPainter>
#include <QSizeF>
#include <QString>

#include "kit/graphics/scene.hpp"

namespace kit {

// The face of the fixed-pitch texts. Ghostscript draws the EPS hard copy's
// Courier with this face (package fonts-urw-base35), so the window shows the
// same letters as the printed plot.
inline constexpr const char* fixed_pitch_family = "Nimbus Mono PS";
inline constexpr const char* fixed_pitch_font_package = "fonts-urw-base35";

// The family that the fixed-pitch texts are drawn in on this machine: another
// one when fixed_pitch_family is not installed.
QString resolved_fixed_pitch_family();

// Draws `scene` onto `painter` over a target of `size` (pixels, y down). The
// background is left as it is.
void paint_scene(QPainter& painter, const Scene& scene, QSizeF size);

// The scene on a white picture of width x height pixels.
QImage render_scene_image(const Scene& scene, int width, int height);

}  // namespace kit
