#pragma once
// A mixture of 1 to 10 compounds, each given by a chemical formula and a
// weight fraction.
//
// Each formula is parsed into element entries whose fractions sum to 1 within
// the compound; they are multiplied by the compound's weight fraction and
// merged by atomic number: the first compound's entries are taken over as
// they are, in formula order (an element named twice keeps two entries), and
// a later compound adds each element's share to the first entry of that
// element, or appends a new entry. At the end the fractions are scaled to sum
// 1 and every entry gets its symbol.
//
//   CH3COOH 1, H2O 1 -> C 0.100004, H 0.0811256, C 0.100004,
//                       O 0.577263, O 0.133212, H 0.00839215
//
// A row that fails (no fraction, a refused formula, a 93rd entry) abandons the
// whole definition after its message; the substance keeps what it held.

#include <string>

#include "core/substance.hpp"
#include "substance/mixture_input.hpp"

namespace kavlor {

void define_compound_mixture(Substance& substance, MixtureInput& input, bool& ok);

// `value` in decimal, right-justified in two characters: 7 -> " 7", 92 -> "92";
// a value that does not fit gives "**".
std::string format_two_digit_count(int value);

}  // namespace kavlor
