#pragma once
// The substance being evaluated: its name and its element entries.

#include <array>
#include <string>

#include "core/fixed_text.hpp"

namespace kavlor {

inline constexpr int max_elements = 92;  //!< atomic numbers with data; element entries of a Substance

// One instance in the program. Written by the substance definitions (the name
// by the main panel), read by the core and the result views. Entries beyond
// `element_count` are stale and never read.
struct Substance {
  std::string name = pad("", name_length);  //!< 72 characters, blank-padded
  int element_count = 0;
  std::array<int, max_elements> atomic_numbers{};      //!< entry i at index i-1, 1..92
  std::array<float, max_elements> weight_fractions{};  //!< normalised to sum 1 by every definition
  std::array<std::string, max_elements> symbols{};     //!< 2 characters, blank-padded ("O ", "Fe")
};

}  // namespace kavlor
