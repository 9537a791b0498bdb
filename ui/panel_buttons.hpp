#pragma once
// The main dialog's push buttons other than "Exit".

#include "ui/program_state.hpp"

namespace kavlor {

// Performs the button's action and returns when it is done: a table or plot
// once its dialog or window has been closed. Every result button computes
// afresh from the data files first. Unknown ids do nothing.
void handle_panel_button(ProgramState& state, int button_id);

// Dialog 122, modal; returns when "OK" has closed it.
void show_about_dialog();

}  // namespace kavlor
