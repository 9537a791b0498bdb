#pragma once
// The substance of the plot tests: water, H2O by weight (0.111898 H, 0.888102 O).

#include <string_view>

#include "core/fixed_text.hpp"
#include "core/substance.hpp"

namespace kavlor::testing {

inline Substance water(std::string_view name = "Water") {
  Substance substance;
  substance.name = pad(name, name_length);
  substance.element_count = 2;
  substance.atomic_numbers[0] = 1, substance.atomic_numbers[1] = 8;
  substance.symbols[0] = "H ", substance.symbols[1] = "O ";
  substance.weight_fractions[0] = 0.111898f, substance.weight_fractions[1] = 0.888102f;
  return substance;
}

}  // namespace kavlor::testing
