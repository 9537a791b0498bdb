#pragma once
// The results of the last computation.

#include <array>
#include <vector>

namespace kavlor {

// Columns of a coefficient row, all cm^2/g.
enum CoefficientColumn { photoelectric = 0, coherent = 1, incoherent = 2, total = 3 };

struct ResultArrays {
  std::vector<float> energies;                     //!< keV, ascending, duplicates kept
  std::vector<std::array<float, 4>> coefficients;  //!< one row per energy: photo, coherent, incoherent, total
  std::vector<float> mean_free_path;               //!< cm, one per energy (after compute_mean_free_path)
};

}  // namespace kavlor
