/*
 * Runs one computation in a fixed order: clear, read, apply the records, check, compute, check
 * again, store. Tables, records and grid in the state are overwritten on the way, so after an
 * exception only the results are still those of the previous computation.
 */
#include "core/computation.hpp"

#include <utility>

#include "core/data_check.hpp"
#include "core/data_files.hpp"

namespace kavlor {

void load_data_and_compute(CoreState& state, const Substance& substance,
                           const AdditionalEnergyList& additional_energies) {
  // Needed first, because applying records only writes the entries they name; a term absent from
  // the new files would otherwise survive from the last run.
  clear_cross_section_tables(state.cross_section_tables);
  for (auto& values : state.data_file_records.scattering_records) values = {};
  const DataFileCounts counts =
      read_data_files(state.data_file_buffer, state.data_file_records, state.cross_section_tables);
  apply_data_records(state.data_file_records, counts.coefficient_count, counts.edge_count,
                     state.cross_section_tables);
  read_scattering_file(state.data_file_buffer, state.data_file_records);
  check_substance_data(substance, state.cross_section_tables, counts);
  // Built aside and checked, so that a refused computation leaves the last results.
  ResultArrays computed;
  build_grid_and_results(state.cross_section_tables, substance, additional_energies, state.energy_grid,
                         computed);
  check_coefficients(substance, state.cross_section_tables, computed);
  state.result_arrays.energies = std::move(computed.energies);
  state.result_arrays.coefficients = std::move(computed.coefficients);
}

}  // namespace kavlor
