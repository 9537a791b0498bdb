#pragma once

#include "core/result_arrays.hpp"

namespace kavlor {

// Replaces `results.mean_free_path` with one value per result energy:
// 1 / (total coefficient x density) in cm, formed in single precision. The
// density is used as it comes (0 gives infinities, a negative one negative paths).
void compute_mean_free_path(ResultArrays& results, float density_g_cm3);

}  // namespace kavlor
