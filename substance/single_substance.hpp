#pragma once
// The three definitions from a single input: an element by atomic number, an
// element by chemical symbol, a compound by chemical formula.
//
// Each shows its own small dialog (108, 109, 110) and checks what the user
// confirms with OK. A refused input gets an "ERROR" message and the dialog
// stays open, as typed, so that the user can correct it; Esc or the close box
// abandons the definition without a message. `ok` is true only when
// `substance` holds the new definition; its entries are written only then,
// and its name never.
//
//   atomic number 26  -> one entry: 26, fraction 1, "Fe"
//   symbol "U"        -> one entry: 92, fraction 1, "U " (the field holds U and a blank)
//   formula CH3COOH   -> six entries C, H, C, O, O, H, as the parser gives them

#include "core/substance.hpp"

namespace kavlor {

void define_element_by_number(Substance& substance, bool& ok);
void define_element_by_symbol(Substance& substance, bool& ok);
void define_compound_by_formula(Substance& substance, bool& ok);

}  // namespace kavlor
