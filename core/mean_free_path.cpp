/*
 * Turns each total coefficient into a length: 0.2 cm^2/g at 2.5 g/cm^3 gives 0.5 1/cm, hence 2 cm.
 */
#include "core/mean_free_path.hpp"

#include <utility>

namespace kavlor {

void compute_mean_free_path(ResultArrays& results, float density_g_cm3) {
  const std::size_t count = results.energies.size();
  // Energies without a coefficient row keep the initial 0.
  std::vector<float> paths(count);  // cm
  for (std::size_t i = 0; i < count && i < results.coefficients.size(); ++i) {
    const float attenuation = results.coefficients[i][total] * density_g_cm3;  // 1/cm
    paths[i] = 1.0f / attenuation;
  }
  results.mean_free_path = std::move(paths);
}

}  // namespace kavlor
