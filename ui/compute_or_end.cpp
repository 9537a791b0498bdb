/*
 * Runs the load and computation, and turns a DataFileError into a message box followed by the end
 * of the program; exceptions of unrelated types pass to the caller.
 */
#include "ui/compute_or_end.hpp"

#include "core/computation.hpp"
#include "core/data_file_error.hpp"
#include "kit/messages.hpp"
#include "kit/program.hpp"
#include "ui/data_error_box.hpp"

namespace kavlor {

void compute_or_end(ProgramState& state) {
  try {
    load_data_and_compute(state.core, state.substance, state.additional_energies);
  } catch (const DataFileError& error) {
    const DataErrorBox box = data_error_box(error);
    kit::WMessageBox(kit::OkOnly, kit::StopIcon, 2, box.text, box.title);
    kit::end_program(1);
  }
}

}  // namespace kavlor
