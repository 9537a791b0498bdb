#pragma once
// A mixture of 1 to 10 elements, each given by its chemical symbol and a
// weight fraction, and the count dialog that the two mixtures share.
//
// The count dialog (102) asks how many rows the table will have; the
// composition dialog (103) is a grid of symbols and weight fractions. The
// fractions are scaled to sum 1: 0.2 and 0.2 become 0.5 and 0.5, a single row
// becomes 1. The same element in two rows keeps two entries.
//
// A row that fails (unknown symbol, an element above 92, no fraction) abandons
// the whole definition after its message; the substance keeps what it held,
// since the new one is built aside and taken over only when every row passed.

#include "core/substance.hpp"
#include "substance/mixture_input.hpp"

namespace kavlor {

// The count dialog labelled "number of elements ": the count accepted with OK
// (also kept in `mixture_element_count`), or 0 when cancelled. A count outside
// 0..10 is refused with a message and the dialog stays open.
int ask_element_count(MixtureInput& input);

// The same dialog labelled "Number of compounds ", kept in `mixture_compound_count`.
int ask_compound_count(MixtureInput& input);

void define_element_mixture(Substance& substance, MixtureInput& input, bool& ok);

}  // namespace kavlor
