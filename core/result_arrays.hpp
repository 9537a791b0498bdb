#pragma once
// The results of the last computation.

#include <vector>

#include "core/result_table_shape.hpp"

namespace kavlor {

struct ResultArrays {
  std::vector<float> energies;               //!< keV, ascending, duplicates kept
  std::vector<CoefficientRow> coefficients;  //!< one row per energy, columns as CoefficientColumn
  std::vector<float> mean_free_path;         //!< cm, one per energy (after compute_mean_free_path)
};

}  // namespace kavlor
