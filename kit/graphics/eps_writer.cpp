/*
 * Turns a scene into PostScript text in one pass: write_eps writes the header and prolog, then
 * visits each primitive, and the overload of write for its type appends the operators to a shared
 * EpsText. Positions go through to_target or place_text, which map them to page points. The
 * operators M, L and C and the font Courier-Latin1 that the overloads use are defined in the
 * prolog, so a change on one side needs the same change on the other.
 */
#include "kit/graphics/eps_writer.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "kit/graphics/scene_geometry.hpp"

namespace kit {
namespace {

// Two decimals through to_chars: no locale, no "-0.00".
std::string number(double value) {
  // A value that would round to zero is written as 0, and so is an infinity or a NaN, which
  // PostScript has no number for.
  if (std::abs(value) < 0.005 || !std::isfinite(value)) return "0";
  std::array<char, 64> text{};
  const auto result =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 2);
  // With two decimals after the point, removing zeros stops at the point at the latest: 100.00
  // becomes 100 and 12.50 becomes 12.5.
  std::string out(text.data(), result.ptr);
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out;
}

class EpsText {
 public:
  EpsText& operator<<(std::string_view text) {
    out_ += text;
    return *this;
  }
  EpsText& operator<<(double value) {
    out_ += number(value);
    return *this;
  }
  // Moves the text out, so this is the last call on the object.
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

// The Latin-1 code of each character of a UTF-8 text; "?" for one beyond
// Latin-1 or a malformed sequence.
std::string latin1(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      out += static_cast<char>(byte);
    } else if ((byte & 0xE0) == 0xC0 && i + 1 < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
      // The lead byte gives five bits and the next byte six: 0xC3 0xA9 becomes 0xE9. The increment
      // consumes the second byte, so the loop does not meet it again.
      const unsigned code = ((byte & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3Fu);
      out += code <= 0xFF ? static_cast<char>(code) : '?';
    } else if ((byte & 0xC0) != 0x80) {
      out += '?';  // a longer sequence: its continuation bytes are skipped below
    }
  }
  return out;
}

// A PostScript string literal: parentheses and backslashes escaped, bytes
// outside printable ASCII as octal.
std::string literal(std::string_view text) {
  std::string out = "(";
  for (unsigned char c : latin1(text)) {
    if (c == '(' || c == ')' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 32 || c > 126) {
      // Writes all three octal digits, so that a digit following in the text is not read as part
      // of the code: 0xE9 becomes \351.
      const char octal[] = {'\\', static_cast<char>('0' + (c >> 6)), static_cast<char>('0' + ((c >> 3) & 7)),
                            static_cast<char>('0' + (c & 7)), 0};
      out += octal;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + ")";
}

void colour(EpsText& eps, const Rgb& rgb) {
  eps << rgb.red / 255.0 << " " << rgb.green / 255.0 << " " << rgb.blue / 255.0 << " C\n";
}

void write(EpsText& eps, const Polyline& line, TargetSize page) {
  if (line.points.size() < 2) return;
  // The clip, colour and dash set below last until the grestore; without the pair the clip would
  // also cut every later primitive.
  eps << "gsave\n";
  if (line.clip) {
    const TargetPoint low = to_target(line.area, {line.clip->x1, line.clip->y1}, page);
    const TargetPoint high = to_target(line.area, {line.clip->x2, line.clip->y2}, page);
    // PostScript's rectclip takes a corner, a width and a height, so both corners are mapped to
    // the page first and then subtracted.
    eps << low.x << " " << low.y << " " << high.x - low.x << " " << high.y - low.y << " rectclip\n";
  }
  colour(eps, line.colour);
  // When dash_lengths gives no lengths the array is empty, which PostScript draws as a solid line.
  eps << "[";
  bool first = true;
  for (double length : dash_lengths(line.line_type, page)) {
    if (!first) eps << " ";
    eps << length;
    first = false;
  }
  eps << "] 0 setdash\n";
  for (std::size_t i = 0; i < line.points.size(); ++i) {
    const TargetPoint p = to_target(line.area, line.points[i], page);
    eps << p.x << " " << p.y << (i == 0 ? " M\n" : " L\n");
  }
  eps << "stroke\ngrestore\n";
}

void write(EpsText& eps, const Rectangle& rectangle, TargetSize page) {
  const TargetPoint low = to_target(rectangle.area, {rectangle.box.x1, rectangle.box.y1}, page);
  const TargetPoint high = to_target(rectangle.area, {rectangle.box.x2, rectangle.box.y2}, page);
  const std::string box =
      number(low.x) + " " + number(low.y) + " " + number(high.x - low.x) + " " + number(high.y - low.y);
  // The fill comes before the outline, because PostScript paint is opaque and would cover the
  // inner half of the line.
  if (rectangle.fill) {
    colour(eps, *rectangle.fill);
    eps << box << " rectfill\n";
  }
  if (rectangle.outline) {
    colour(eps, *rectangle.outline);
    eps << "[] 0 setdash " << box << " rectstroke\n";
  }
}

void write(EpsText& eps, const Text& text, TargetSize page) {
  if (text.text.empty()) return;
  const TextPlacement placement = place_text(text, page);
  // Horizontal font size at which one character advances by placement.advance; it is separate from
  // em_height, so characters can be narrower or wider than Courier's own proportions.
  const double width = placement.advance / fixed_pitch_advance_em;
  // Sideways shift of a point one em above the baseline: a slant of 45 degrees with an em height
  // of 10 gives 10, and a slant of 0 gives upright text.
  const double shear = placement.em_height * std::tan(placement.slant * std::numbers::pi / 180.0);
  colour(eps, text.colour);
  // Moving the origin and rotating first lets the text start at 0 0 whatever its angle; the
  // grestore undoes both.
  eps << "gsave " << placement.origin.x << " " << placement.origin.y << " translate " << placement.angle
      << " rotate\n";
  eps << "/Courier-Latin1 findfont [" << width << " 0 " << shear << " " << placement.em_height
      << " 0 0] makefont setfont\n";
  eps << "0 0 moveto " << literal(text.text) << " show grestore\n";
}

}  // namespace

std::string write_eps(const Scene& scene, int page_width, int page_height, bool encapsulated) {
  const TargetSize page{static_cast<double>(page_width), static_cast<double>(page_height)};
  EpsText eps;
  eps << (encapsulated ? "%!PS-Adobe-3.0 EPSF-3.0\n" : "%!PS-Adobe-3.0\n");
  eps << "%%BoundingBox: 0 0 " << std::to_string(page_width) << " " << std::to_string(page_height) << "\n";
  eps << "%%Creator: Kavlor\n%%LanguageLevel: 2\n%%DocumentNeededResources: font Courier\n";
  eps << "%%EndComments\n";
  // The copy of Courier leaves out FID, which definefont supplies itself, and takes the Latin-1
  // encoding so that the byte codes from latin1 select the right characters.
  eps << "%%BeginProlog\n"
         "% The file's own names live in a dictionary of their own, so a document\n"
         "% that places the picture keeps its names.\n"
         "/KavlorPlot 4 dict def KavlorPlot begin\n"
         "/M {moveto} bind def\n/L {lineto} bind def\n/C {setrgbcolor} bind def\n"
         "end\n"
         "% Courier with the Latin-1 characters\n"
         "/Courier findfont dup length dict begin\n"
         "  {1 index /FID ne {def} {pop pop} ifelse} forall\n"
         "  /Encoding ISOLatin1Encoding def currentdict\n"
         "end /Courier-Latin1 exch definefont pop\n"
         "%%EndProlog\n";
  // The save and its restore bracket the whole drawing, so a document that places the picture gets
  // its graphics state and dictionaries back. The line width is set once here and holds for every
  // primitive.
  eps << "save KavlorPlot begin\n"
      << line_width(page) << " setlinewidth 0 setlinecap 0 setlinejoin 10 setmiterlimit\n";
  // Scene order is painting order: a later primitive covers an earlier one.
  for (const Primitive& item : scene.items)
    std::visit([&](const auto& primitive) { write(eps, primitive, page); }, item);
  eps << "end restore\n";
  if (!encapsulated) eps << "showpage\n";
  eps << "%%Trailer\n%%EOF\n";
  return eps.take();
}

}  // namespace kit
