#pragma once
// The one way the program computes: load the data files and compute for the
// current substance and additional energies.

#include "ui/program_state.hpp"

namespace kavlor {

// A missing or damaged data file ends the program here: the stop-icon box
// of data_error_box, then kit::end_program(1). The shut-down steps do not
// run; the kit's windows go with the process.
void compute_or_end(ProgramState& state);

}  // namespace kavlor
