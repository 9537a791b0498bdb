#pragma once
// What the two mixture definitions keep between their dialogs: the counts last
// accepted in the count dialog and the rows of the compound grid.

#include <array>
#include <string>

#include "core/fixed_text.hpp"
#include "core/substance.hpp"

namespace kavlor {

inline constexpr int max_mixture_rows = 10;  //!< rows of a composition grid; the highest count

// Ten blank formulas of 72 characters.
inline std::array<std::string, max_mixture_rows> blank_compound_formulas() {
  std::array<std::string, max_mixture_rows> formulas;
  formulas.fill(pad("", name_length));
  return formulas;
}

struct MixtureInput {
  int mixture_element_count = 0;   //!< written only when the count dialog ends with OK
  int mixture_compound_count = 0;  //!< likewise, for the mixture of compounds

  // The compound grid as last read, one row each: the formula (72 characters,
  // blank-filled; a longer text whole, which the parser refuses) and the
  // row's weight fraction.
  std::array<std::string, max_mixture_rows> compound_formulas = blank_compound_formulas();
  std::array<float, max_mixture_rows> compound_fractions{};

  // The parser's output for the compound being merged (entries 1..count).
  std::array<int, max_elements> compound_atomic_numbers{};
  std::array<float, max_elements> compound_element_fractions{};
};

}  // namespace kavlor
