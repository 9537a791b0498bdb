/*
 * Draws a recorded scene through a QPainter, either one the caller supplies or one opened on a
 * fresh white image. Items are painted in recorded order, so later ones cover earlier ones, and
 * the variant's type selects the paint overload. Positions, line widths, dashes and text placement
 * come from the shared scene geometry with y upwards, and are turned into the painter's downward y
 * only here. Text uses one cached font, stretched per item by the painter's transform.
 */
#include "kit/graphics/scene_painter.hpp"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <cmath>
#include <numbers>

#include "kit/graphics/scene_geometry.hpp"

namespace kit {
namespace {

QColor to_qcolor(const Rgb& rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

// The screen face of the fixed-pitch font family, drawn at a large pixel size
// and scaled, so its advance and height follow the scene exactly.
constexpr int font_pixel_size = 100;

struct FixedFont {
  QFont font;
  double advance = 0;  //!< pixels per character at font_pixel_size
};

// Built at the first call and shared afterwards. The advance is measured from the face Qt actually
// picked, which may be a substitute, so scaling by it still gives the cell width the scene asks
// for.
const FixedFont& fixed_font() {
  static const FixedFont cached = [] {
    FixedFont fixed;
    fixed.font = QFont(QString::fromLatin1(fixed_pitch_family));
    fixed.font.setStyleHint(QFont::TypeWriter);
    fixed.font.setFixedPitch(true);
    fixed.font.setPixelSize(font_pixel_size);
    fixed.font.setHintingPreference(QFont::PreferNoHinting);
    fixed.font.setKerning(false);
    fixed.advance = QFontMetricsF(fixed.font).horizontalAdvance(QLatin1Char('M'));
    // Text painting divides by the advance, so a useless measurement is replaced by 0.6 * 100 = 60
    // pixels. The negated test catches NaN too.
    if (!(fixed.advance > 0)) fixed.advance = fixed_pitch_advance_em * font_pixel_size;
    return fixed;
  }();
  return cached;
}

// Scene coordinates have y upwards; the painter's go downwards.
QPointF to_pixels(const TargetPoint& point, const TargetSize& size) {
  return {point.x, size.height - point.y};
}

QRectF to_pixels(const Box& area, const Box& box, const TargetSize& size) {
  const QPointF low = to_pixels(to_target(area, {box.x1, box.y1}, size), size);
  const QPointF high = to_pixels(to_target(area, {box.x2, box.y2}, size), size);
  // Flipping y puts the box's lower edge at the larger y, which gives a negative height until
  // normalized.
  return QRectF(low, high).normalized();
}

QPen pen(const Rgb& colour, int line_type, const TargetSize& size) {
  const double width = line_width(size);
  // Flat caps keep each dash at its stated length; square ones would extend it into the gaps.
  QPen pen(to_qcolor(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  const std::vector<double> lengths = dash_lengths(line_type, size);
  if (!lengths.empty()) {
    QList<qreal> pattern;
    // The width cancels out: a dotted line gives 1.5 on and 6 off at every target size.
    for (double length : lengths) pattern.append(length / width);  // Qt counts in pen widths
    pen.setDashPattern(pattern);
  }
  return pen;
}

void paint(QPainter& painter, const Polyline& line, const TargetSize& size) {
  if (line.points.size() < 2) return;
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(line.points.size()));
  for (const Point& point : line.points) points.append(to_pixels(to_target(line.area, point, size), size));
  // The saved state keeps this line's clip from cutting the items painted after it.
  painter.save();
  if (line.clip) painter.setClipRect(to_pixels(line.area, *line.clip, size));
  painter.setPen(pen(line.colour, line.line_type, size));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(points.constData(), static_cast<int>(points.size()));
  painter.restore();
}

void paint(QPainter& painter, const Rectangle& rectangle, const TargetSize& size) {
  const QRectF box = to_pixels(rectangle.area, rectangle.box, size);
  // Filled first, so that the outline stays visible on top.
  if (rectangle.fill) painter.fillRect(box, to_qcolor(*rectangle.fill));
  if (rectangle.outline) {
    painter.setPen(pen(*rectangle.outline, 0, size));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
  }
}

void paint(QPainter& painter, const Text& text, const TargetSize& size) {
  if (text.text.empty()) return;
  const TextPlacement placement = place_text(text, size);
  const FixedFont& fixed = fixed_font();
  painter.save();
  painter.translate(to_pixels(placement.origin, size));
  // Positive angles turn clockwise when y points down, hence the minus sign. The glyphs meet these
  // transforms in reverse order: scaled, slanted, turned, then moved, so the slant is applied to
  // the final proportions.
  painter.rotate(-placement.angle);
  painter.shear(-std::tan(placement.slant * std::numbers::pi / 180.0), 0);
  // With a font advance of 60, an advance of 12 and an em height of 30 scale by 0.2 across and 0.3
  // down.
  painter.scale(placement.advance / fixed.advance, placement.em_height / font_pixel_size);
  painter.setFont(fixed.font);
  painter.setPen(to_qcolor(text.colour));
  painter.drawText(QPointF(0, 0),
                   QString::fromUtf8(text.text.data(), static_cast<qsizetype>(text.text.size())));
  painter.restore();
}

}  // namespace

QString resolved_fixed_pitch_family() {
  QString family = QFontInfo(fixed_font().font).family();
  // Qt names a family that several foundries provide "Family [foundry]".
  if (const qsizetype foundry = family.indexOf(QLatin1String(" [")); foundry > 0) family.truncate(foundry);
  return family;
}

void paint_scene(QPainter& painter, const Scene& scene, QSizeF size) {
  const TargetSize target{size.width(), size.height()};
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  for (const Primitive& item : scene.items)
    std::visit([&](const auto& primitive) { paint(painter, primitive, target); }, item);
}

QImage render_scene_image(const Scene& scene, int width, int height) {
  // A new QImage's pixels are uninitialised, so the fill must precede painting.
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  paint_scene(painter, scene, QSizeF(width, height));
  return image;
}

}  // namespace kit
