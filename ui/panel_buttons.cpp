#include "ui/panel_buttons.hpp"

#include "core/fixed_text.hpp"
#include "core/mean_free_path.hpp"
#include "kit/dialogs.hpp"
#include "kit/messages.hpp"
#include "ui/additional_energies.hpp"
#include "ui/compute_or_end.hpp"
#include "ui/plot/plot_window.hpp"
#include "ui/program_banner.hpp"
#include "ui/result_table.hpp"

namespace kavlor {
namespace {

using namespace main_panel;

// Reads the density of the main dialog and computes the mean free path with
// it. A density of zero (either sign) is refused with a message: false. An
// empty field gives no density at all and is refused the same way, rather
// than computing with the kit's undefined value as if it were a density.
bool compute_mean_free_path_from_panel(ProgramState& state) {
  kit::WDialogSelect(dialog);
  const float density_g_cm3 = kit::WDialogGetReal(density_field);
  if (density_g_cm3 == 0.0f || density_g_cm3 == kit::undefined_real) {
    kit::WMessageBox(kit::OkOnly, kit::ExclamationIcon, 1, "density cannot be 0!", "Error!");
    return false;
  }
  compute_mean_free_path(state.core.result_arrays, density_g_cm3);
  return true;
}

void show_table(ProgramState& state, int mode) {
  clear_table_source(state.table_source);
  prepare_table_source(mode, state.core.result_arrays, state.table_source);
  show_result_table(state.substance, state.table_source, state.core.result_arrays);
}

void show_plot(ProgramState& state, int mode) {
  int handle = 0;
  if (!open_plot_window(state.plot_windows, handle)) return;  // the limit message has been shown
  clear_table_source(state.table_source);
  prepare_table_source(mode, state.core.result_arrays, state.table_source);
  run_plot_window(state.plot_windows, handle, state.table_source, state.core.result_arrays, state.substance);
}

}  // namespace

void handle_panel_button(ProgramState& state, int button_id) {
  switch (button_id) {
    case coefficient_plot:
      compute_or_end(state);
      show_plot(state, coefficients_mode);
      break;
    case coefficient_table:
      compute_or_end(state);
      show_table(state, coefficients_mode);
      break;
    case mean_free_path_plot:
      compute_or_end(state);
      if (compute_mean_free_path_from_panel(state)) show_plot(state, mean_free_path_mode);
      break;
    case mean_free_path_table:
      compute_or_end(state);
      if (compute_mean_free_path_from_panel(state)) show_table(state, mean_free_path_mode);
      break;
    case enter_button:
      enter_additional_energies(state.additional_energies);
      break;
    case browse_button:
      load_additional_energies(state.additional_energies, state.energy_file_name);
      break;
    case about_button:
      show_about_dialog();
      break;
    default:
      break;
  }
}

void show_about_dialog() {
  kit::WDialogLoad(about_dialog::dialog);
  kit::WDialogTitle("About " + std::string(program_title));
  kit::WDialogPutString(about_dialog::banner_field, trim_trailing(program_banner()));
  kit::WDialogShow(-1, -1, 0, kit::Modal);
  kit::WDialogSelect(about_dialog::dialog);
  kit::WDialogUnload();
}

}  // namespace kavlor
