/*
 * Runs the computation on three members of the shared state; only DataFileError is caught here, so
 * other exceptions pass to the caller.
 */
#include "ui/compute_or_end.hpp"

#include "core/computation.hpp"
#include "core/data_file_error.hpp"
#include "kit/messages.hpp"
#include "kit/program.hpp"

namespace kavlor {

void compute_or_end(ProgramState& state) {
  try {
    load_data_and_compute(state.core, state.substance, state.additional_energies);
  } catch (const DataFileError& error) {
    kit::WMessageBox(kit::OkOnly, kit::StopIcon, 2, error.what(), error.title());
    kit::end_program(1);
  }
}

}  // namespace kavlor
