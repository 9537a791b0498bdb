#pragma once
// Everything the program keeps while it runs, owned in one place: the main
// program holds one instance and a test builds its own.

#include <string>

#include "core/additional_energy_list.hpp"
#include "core/core_state.hpp"
#include "core/fixed_text.hpp"
#include "core/substance.hpp"
#include "core/table_source.hpp"
#include "substance/mixture_input.hpp"
#include "ui/main_panel.hpp"
#include "ui/plot/plot_window_list.hpp"

namespace kavlor {

struct ProgramState {
  Substance substance;
  AdditionalEnergyList additional_energies;
  CoreState core;
  TableSource table_source;
  MixtureInput mixture_input;
  MainPanelState main_panel;
  PlotWindowList plot_windows;
  // The energies file last chosen, offered again by the next "Browse".
  std::string energy_file_name = pad("", energy_file_name_length);
};

}  // namespace kavlor
