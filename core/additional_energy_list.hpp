#pragma once
// The user's additional energies, appended to every energy list.

#include <vector>

namespace kavlor {

inline constexpr int max_additional_energies = 100;

// `energies` holds room for `max_additional_energies` values once the main
// program has allocated it; entries 1..count (indices 0..count-1) are the list.
struct AdditionalEnergyList {
  std::vector<float> energies;  //!< keV
  int count = 0;
};

}  // namespace kavlor
