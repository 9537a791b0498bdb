#pragma once
// Encapsulated PostScript of a scene.
//
// The file begins "%!PS-Adobe-3.0 EPSF-3.0", carries "%%BoundingBox: 0 0 W H"
// for a page of W x H points, writes every text in the standard Courier font
// and ends without a page eject (no showpage). It holds no date and writes
// every number with two decimals, so one scene always gives the same bytes.

#include <string>

#include "kit/graphics/scene.hpp"

namespace kit {

// The hard copy's page: 10 x 5 inches, the plot window's proportions.
inline constexpr int eps_page_width = 720;   //!< points
inline constexpr int eps_page_height = 360;  //!< points

// `encapsulated` false gives plain PostScript that ends its page with showpage.
std::string write_eps(const Scene& scene, int page_width = eps_page_width, int page_height = eps_page_height,
                      bool encapsulated = true);

}  // namespace kit
