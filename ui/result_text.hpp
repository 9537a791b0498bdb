#pragma once
// The text of a result table file: a header naming the program, the
// substance and its composition, then one line per result energy. Every line
// ends in CR LF; fields stand at fixed columns:
//
//   "#SUBSTANCE: water               "                  (always 32 characters)
//   "#     ELEMENT    WEIGHT FRACTION"
//   "#           H           0.112"
//   "#    ENERGY      TAU         SIGMA COHER.   SIGMA INCOHER.       MU"
//   "   1.0000  0.4065E+04    0.1234E+01 ..."

#include <string>
#include <vector>

#include "core/result_arrays.hpp"
#include "core/substance.hpp"
#include "core/table_source.hpp"

namespace kavlor {

// The headings, units and columns are the table source's shape (a prepared
// source). `energies` has one entry per table row (rows beyond the shorter of
// the two are not written).
std::string result_text(const Substance& substance, const TableSource& table_source,
                        const std::vector<float>& energies);

}  // namespace kavlor
