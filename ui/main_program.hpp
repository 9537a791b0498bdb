#pragma once
// The program: start-up, the main dialog's event loop, shut-down.

#include "ui/program_state.hpp"

namespace kavlor {

// Runs the whole program on `state` and ends it through kit::end_program:
// status 0 after "Exit", Esc or the main dialog's close box; status 1 after
// the message of a missing or damaged data file.
[[noreturn]] void main_program(ProgramState& state);

// The main loop's handlers of the main dialog's fields (the main dialog current).
void choose_substance_type(ProgramState& state);   // list 1031
void toggle_custom_energies(ProgramState& state);  // check box 1032
void update_energy_input_buttons();                // radio buttons 1033 and 1037

}  // namespace kavlor
