#pragma once
// One computation: read the five data files in param/ (relative to the
// current directory) afresh, rebuild the tables and the energy list, and
// replace the energies and coefficients of `state.result_arrays`.

#include "core/additional_energy_list.hpp"
#include "core/core_state.hpp"
#include "core/substance.hpp"

namespace kavlor {

// Throws DataFileError when a data file is missing or damaged, or when the
// files lack what an element of the substance needs or give a coefficient
// that is not finite and positive (see data_check.hpp); the results are then
// not replaced. Every atomic number of `substance` must lie in
// 1..92 and the additional-energy count within its list (else std::out_of_range).
void load_data_and_compute(CoreState& state, const Substance& substance,
                           const AdditionalEnergyList& additional_energies);

}  // namespace kavlor
