#pragma once
// The user's own energies, typed in a grid or loaded from a text file. The
// list never holds more than max_additional_energies (100) values.

#include <string>

#include "core/additional_energy_list.hpp"

namespace kavlor {

// Dialog 119: a grid of energies with "Add", "Remove" and "OK". "OK" appends
// the energies typed, in row order, empty cells skipped; Esc or the close box
// changes nothing. Energies of 0 keV or below, and those beyond the 100th,
// are left out with a message saying how many.
void enter_additional_energies(AdditionalEnergyList& list);

// The file dialog, then the chosen file read (see ui/energy_text.hpp): its
// energies replace the list and a message tells how many; further messages
// tell how many were left out (0 keV or below, beyond the 100th). A cancelled dialog
// or a file that cannot be opened keeps the list as it was. `energy_file_name`
// (255 characters) is offered as the initial name and keeps the one chosen.
void load_additional_energies(AdditionalEnergyList& list, std::string& energy_file_name);

}  // namespace kavlor
